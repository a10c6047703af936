#pragma once
// OS windows of their own for headless tests: each viewport is a toolkit context of its own on
// the main context's font atlas, sized by its description, with input a test gives it. Register
// it with `windows::frame::set_viewports` while the main context is current.
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include <GLFW/glfw3.h>
#include <imgui.h>

#include "ui/kept_geometry.h"
#include "ui/keyboard_nav.h"
#include "widgets/frame.h"

namespace moriv::app::testing {

class HeadlessViewports final : public windows::frame::Viewports {
public:
    using WindowId = windows::frame::WindowId;

    ~HeadlessViewports() override {
        ImGuiContext* previous = ImGui::GetCurrentContext();
        for (auto& [id, w] : windows_) {
            if (w.context != nullptr)
                ImGui::DestroyContext(w.context);
        }
        ImGui::SetCurrentContext(previous);
    }

    bool run(WindowId viewport,
             const windows::frame::ViewportDescription& description,
             const std::function<void(const windows::frame::ViewportFrame&)>& body) override {
        if (refuse)
            return false;
        ImGuiContext* main = ImGui::GetCurrentContext();
        Window& w = windows_[viewport];
        if (w.context == nullptr) {
            w.context = ImGui::CreateContext(ImGui::GetIO().Fonts);
            w.size = description.inner_size;
            w.title = description.title;
            // Where the OS put it: a place a test chose, else the asked one, else (100, 50).
            const auto chosen = places_.find(viewport);
            w.position = chosen != places_.end() ? chosen->second
                                                 : description.position.value_or(ImVec2(100, 50));
            ImGui::SetCurrentContext(w.context);
            ImGuiIO& io = ImGui::GetIO();
            io.IniFilename = nullptr;
            io.DeltaTime = 1.0F / 60;
            io.KeyMap[ImGuiKey_Escape] = GLFW_KEY_ESCAPE;
            io.KeyMap[ImGuiKey_Enter] = GLFW_KEY_ENTER;
            io.KeyMap[ImGuiKey_Tab] = GLFW_KEY_TAB;
            if (keyboard_navigation) {
                io.KeyMap[ImGuiKey_Space] = GLFW_KEY_SPACE;
                io.KeyMap[ImGuiKey_LeftArrow] = GLFW_KEY_LEFT;
                io.KeyMap[ImGuiKey_RightArrow] = GLFW_KEY_RIGHT;
                io.KeyMap[ImGuiKey_UpArrow] = GLFW_KEY_UP;
                io.KeyMap[ImGuiKey_DownArrow] = GLFW_KEY_DOWN;
            }
        }
        w.ran = true;
        ImGui::SetCurrentContext(w.context);
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = w.size;
        if (w.input) {
            w.input(io);
            w.input = nullptr;
        }
        // The native window's steps around NewFrame.
        keyboard_nav::before_new_frame(*w.context);
        ImGui::NewFrame();
        keyboard_nav::after_new_frame(*w.context);
        windows::frame::ViewportFrame frame;
        frame.inner_size = w.size;
        frame.position = w.position;
        frame.os_close_requested = std::exchange(w.os_close, false);
        frame.keys = std::exchange(w.keys, {});
        frame.clipboard = std::exchange(w.clipboard, {});
        body(frame);
        ImGui::Render();
        w.vertices = ui::drawn_vertices(*ImGui::GetDrawData());
        for (bool& down : io.KeysDown)
            down = false;
        io.KeyCtrl = io.KeyShift = io.KeyAlt = io.KeySuper = false;
        ImGui::SetCurrentContext(main);
        return true;
    }

    bool focused(WindowId viewport) const override { return focus == viewport; }

    // The windows made from here on map the keys of keyboard navigation, as the native
    // windows' key maps do.
    bool keyboard_navigation = false;

    void move(WindowId viewport, ImVec2 position) override {
        const auto it = windows_.find(viewport);
        if (it == windows_.end())
            return;
        it->second.position = position;
        ++it->second.moves;
    }

    void toggle_full_screen(WindowId viewport) override {
        const auto it = windows_.find(viewport);
        if (it != windows_.end())
            it->second.full_screen = !it->second.full_screen;
    }

    bool full_screen(WindowId viewport) const { return windows_.at(viewport).full_screen; }

    // Where the OS puts the window when it comes up, whatever it was asked.
    void place(WindowId viewport, ImVec2 position) { places_[viewport] = position; }

    // The window's place now, and how often the program moved it.
    ImVec2 position(WindowId viewport) const { return windows_.at(viewport).position; }

    int moves(WindowId viewport) const { return windows_.at(viewport).moves; }

    // Forgets the windows no run reached since the last call, as the window layer closes them.
    void end_frame() {
        ImGuiContext* previous = ImGui::GetCurrentContext();
        std::erase_if(windows_, [](auto& entry) {
            if (entry.second.ran)
                return false;
            // Input given to a window that is not up yet (or no longer) has no context: a
            // null one would stand for the current context, the main window's.
            if (entry.second.context != nullptr)
                ImGui::DestroyContext(entry.second.context);
            return true;
        });
        for (auto& [id, w] : windows_)
            w.ran = false;
        ImGui::SetCurrentContext(previous);
    }

    bool is_open(WindowId viewport) const { return windows_.count(viewport) != 0; }

    // The windows up now, in the order of their ids.
    std::vector<WindowId> open_windows() const {
        std::vector<WindowId> out;
        for (const auto& [id, w] : windows_) {
            if (w.context != nullptr)
                out.push_back(id);
        }
        return out;
    }

    // The window's size when it came up, its title, and the vertices of its last frame.
    ImVec2 size(WindowId viewport) const { return windows_.at(viewport).size; }

    const std::string& title(WindowId viewport) const { return windows_.at(viewport).title; }

    int vertices(WindowId viewport) const { return windows_.at(viewport).vertices; }

    ImGuiContext* context(WindowId viewport) const { return windows_.at(viewport).context; }

    // Input for the window's next frame (keys, modifiers, the pointer), and the OS asking it
    // to close in its next frame.
    void give(WindowId viewport, std::function<void(ImGuiIO&)> input) {
        windows_[viewport].input = std::move(input);
    }

    void ask_to_close(WindowId viewport) { windows_[viewport].os_close = true; }

    // Key presses the window system reports in the window's next frame.
    void press(WindowId viewport, std::vector<KeyPress> keys) {
        windows_[viewport].keys = std::move(keys);
    }

    // Copy, cut and paste chords the window layer reports in the window's next frame.
    void clip(WindowId viewport, std::vector<clipboard::ClipboardEvent> events) {
        windows_[viewport].clipboard = std::move(events);
    }

    bool refuse = false;
    std::optional<WindowId> focus;

private:
    struct Window {
        ImGuiContext* context = nullptr;
        ImVec2 size{0, 0};
        ImVec2 position{100, 50};
        int moves = 0;
        bool full_screen = false;
        std::string title;
        bool ran = false;
        bool os_close = false;
        int vertices = 0;
        std::function<void(ImGuiIO&)> input;
        std::vector<KeyPress> keys;
        std::vector<clipboard::ClipboardEvent> clipboard;
    };

    std::map<WindowId, Window> windows_;
    std::map<WindowId, ImVec2> places_;
};

}  // namespace moriv::app::testing
