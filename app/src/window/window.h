#pragma once
// The native window: a GLFW window with an OpenGL 3 context and its own toolkit context, and
// the frame loop that drives App in the main window until it closes.
//
// Thread contract: UI thread (the process's main thread) only.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/app.h"
#include "app/startup.h"
#include "key_order.h"
#include "ui/drawn_frame.h"
#include "window/kept_gl.h"
#include "window_choice.h"

struct GLFWwindow;
struct ImGuiContext;

namespace moriv::app::stones {
class StoneTextures;
}

namespace moriv::app::window {

// One OS window with its GL context and its toolkit context. The window's user pointer is
// this object, so that its input callbacks reach its own toolkit context and key queue, never
// another window's (the toolkit's backend acts on the current context); each OS window of the
// program can have one. Everything is torn down in the destructor, in reverse order of
// creation. The window system must be started (glfwInit) before and stopped after.
class NativeWindow {
public:
    // Opens the window with its contexts current; the error text when it cannot. A window
    // opened `beside` another shares that one's GL objects (its textures) and font atlas,
    // and does not wait for the screen's refresh when it swaps (the main window does).
    static Result<std::unique_ptr<NativeWindow>, std::string> open(
        const WindowShape& shape, const std::string& title, const NativeWindow* beside = nullptr);

    ~NativeWindow();
    NativeWindow(const NativeWindow&) = delete;
    NativeWindow& operator=(const NativeWindow&) = delete;

    GLFWwindow* handle() const { return window_; }

    ImGuiContext* context() const { return context_; }

    // Makes this window's GL and toolkit contexts current.
    void make_current() const;

    // The key presses since the last call, in order.
    std::vector<KeyPress> take_key_presses();

    // The copy, cut and paste chords since the last call, in order. A chord's key press is
    // not among the presses (the toolkit still gets the key); a paste carries the system
    // clipboard's text, read when the chord was pressed.
    std::vector<clipboard::ClipboardEvent> take_clipboard_events();

    // The files dropped on the window since the last call, absolute, in the order given.
    std::vector<std::filesystem::path> take_dropped_files();

    // The toolkit reads keys, buttons and the pointer's place as a table of what holds when
    // its frame starts: a change that a later one would hide before the frame sees it waits,
    // with everything after it, until that frame has been drawn (KeyOrder). `new_frame` starts
    // the window's toolkit frame (after the renderer's NewFrame) with the pointer as the
    // delivered events leave it; call `frame_drawn` after the frame is rendered: it answers
    // whether it delivered waiting input (the next frame should come at once).
    void new_frame();
    bool frame_drawn();

    // Whether input that came in waits for later frames.
    bool input_waiting() const { return key_order_.waiting(); }

    // How many input events (keys, characters, buttons, pointer, wheel, focus, redraw
    // requests) the window has had: a change says the user did something.
    std::uint64_t inputs() const { return inputs_; }

    // What the window shows: a frame that would draw it again is not drawn (see DrawnFrame).
    // The window system's request to draw the window again (it was covered, or shown again)
    // makes the next frame draw.
    drawn_frame::DrawnFrame& drawn() { return drawn_; }

    // Draws the frame's draw data into the window's framebuffer (its GL context current), the
    // kept geometry it names from the window's own buffers.
    void render(ImDrawData* data) { kept_.render(data); }

    // Draws the frame where `damage` says it changed of the last one (see kept_gl::Buffers).
    void render_changes(ImDrawData* data,
                        const drawn_frame::Damage& damage,
                        const std::array<float, 4>& clear,
                        int width,
                        int height) {
        kept_.render_changes(data, damage, clear, width, height);
    }

private:
    // Only `open` makes one (the constructor takes a key nobody else can name).
    struct OpenKey {};

public:
    explicit NativeWindow(OpenKey);

private:
    // The input callbacks: each routes to the window's own toolkit context.
    static void on_key(GLFWwindow* w, int key, int scancode, int action, int mods);
    static void on_char(GLFWwindow* w, unsigned int c);
    static void on_mouse_button(GLFWwindow* w, int button, int action, int mods);
    static void on_cursor_pos(GLFWwindow* w, double x, double y);
    static void on_scroll(GLFWwindow* w, double x, double y);
    static void on_focus(GLFWwindow* w, int focused);
    static void on_cursor_enter(GLFWwindow* w, int entered);
    static void on_drop(GLFWwindow* w, int count, const char** paths);
    static void on_refresh(GLFWwindow* w);

    GLFWwindow* window_ = nullptr;
    ImGuiContext* context_ = nullptr;
    bool glfw_backend_ = false;
    bool gl_backend_ = false;
    // The shaded stones' textures, made in this window's GL context.
    std::unique_ptr<stones::StoneTextures> stone_textures_;
    std::vector<KeyPress> presses_;
    std::vector<clipboard::ClipboardEvent> clipboard_events_;
    std::vector<std::filesystem::path> dropped_;
    std::uint64_t inputs_ = 0;
    // The screen reader consumed the last key pressed: the character it would type is dropped.
    bool key_consumed_ = false;

    // Passes an event of the window's to its KeyOrder, and delivers it when it may pass now.
    static void arrive(GLFWwindow* w, const RawEvent& event);

    // Delivers an event to the toolkit and the key and clipboard queues.
    void deliver(const RawEvent& event);

    KeyOrder key_order_;
    drawn_frame::DrawnFrame drawn_;
    kept_gl::Buffers kept_;
};

// Opens the main window titled "Moriv.AI", builds App inside it and runs frames until the
// window closes; then runs the exit hook. Returns the error text when the window could not
// be opened.
Result<void, std::string> run_window(startup::StartupOptions options);

// The inner size the window opens at: the saved size, at least 640 × 480.
std::pair<int, int> initial_size(const settings::UiSection& ui);

}  // namespace moriv::app::window
