#pragma once
// An ImGui context with no window for interface tests: a display size, a built font atlas,
// no ini file, and the key map of the window framework's key codes. Run at least two frames
// before inspecting draw data (the first frame has no draw list).
#include <functional>

#include <GLFW/glfw3.h>
#include <imgui.h>

#include "ui/kept_geometry.h"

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

    // One frame around `body`; returns the number of vertices drawn.
    int frame(const std::function<void()>& body) {
        ImGui::NewFrame();
        body();
        ImGui::Render();
        // A key press lasts one frame.
        ImGuiIO& io = ImGui::GetIO();
        for (bool& down : io.KeysDown)
            down = false;
        return ui::drawn_vertices(*ImGui::GetDrawData());
    }

    // The key is down in the next frame (pressed in it).
    void press(int glfw_key) { ImGui::GetIO().KeysDown[glfw_key] = true; }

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
};

}  // namespace moriv::app::testing
