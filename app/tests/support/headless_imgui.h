#pragma once
// An ImGui context with no window for interface tests: a display size, a built font atlas,
// no ini file, and the key map of the window framework's key codes. Run at least two frames
// before inspecting draw data (the first frame has no draw list).
#include <functional>

#include <GLFW/glfw3.h>
#include <imgui.h>

#include "ui/kept_geometry.h"
#include "ui/keyboard_nav.h"

namespace moriv::app::testing {

class HeadlessImgui {
public:
    // The display is the main window's default size unless a test or benchmark needs another.
    explicit HeadlessImgui(ImVec2 display_size = ImVec2(1280, 820)) {
        ctx_ = ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = display_size;
        io.DeltaTime = 1.0F / 60;
        io.IniFilename = nullptr;
        // As the OpenGL 3 renderer does: a draw list past 64k vertices goes on in a new command.
        io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
        unsigned char* pixels = nullptr;
        int w = 0;
        int h = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
        io.KeyMap[ImGuiKey_Escape] = GLFW_KEY_ESCAPE;
        io.KeyMap[ImGuiKey_Enter] = GLFW_KEY_ENTER;
        io.KeyMap[ImGuiKey_KeyPadEnter] = GLFW_KEY_KP_ENTER;
        io.KeyMap[ImGuiKey_Tab] = GLFW_KEY_TAB;
    }

    ~HeadlessImgui() { ImGui::DestroyContext(ctx_); }

    HeadlessImgui(const HeadlessImgui&) = delete;
    HeadlessImgui& operator=(const HeadlessImgui&) = delete;

    // Maps the keys of keyboard navigation too, as the native window's key map does: from the
    // next frame on Tab, the arrows, Space and Enter move among and press the controls.
    void keyboard_navigation() {
        ImGuiIO& io = ImGui::GetIO();
        io.KeyMap[ImGuiKey_Space] = GLFW_KEY_SPACE;
        io.KeyMap[ImGuiKey_LeftArrow] = GLFW_KEY_LEFT;
        io.KeyMap[ImGuiKey_RightArrow] = GLFW_KEY_RIGHT;
        io.KeyMap[ImGuiKey_UpArrow] = GLFW_KEY_UP;
        io.KeyMap[ImGuiKey_DownArrow] = GLFW_KEY_DOWN;
        io.KeyMap[ImGuiKey_PageUp] = GLFW_KEY_PAGE_UP;
        io.KeyMap[ImGuiKey_PageDown] = GLFW_KEY_PAGE_DOWN;
        io.KeyMap[ImGuiKey_Home] = GLFW_KEY_HOME;
        io.KeyMap[ImGuiKey_End] = GLFW_KEY_END;
    }

    // One frame around `body`, with the native window's steps around NewFrame; returns the
    // number of vertices drawn.
    int frame(const std::function<void()>& body) {
        keyboard_nav::before_new_frame(*ctx_);
        ImGui::NewFrame();
        keyboard_nav::after_new_frame(*ctx_);
        body();
        ImGui::Render();
        // A key press lasts one frame.
        ImGuiIO& io = ImGui::GetIO();
        for (bool& down : io.KeysDown)
            down = false;
        io.KeyShift = shift_once_ ? false : io.KeyShift;
        shift_once_ = false;
        return ui::drawn_vertices(*ImGui::GetDrawData());
    }

    // The key is down in the next frame (pressed in it).
    void press(int glfw_key) { ImGui::GetIO().KeysDown[glfw_key] = true; }

    // The key is down with Shift held in the next frame.
    void press_shifted(int glfw_key) {
        ImGui::GetIO().KeysDown[glfw_key] = true;
        ImGui::GetIO().KeyShift = true;
        shift_once_ = true;
    }

    // The pointer rests at `at`, and the primary button is down or up, from the next frame on.
    void pointer(ImVec2 at, bool down) {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = at;
        io.MouseDown[0] = down;
    }

    // Text typed in the next frame.
    void type(const char* utf8) { ImGui::GetIO().AddInputCharactersUTF8(utf8); }

private:
    ImGuiContext* ctx_ = nullptr;
    bool shift_once_ = false;
};

}  // namespace moriv::app::testing
