#pragma once
// The native window's input road without a window, for headless tests: every event goes
// through a KeyOrder as the window's callbacks feed it, and what may pass is delivered as the
// window system's backend delivers it (the key table and the modifiers read from it, the
// characters), with the key presses the commands read. The pointer reaches each frame as the
// window hands it over: the backend's reading of where it is now and its frame time (a
// sixtieth of a second unless told), then the KeyOrder's place, buttons and clock. (The copy, cut
// and paste chords stay key presses here.)
//
// Use: `arrive` events; per frame `before_frame` before the toolkit's NewFrame,
// `frame_started` right after it, `take_presses` for the frame's commands and `frame_drawn`
// after the frame.
#include <bitset>
#include <cfloat>
#include <vector>

#include <GLFW/glfw3.h>
#include <imgui.h>

#include "input/key_press.h"
#include "key_order.h"

namespace moriv::app::testing {

class QueuedInput {
public:
    void arrive(const window::RawEvent& e) {
        if (const auto* m = std::get_if<window::RawMove>(&e))
            pointer_ = ImVec2(static_cast<float>(m->x), static_cast<float>(m->y));
        if (order_.arrive(e))
            deliver(e);
    }

    // A key pressed and let go with the modifiers given, and the character it types when it
    // is a letter typed without Ctrl, Alt or Super.
    void tap(int key, int mods = 0) {
        arrive(window::RawKey{key, 0, GLFW_PRESS, mods});
        const int command = GLFW_MOD_CONTROL | GLFW_MOD_ALT | GLFW_MOD_SUPER;
        if (key >= GLFW_KEY_A && key <= GLFW_KEY_Z && (mods & command) == 0) {
            const char base = (mods & GLFW_MOD_SHIFT) != 0 ? 'A' : 'a';
            arrive(window::RawChar{static_cast<unsigned int>(base + key - GLFW_KEY_A)});
        }
        arrive(window::RawKey{key, 0, GLFW_RELEASE, mods});
    }

    void before_frame() {
        ImGuiIO& io = ImGui::GetIO();
        // The table holds until a release is delivered, whatever a test frame did to it.
        for (std::size_t k = 0; k < down_.size(); ++k)
            io.KeysDown[k] = down_[k];
        io.MousePos = pointer_;
        io.DeltaTime = frame_seconds_;
        order_.show_pointer(io);
    }

    void frame_started() { order_.frame_started(); }

    // How long each frame takes, as the backend measures it.
    void frame_time(float seconds) { frame_seconds_ = seconds; }

    std::vector<KeyPress> take_presses() {
        std::vector<KeyPress> out;
        out.swap(presses_);
        return out;
    }

    void frame_drawn() {
        for (const window::RawEvent& e : order_.frame_drawn())
            deliver(e);
    }

    bool waiting() const { return order_.waiting(); }

private:
    void deliver(const window::RawEvent& e) {
        ImGuiIO& io = ImGui::GetIO();
        if (const auto* c = std::get_if<window::RawChar>(&e)) {
            io.AddInputCharacter(c->codepoint);
            return;
        }
        if (const auto* w = std::get_if<window::RawScroll>(&e)) {
            io.MouseWheelH += static_cast<float>(w->x);
            io.MouseWheel += static_cast<float>(w->y);
            return;
        }
        const auto* k = std::get_if<window::RawKey>(&e);
        if (k == nullptr || k->key < 0 || k->key >= static_cast<int>(down_.size()))
            return;
        const auto key = static_cast<std::size_t>(k->key);
        if (k->action == GLFW_PRESS || k->action == GLFW_RELEASE)
            down_[key] = k->action == GLFW_PRESS;
        io.KeysDown[key] = down_[key];
        io.KeyCtrl = down_[GLFW_KEY_LEFT_CONTROL] || down_[GLFW_KEY_RIGHT_CONTROL];
        io.KeyShift = down_[GLFW_KEY_LEFT_SHIFT] || down_[GLFW_KEY_RIGHT_SHIFT];
        io.KeyAlt = down_[GLFW_KEY_LEFT_ALT] || down_[GLFW_KEY_RIGHT_ALT];
        io.KeySuper = down_[GLFW_KEY_LEFT_SUPER] || down_[GLFW_KEY_RIGHT_SUPER];
        if (k->action == GLFW_RELEASE)
            return;
        presses_.push_back(KeyPress{k->key, (k->mods & GLFW_MOD_CONTROL) != 0,
                                    (k->mods & GLFW_MOD_ALT) != 0, (k->mods & GLFW_MOD_SHIFT) != 0,
                                    (k->mods & GLFW_MOD_SUPER) != 0});
    }

    window::KeyOrder order_;
    std::bitset<512> down_;
    ImVec2 pointer_{-FLT_MAX, -FLT_MAX};
    std::vector<KeyPress> presses_;
    float frame_seconds_ = 1.0F / 60;
};

}  // namespace moriv::app::testing
