/*
 * Gives an auxiliary window an OS window and runs a whole toolkit frame in it while the main
 * window's frame is still being laid out. `run` finds or opens the window, switches the GL and
 * toolkit contexts to it, lets the caller's body fill it, draws it if its picture changed and
 * restores the contexts. It also marks the window as reached, and `end_frame` closes those left
 * unmarked. Callers therefore keep a window open by calling `run` for it in each main frame.
 */
#include "window/viewports.h"

#include <cmath>

#include <GLFW/glfw3.h>
#include <backends/imgui_impl_glfw.h>
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include "moriv/base/log.h"

namespace moriv::app::window {
namespace {

constexpr std::string_view VIEWPORTS_LOG_TARGET = "moriv_app::viewports";

// Rounds to a whole number no smaller than `least`: 640.5 gives 641, and 20 with a least of 64
// gives 64. NaN and infinity give `least`, as they have no integer value to convert to.
int whole(float points, int least) {
    if (!std::isfinite(points))
        return least;
    return std::max(least, static_cast<int>(std::lround(points)));
}

// The main window's look, carried over to another context before its frame.
struct Look {
    ImGuiStyle style;
    ImFont* font = nullptr;
    float font_scale = 1;
    ImTextureID texture = nullptr;
};

// A button or key held down counts in every frame, not just the one it was pressed in.
bool had_input(const ImGuiIO& io) {
    if (io.MouseDelta.x != 0 || io.MouseDelta.y != 0 || io.MouseWheel != 0 || io.MouseWheelH != 0 ||
        !io.InputQueueCharacters.empty())
        return true;
    for (const bool down : io.MouseDown) {
        if (down)
            return true;
    }
    for (const bool down : io.KeysDown) {
        if (down)
            return true;
    }
    return false;
}

}  // namespace

// Closing a window makes its own contexts current and then destroys them, so the main window's are
// restored last.
OsViewports::~OsViewports() {
    open_.clear();
    main_.make_current();
}

bool OsViewports::run(windows::frame::WindowId viewport,
                      const windows::frame::ViewportDescription& description,
                      const std::function<void(const windows::frame::ViewportFrame&)>& body) {
    // Tested before the lookup, so a refusal also ends windows already open: they are no longer
    // marked as run, and `end_frame` closes them. `body` is not called when the answer is false.
    if (refused_)
        return false;
    GLFWwindow* previous_gl = glfwGetCurrentContext();
    ImGuiContext* previous = ImGui::GetCurrentContext();
    const ImGuiIO& main_io = ImGui::GetIO();
    // Copied while the main window's context is current, because GetStyle and GetIO answer for the
    // current context and opening a window changes it.
    const Look look{ImGui::GetStyle(), main_io.FontDefault, main_io.FontGlobalScale,
                    main_io.Fonts->TexID};
    auto it = open_.find(viewport);
    if (it == open_.end()) {
        WindowShape shape;
        shape.width = whole(description.inner_size.x, 64);
        shape.height = whole(description.inner_size.y, 32);
        shape.min_width = 96;
        shape.min_height = 32;
        auto opened = NativeWindow::open(shape, description.title, &main_);
        if (!opened) {
            refused_ = true;
            moriv::log::warn(VIEWPORTS_LOG_TARGET, "no window of its own could be opened (" +
                                                       opened.error() + "); every window embeds");
            glfwMakeContextCurrent(previous_gl);
            ImGui::SetCurrentContext(previous);
            return false;
        }
        // The position counts only when the window opens; later changes go through `move`, so a
        // window the user dragged stays where it was put.
        if (description.position) {
            glfwSetWindowPos((*opened)->handle(), static_cast<int>(description.position->x),
                             static_cast<int>(description.position->y));
        }
        it =
            open_
                .emplace(viewport, Open{std::move(*opened), description.title, false, FullScreen{}})
                .first;
    }
    Open& o = it->second;
    NativeWindow& w = *o.window;
    GLFWwindow* handle = w.handle();
    if (o.title != description.title) {
        o.title = description.title;
        glfwSetWindowTitle(handle, o.title.c_str());
    }
    w.make_current();
    ImGuiIO& io = ImGui::GetIO();
    ImGui::GetStyle() = look.style;
    io.FontDefault = look.font;
    io.FontGlobalScale = look.font_scale;
    ImGui_ImplOpenGL3_NewFrame();
    // The renderer's first frame made a texture of the shared atlas of its own; the main
    // window's serves both, as the GL objects are shared.
    if (io.Fonts->TexID != look.texture) {
        // Destroying the texture also clears the atlas's texture id, so the shared one is set
        // after it.
        ImGui_ImplOpenGL3_DestroyFontsTexture();
        io.Fonts->SetTexID(look.texture);
    }
    w.new_frame();
    // Drops open records in the main window only.
    w.take_dropped_files();

    // The window's keys and chords are its own frame's: the commands they run act on this
    // window's areas, and the main window's keyboard owner has no say over them.
    windows::frame::ViewportFrame frame;
    frame.keys = w.take_key_presses();
    frame.clipboard = w.take_clipboard_events();
    frame.os_close_requested = glfwWindowShouldClose(handle) == GLFW_TRUE;
    // The request is passed on once and cleared. The window closes only when the caller stops
    // calling `run` for it.
    glfwSetWindowShouldClose(handle, GLFW_FALSE);
    int width = 0;
    int height = 0;
    glfwGetWindowSize(handle, &width, &height);
    frame.inner_size = ImVec2(static_cast<float>(width), static_cast<float>(height));
    int x = 0;
    int y = 0;
    glfwGetWindowPos(handle, &x, &y);
    frame.position = ImVec2(static_cast<float>(x), static_cast<float>(y));
    frame.scale = io.DisplayFramebufferScale.x;
    body(frame);
    // Read before ImGui::Render, which ends the frame and clears the wheel and the typed
    // characters.
    input_ = input_ || had_input(io);

    ImGui::Render();
    int fb_w = 0;
    int fb_h = 0;
    glfwGetFramebufferSize(handle, &fb_w, &fb_h);
    const ImVec4 fill = ImGui::GetStyleColorVec4(ImGuiCol_WindowBg);
    // A frame equal to the last one drawn is neither rendered nor swapped, and the screen keeps
    // its picture. A refresh event makes the window forget that record, so the next frame draws.
    if (!w.drawn().repeats(*ImGui::GetDrawData(), fb_w, fb_h, {fill.x, fill.y, fill.z, 1})) {
        glViewport(0, 0, fb_w, fb_h);
        glClearColor(fill.x, fill.y, fill.z, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        w.render(ImGui::GetDrawData());
        glfwSwapBuffers(handle);
    }
    // Held-back input has just been delivered, so another frame is needed soon to act on it.
    if (w.frame_drawn())
        input_ = true;
    o.ran = true;
    glfwMakeContextCurrent(previous_gl);
    ImGui::SetCurrentContext(previous);
    return true;
}

bool OsViewports::focused(windows::frame::WindowId viewport) const {
    const auto it = open_.find(viewport);
    return it != open_.end() &&
           glfwGetWindowAttrib(it->second.window->handle(), GLFW_FOCUSED) == GLFW_TRUE;
}

// Ignores an unknown window and a position that is not finite; other positions are rounded, so
// 99.6 becomes 100.
void OsViewports::move(windows::frame::WindowId viewport, ImVec2 position) {
    const auto it = open_.find(viewport);
    if (it == open_.end() || !std::isfinite(position.x) || !std::isfinite(position.y))
        return;
    glfwSetWindowPos(it->second.window->handle(), static_cast<int>(std::lround(position.x)),
                     static_cast<int>(std::lround(position.y)));
}

void OsViewports::toggle_full_screen(windows::frame::WindowId viewport) {
    const auto it = open_.find(viewport);
    if (it != open_.end())
        it->second.full_screen.toggle(it->second.window->handle());
}

bool OsViewports::end_frame() {
    // Must come before the marks are reset, or every window would close.
    std::erase_if(open_, [](const auto& entry) { return !entry.second.ran; });
    for (auto& [id, o] : open_)
        o.ran = false;
    main_.make_current();
    // Answers and resets in one step, so input is reported once.
    return std::exchange(input_, false);
}

}  // namespace moriv::app::window
