#include "window/window.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <system_error>
#include <thread>

#include <GLFW/glfw3.h>
#include <backends/imgui_impl_glfw.h>
#include <backends/imgui_impl_opengl3.h>
#include <fcntl.h>
#include <imgui.h>
#include <pthread.h>
#include <unistd.h>

#include "moriv/base/log.h"
#include "moriv/base/text.h"
#include "moriv/base/version.h"
#include "moriv/engine/gpu.h"

#include "app/app_table.h"
#include "app/file_browser.h"
#include "app/frame.h"
#include "app/recovery.h"
#include "app/screenshots.h"
#include "app/settings_sync.h"
#include "board/lit_stones.h"
#include "env_delay.h"
#include "fonts/fonts.h"
#include "frame_pacing.h"
#include "full_screen.h"
#include "i18n/glyph_demand.h"
#include "i18n/i18n.h"
#include "platform/clipboard_x11.h"
#include "platform/keysyms_x11.h"
#include "platform/screen_reader.h"
#include "platform/stop_signals.h"
#include "ui/access.h"
#include "ui/access_plugins.h"
#include "ui/frame_stats.h"
#include "ui/keyboard_nav.h"
#include "window/viewports.h"
#include "window_choice.h"
#include "window_icon.h"

// GLFW's X11 accessor, declared here so that the X11 headers and their macros stay out.
extern "C" unsigned long glfwGetX11Window(GLFWwindow* window);

namespace moriv::app::window {
namespace {

// How long a paste waits for the clipboard's owner before it says the owner did not answer.
constexpr std::chrono::seconds CLIPBOARD_WAIT{5};
constexpr std::string_view LOG_TARGET = "moriv_app::main";

void glfw_error(int code, const char* text) {
    moriv::log::error(LOG_TARGET, "GLFW error " + std::to_string(code) + ": " + (text ? text : ""));
}

// Reads the machine's graphics processors beside the window's opening: the inventory is read
// once per process (a later caller waits for this one or shares its result), so the engine's
// start and a crash report find it ready instead of paying for the vendor libraries then.
// Joined when the window has closed, so that it never runs into the process's exit. Only a
// head start: without a thread the first caller reads the inventory itself.
std::optional<std::jthread> start_warm_up() {
    try {
        return std::jthread([]() {
            pthread_setname_np(pthread_self(), "moriv-warm-up");
            (void)moriv::engine::gpu::inventory();
            (void)moriv::engine::gpu::has_nvidia_driver();
        });
    } catch (const std::system_error& e) {
        moriv::log::warn(LOG_TARGET,
                         std::string("the graphics inventory is read later: ") + e.what());
        return std::nullopt;
    }
}

// A test hook: with MORIV_TEST_FRAME_COUNT=<file> in the environment the loop keeps four counts
// and two flags in the file, "<started> <finished> <woken> <shown> <waiting> <settled>": the frames
// that have begun to read the window's events (written just before the read or the wait for them),
// the frames finished (written after the swap, the accessibility record of that frame already in
// place), the frames that have read their events and gone on to lay out, and the last frame that
// reached the screen (a frame laid out again is thrown away unshown). Input that had arrived when a
// test read `started` is taken by a frame the count of which is greater, so the test waits until
// `finished` passes it by the frames its input needs, however slowly a loaded machine draws
// them, instead of sleeping for a time such a machine may not keep. What the frame at work when
// the test read `woken` laid out (the accessibility record the test has just read, perhaps) is
// on the screen once `shown` reaches that count; a loop asleep in its wait has nothing left to
// draw. `waiting` is 1 while input that came in one frame waits for later ones (each key of a
// text typed quickly takes a frame of its own, see KeyOrder): a test that typed a text waits
// until it is 0 at the end of a frame, then for one more frame, which has taken the last key.
// `settled` is 1 while the loop sleeps in its wait for events after the frames that let the
// toolkit settle its layout: the accessibility record in place is then the one the next frame
// would write again, unless something wakes it, so a test reading where a node stands need not
// wait for another frame to see it has stopped moving.
// The counts only grow and the flags are one digit each, so each write (one syscall, at offset
// 0) leaves no digits of the one before.
class FrameCountFile {
public:
    FrameCountFile() {
        const char* path = std::getenv("MORIV_TEST_FRAME_COUNT");
        if (path == nullptr || *path == '\0')
            return;
        fd_ = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd_ < 0)
            moriv::log::warn(LOG_TARGET,
                             std::string("could not open the frame count file ") + path);
    }

    ~FrameCountFile() {
        if (fd_ >= 0)
            ::close(fd_);
    }

    FrameCountFile(const FrameCountFile&) = delete;
    FrameCountFile& operator=(const FrameCountFile&) = delete;

    // `settled`: the frame is about to sleep until an event, its layout having settled.
    void frame_starting(bool settled) {
        ++started_;
        settled_ = settled;
        write();
    }

    void events_read() {
        woken_ = started_;
        settled_ = false;
        write();
    }

    // `swapped`: the frame reached the screen. `input_waiting`: input waits for later frames.
    void frame_ended(bool swapped, bool input_waiting) {
        finished_ = started_;
        if (swapped)
            shown_ = started_;
        waiting_ = input_waiting;
        write();
    }

private:
    void write() {
        if (fd_ < 0)
            return;
        char text[96];
        char* end = std::to_chars(text, text + 20, started_).ptr;
        *end++ = ' ';
        end = std::to_chars(end, end + 20, finished_).ptr;
        *end++ = ' ';
        end = std::to_chars(end, end + 20, woken_).ptr;
        *end++ = ' ';
        end = std::to_chars(end, end + 20, shown_).ptr;
        *end++ = ' ';
        *end++ = waiting_ ? '1' : '0';
        *end++ = ' ';
        *end++ = settled_ ? '1' : '0';
        *end++ = '\n';
        if (::pwrite(fd_, text, static_cast<std::size_t>(end - text), 0) < 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }

    int fd_ = -1;
    std::uint64_t started_ = 0;
    std::uint64_t finished_ = 0;
    std::uint64_t woken_ = 0;
    std::uint64_t shown_ = 0;
    bool waiting_ = false;
    bool settled_ = false;
};

// Puts the main window where it was left: the saved corner is the outer one, the frame the
// window manager draws around the content included.
void restore_geometry(GLFWwindow* window, const PendingGeometry& geometry) {
    if (geometry.outer_corner) {
        int left = 0;
        int top = 0;
        glfwGetWindowFrameSize(window, &left, &top, nullptr, nullptr);
        glfwSetWindowPos(window, geometry.outer_corner->first + left,
                         geometry.outer_corner->second + top);
    }
    if (geometry.maximized)
        glfwMaximizeWindow(window);
}

// MORIV_RENDERER's value when it is set and valid text.
std::optional<std::string> renderer_override() {
    const char* value = std::getenv("MORIV_RENDERER");
    if (value == nullptr || !moriv::text::is_valid_utf8(value))
        return std::nullopt;
    return std::string(value);
}

// What the main window is this frame, for the settings: its state, its inner size and the
// place of its outer top-left corner (the content's place less the window manager's frame)
// in points, with the content scale as the native pixels per point, so that the settings
// turn the place back into the desktop's pixels.
// `x` and `y` are the content's corner on the screen, `minimized` and `inner` (the toolkit's
// display size) the window's state and size, each read once per frame by the caller: every
// question to the window is a round trip to the X server.
settings_sync::WindowReport report_of(
    GLFWwindow* window, float zoom, int x, int y, bool minimized, ImVec2 inner) {
    settings_sync::WindowReport r;
    r.minimized = minimized;
    r.maximized = glfwGetWindowAttrib(window, GLFW_MAXIMIZED) == GLFW_TRUE;
    r.full_screen = glfwGetWindowMonitor(window) != nullptr;
    r.inner_width = inner.x;
    r.inner_height = inner.y;
    float xscale = 0;
    float yscale = 0;
    glfwGetWindowContentScale(window, &xscale, &yscale);
    const float per_point = xscale * zoom;
    if (!(per_point > 0) || !std::isfinite(per_point))
        return r;
    int left = 0;
    int top = 0;
    glfwGetWindowFrameSize(window, &left, &top, nullptr, nullptr);
    r.outer_left = static_cast<float>(x - left) / per_point;
    r.outer_top = static_cast<float>(y - top) / per_point;
    r.pixels_per_point = xscale;
    return r;
}

// Reads the frame just drawn back from the window's back buffer: the GL rows start at the
// bottom, the picture's at the top. The window is opaque on screen, so the picture is too.
screenshots::Picture read_back(int width, int height) {
    screenshots::Picture picture;
    if (width <= 0 || height <= 0)
        return picture;
    picture.width = static_cast<std::uint32_t>(width);
    picture.height = static_cast<std::uint32_t>(height);
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> gl(row * static_cast<std::size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, gl.data());
    picture.rgba.resize(gl.size());
    for (int y = 0; y < height; ++y) {
        std::copy_n(gl.data() + static_cast<std::size_t>(height - 1 - y) * row, row,
                    picture.rgba.data() + static_cast<std::size_t>(y) * row);
    }
    for (std::size_t i = 3; i < picture.rgba.size(); i += 4)
        picture.rgba[i] = 255;
    return picture;
}

NativeWindow* owner(GLFWwindow* w) {
    return static_cast<NativeWindow*>(glfwGetWindowUserPointer(w));
}

// The window whose keyboard focus the screen reader's bridge follows: the main one, once the
// bridge is up.
GLFWwindow* reader_window = nullptr;

// Runs a backend callback with the window's own toolkit context current, then puts the
// previous context back.
template <typename F>
void in_context(GLFWwindow* w, F&& f) {
    NativeWindow* self = owner(w);
    if (self == nullptr)
        return;
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(self->context());
    f();
    ImGui::SetCurrentContext(previous);
}

// The window system for the length of the main window's life.
class WindowSystem {
public:
    WindowSystem() {
        glfwSetErrorCallback(glfw_error);
        started_ = glfwInit() == GLFW_TRUE;
    }

    ~WindowSystem() {
        if (started_)
            glfwTerminate();
    }

    WindowSystem(const WindowSystem&) = delete;
    WindowSystem& operator=(const WindowSystem&) = delete;

    bool started() const { return started_; }

private:
    bool started_ = false;
};

}  // namespace

Result<std::unique_ptr<NativeWindow>, std::string> NativeWindow::open(const WindowShape& shape,
                                                                      const std::string& title,
                                                                      const NativeWindow* beside) {
    glfwWindowHint(GLFW_RESIZABLE, shape.resizable ? GLFW_TRUE : GLFW_FALSE);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    // The class the desktop groups the window by, and finds the desktop entry of.
    glfwWindowHintString(GLFW_X11_CLASS_NAME, window_icon::DESKTOP_ID);
    glfwWindowHintString(GLFW_X11_INSTANCE_NAME, "moriv");
    auto self = std::make_unique<NativeWindow>(OpenKey{});
    self->window_ = glfwCreateWindow(shape.width, shape.height, title.c_str(), nullptr,
                                     beside != nullptr ? beside->window_ : nullptr);
    if (self->window_ == nullptr)
        return fail(std::string("no graphics adapter can draw to the window"));
    glfwSetWindowUserPointer(self->window_, self.get());
    glfwSetWindowSizeLimits(self->window_, shape.min_width, shape.min_height,
                            shape.max_width.value_or(GLFW_DONT_CARE),
                            shape.max_height.value_or(GLFW_DONT_CARE));
    const window_icon::Icon& icon = window_icon::load();
    GLFWimage image{icon.width, icon.height, const_cast<unsigned char*>(icon.rgba.data())};
    glfwSetWindowIcon(self->window_, 1, &image);
    glfwMakeContextCurrent(self->window_);
    glfwSwapInterval(beside != nullptr ? 0 : 1);

    IMGUI_CHECKVERSION();
    ImFontAtlas* atlas = nullptr;
    if (beside != nullptr) {
        ImGui::SetCurrentContext(beside->context_);
        atlas = ImGui::GetIO().Fonts;
    }
    self->context_ = ImGui::CreateContext(atlas);
    ImGui::SetCurrentContext(self->context_);
    // The record's own steps that complete what the toolkit leaves out of it.
    accessibility::register_plugins();
    ImGuiIO& io = ImGui::GetIO();
    // The toolkit's own memory of windows is not kept between runs: the application keeps
    // every place it restores in its own settings file.
    if (!app_table::table().keep_toolkit_memory)
        io.IniFilename = nullptr;
    ImGui::StyleColorsDark();
    // The backend's own callbacks act on whichever context is current; ours route first.
    self->glfw_backend_ = ImGui_ImplGlfw_InitForOpenGL(self->window_, false);
    self->gl_backend_ = ImGui_ImplOpenGL3_Init("#version 330 core");
    if (self->gl_backend_)
        self->stone_textures_ =
            std::make_unique<stones::StoneTextures>(stones::gl_texture_source());
    glfwSetKeyCallback(self->window_, on_key);
    glfwSetCharCallback(self->window_, on_char);
    glfwSetMouseButtonCallback(self->window_, on_mouse_button);
    glfwSetCursorPosCallback(self->window_, on_cursor_pos);
    glfwSetScrollCallback(self->window_, on_scroll);
    glfwSetWindowFocusCallback(self->window_, on_focus);
    glfwSetCursorEnterCallback(self->window_, on_cursor_enter);
    glfwSetDropCallback(self->window_, on_drop);
    glfwSetWindowRefreshCallback(self->window_, on_refresh);
    return self;
}

NativeWindow::NativeWindow(OpenKey) {}

NativeWindow::~NativeWindow() {
    if (window_ != nullptr) {
        glfwSetWindowUserPointer(window_, nullptr);
        glfwMakeContextCurrent(window_);
    }
    if (context_ != nullptr) {
        ImGui::SetCurrentContext(context_);
        stone_textures_.reset();
        kept_.release();
        if (gl_backend_)
            ImGui_ImplOpenGL3_Shutdown();
        if (glfw_backend_)
            ImGui_ImplGlfw_Shutdown();
        ImGui::DestroyContext(context_);
    }
    if (window_ != nullptr)
        glfwDestroyWindow(window_);
}

void NativeWindow::make_current() const {
    glfwMakeContextCurrent(window_);
    ImGui::SetCurrentContext(context_);
}

std::vector<KeyPress> NativeWindow::take_key_presses() {
    std::vector<KeyPress> out;
    out.swap(presses_);
    return out;
}

std::vector<clipboard::ClipboardEvent> NativeWindow::take_clipboard_events() {
    std::vector<clipboard::ClipboardEvent> out;
    out.swap(clipboard_events_);
    return out;
}

std::vector<std::filesystem::path> NativeWindow::take_dropped_files() {
    std::vector<std::filesystem::path> out;
    out.swap(dropped_);
    return out;
}

void NativeWindow::new_frame() {
    ImGui_ImplGlfw_NewFrame();
    key_order_.show_pointer(ImGui::GetIO());
    keyboard_nav::before_new_frame(*ImGui::GetCurrentContext());
    ImGui::NewFrame();
    keyboard_nav::after_new_frame(*ImGui::GetCurrentContext());
    key_order_.frame_started();
}

bool NativeWindow::frame_drawn() {
    const std::vector<RawEvent> now = key_order_.frame_drawn();
    for (const RawEvent& e : now)
        deliver(e);
    return !now.empty();
}

void NativeWindow::arrive(GLFWwindow* w, const RawEvent& event) {
    NativeWindow* self = owner(w);
    if (self != nullptr)
        ++self->inputs_;
    if (self != nullptr && self->key_order_.arrive(event))
        self->deliver(event);
}

void NativeWindow::on_key(GLFWwindow* w, int key, int scancode, int action, int mods) {
    // The screen reader hears every key first, and keeps those of its own commands.
    if (screen_reader::active()) {
        const bool shift = (mods & GLFW_MOD_SHIFT) != 0;
        platform::keysyms_x11::Keysym sym = platform::keysyms_x11::keysym_of(scancode, shift);
        const bool consumed = screen_reader::key_event(screen_reader::KeyEvent{
            action != GLFW_RELEASE, sym.keysym, std::move(sym.name),
            static_cast<std::uint16_t>(scancode), shift, (mods & GLFW_MOD_CONTROL) != 0,
            (mods & GLFW_MOD_ALT) != 0, (mods & GLFW_MOD_SUPER) != 0});
        if (NativeWindow* self = owner(w); self != nullptr && action != GLFW_RELEASE)
            self->key_consumed_ = consumed;
        if (consumed)
            return;
    }
    arrive(w, RawKey{key, scancode, action, mods});
}

void NativeWindow::on_char(GLFWwindow* w, unsigned int c) {
    if (NativeWindow* self = owner(w); self != nullptr && self->key_consumed_)
        return;
    arrive(w, RawChar{c});
}

void NativeWindow::on_mouse_button(GLFWwindow* w, int button, int action, int mods) {
    arrive(w, RawButton{button, action, mods});
}

void NativeWindow::on_cursor_pos(GLFWwindow* w, double x, double y) {
    arrive(w, RawMove{x, y});
}

void NativeWindow::deliver(const RawEvent& event) {
    GLFWwindow* w = window_;
    if (const auto* ch = std::get_if<RawChar>(&event)) {
        in_context(w, [&]() { ImGui_ImplGlfw_CharCallback(w, ch->codepoint); });
        return;
    }
    // The pointer's place and buttons reach the toolkit when its frame starts (`new_frame`).
    if (const auto* b = std::get_if<RawButton>(&event)) {
        in_context(w,
                   [&]() { ImGui_ImplGlfw_MouseButtonCallback(w, b->button, b->action, b->mods); });
        return;
    }
    if (const auto* s = std::get_if<RawScroll>(&event)) {
        in_context(w, [&]() { ImGui_ImplGlfw_ScrollCallback(w, s->x, s->y); });
        return;
    }
    if (std::holds_alternative<RawMove>(event))
        return;
    const auto& [key, scancode, action, mods] = std::get<RawKey>(event);
    const RawKey& raw = std::get<RawKey>(event);
    in_context(
        w, [&]() { ImGui_ImplGlfw_KeyCallback(w, raw.key, raw.scancode, raw.action, raw.mods); });
    if (action != GLFW_PRESS && action != GLFW_REPEAT)
        return;
    const clipboard::Modifiers held{(mods & GLFW_MOD_CONTROL) != 0, (mods & GLFW_MOD_ALT) != 0,
                                    (mods & GLFW_MOD_SHIFT) != 0, (mods & GLFW_MOD_SUPER) != 0};
    // The platform's copy, cut and paste chords are clipboard events rather than key presses.
    // A paste's text is read later, off the frame: reading it waits on the clipboard's owner.
    if ((held.ctrl || held.super) && !held.alt &&
        (key == GLFW_KEY_C || key == GLFW_KEY_X || key == GLFW_KEY_V)) {
        clipboard::ClipboardEvent e{key == GLFW_KEY_C   ? clipboard::EventKind::Copy
                                    : key == GLFW_KEY_X ? clipboard::EventKind::Cut
                                                        : clipboard::EventKind::Paste,
                                    held,
                                    {},
                                    presses_.size()};
        e.read_later = e.kind == clipboard::EventKind::Paste;
        clipboard_events_.push_back(std::move(e));
        return;
    }
    presses_.push_back(KeyPress{key, held.ctrl, held.alt, held.shift, held.super});
}

void NativeWindow::on_scroll(GLFWwindow* w, double x, double y) {
    arrive(w, RawScroll{x, y});
}

void NativeWindow::on_focus(GLFWwindow* w, int focused) {
    if (NativeWindow* self = owner(w))
        ++self->inputs_;
    if (w == reader_window)
        screen_reader::set_focused(focused == GLFW_TRUE);
    in_context(w, [&]() { ImGui_ImplGlfw_WindowFocusCallback(w, focused); });
}

void NativeWindow::on_cursor_enter(GLFWwindow* w, int entered) {
    in_context(w, [&]() { ImGui_ImplGlfw_CursorEnterCallback(w, entered); });
}

void NativeWindow::on_drop(GLFWwindow* w, int count, const char** paths) {
    // Only queued here: the next frame decides what the drop opens.
    NativeWindow* self = owner(w);
    if (self == nullptr || paths == nullptr)
        return;
    ++self->inputs_;
    for (int i = 0; i < count; ++i) {
        if (paths[i] == nullptr || paths[i][0] == '\0')
            continue;
        std::filesystem::path p = moriv::text::utf8_to_path(paths[i]);
        std::error_code ec;
        std::filesystem::path whole = std::filesystem::absolute(p, ec);
        self->dropped_.push_back(ec ? std::move(p) : std::move(whole));
    }
}

void NativeWindow::on_refresh(GLFWwindow* w) {
    if (NativeWindow* self = owner(w)) {
        ++self->inputs_;
        self->drawn_.forget();
    }
}

namespace {

// Sleeps until an event or for `seconds`. While a screen reader listens, the sleep is cut into
// slices with the bridge's questions answered after each, so a client never waits on an idle
// window for more than a slice; an event ends the sleep as before.
void wait_for_events(double seconds) {
    if (!screen_reader::active()) {
        glfwWaitEventsTimeout(seconds);
        return;
    }
    using clock = std::chrono::steady_clock;
    const clock::time_point until = clock::now() + std::chrono::duration_cast<clock::duration>(
                                                       std::chrono::duration<double>(seconds));
    for (;;) {
        const double left = std::chrono::duration<double>(until - clock::now()).count();
        if (left <= 0)
            return;
        const double slice = std::min(left, screen_reader::PUMP_INTERVAL_SECONDS);
        const clock::time_point before = clock::now();
        glfwWaitEventsTimeout(slice);
        const bool woken =
            std::chrono::duration<double>(clock::now() - before).count() < slice * 0.9;
        if (screen_reader::pump() || woken)
            return;
    }
}

}  // namespace

namespace {

// The primary screen's work area (the desktop less its panels); none while unknown.
std::optional<std::pair<int, int>> work_area() {
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    if (monitor == nullptr)
        return std::nullopt;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    glfwGetMonitorWorkarea(monitor, &x, &y, &width, &height);
    if (width <= 0 || height <= 0)
        return std::nullopt;
    return std::pair{width, height};
}

}  // namespace

std::pair<int, int> initial_size(const settings::UiSection& ui) {
    const WindowShape shape = window_shape(ui, false);
    return {shape.width, shape.height};
}

namespace {

using SteadyTime = std::chrono::steady_clock::time_point;

// What every frame of the loop works on: the window, the program and what stands beside them.
struct WindowRun {
    NativeWindow& main_window;
    GLFWwindow* window = nullptr;
    App& app;
    OsViewports& viewports;
    const app_table::AppTable& table;
    FrameCountFile& frame_count;
    FullScreen& full_screen;
    float font_pixels = 0.0F;
    // A test hook: every frame is followed by this pause, as on a loaded machine, so that the
    // input a test sends quickly falls between two frames.
    std::chrono::milliseconds slow_frames{0};
};

// What one frame leaves to the next: how long the loop may sleep and what it paces.
struct LoopState {
    std::string title;
    bool running = true;
    bool whole_atlas = false;
    int quiet_frames = 0;
    // The last frame repeated the one before and was not swapped, so it did not wait for the
    // screen's refresh as a swap does: the next one waits as long for an event, or a button
    // held down (frames run while it is) would keep a core busy drawing nothing new.
    bool unswapped = false;
    std::optional<SteadyTime> wake_at;
    std::optional<SteadyTime> last_unasked;
    bool paced_repaint = false;  // the last frame asked for another without any input
    // The main window showed nothing (minimised, or not shown) when the last frame read it.
    // Read once a frame, as each question is a round trip to the X server and the wait asks
    // it again and again: a window shown again wakes the wait with its input (a refresh, a
    // focus), which runs a frame at once whatever this says.
    bool hidden = false;
    std::uint64_t inputs_seen = 0;
    SteadyTime last_storage_save;
};

// What happened in one frame that decides how soon the next one runs.
struct FrameOutcome {
    SteadyTime began;
    bool other_windows_input = false;
    std::optional<std::string> relayout;
};

// A renderer this build lacks gives way to OpenGL, which the log says.
void say_renderer(settings::Renderer setting) {
    const RendererKind wanted = choose_renderer(setting, renderer_override());
    if (renderer_in_use(wanted) != wanted) {
        moriv::log::info(
            LOG_TARGET, "the GPU renderer is not part of this build; the window draws with OpenGL");
    }
}

// The first frame waits only for the glyphs the interface writes; the rest of the atlas is
// built once that frame is on the screen. Returns the size of the interface's text in pixels.
float install_first_fonts(GLFWwindow* window) {
    float xscale = 1;
    float yscale = 1;
    glfwGetWindowContentScale(window, &xscale, &yscale);
    const float font_pixels = std::round(fonts::INTERFACE_TEXT_SIZE * xscale);
    fonts::install(ImGui::GetIO(), i18n::current_langid(), font_pixels,
                   fonts::Coverage::FirstFrame);
    return font_pixels;
}

// The atlas built again (new glyphs, another language or size) is a new texture: every window's
// next frame draws.
void reinstall_fonts(float font_pixels) {
    fonts::install(ImGui::GetIO(), i18n::current_langid(), font_pixels);
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    ImGui_ImplOpenGL3_CreateFontsTexture();
    drawn_frame::textures_changed();
}

// The program's ties to the desktop: the clipboard, the file dialogs' parent, the screen
// reader's bus and the pictures' textures.
void connect_to_desktop(App& app, GLFWwindow* window, const std::string& name) {
    // Pastes read the clipboard on a connection and a thread of their own; an owner that has
    // not answered in a few seconds fails the paste instead of holding it for ever.
    app.clipboard.reader = []() {
        return platform::clipboard_x11::read_clipboard(CLIPBOARD_WAIT);
    };
    app.clipboard.wake = []() {
        glfwPostEmptyEvent();
    };
    app.dialogs.files.attach_window(file_dialogs::x11_parent(glfwGetX11Window(window)),
                                    []() { glfwPostEmptyEvent(); });
    access::configure_from_environment();
    // Screen readers get the record on the desktop's accessibility bus when the desktop asks
    // for it; otherwise nothing of the bridge is built.
    if (screen_reader::wanted()) {
        screen_reader::start(
            screen_reader::Hooks{name, []() { glfwPostEmptyEvent(); },
                                 [window]() {
                                     int x = 0;
                                     int y = 0;
                                     glfwGetWindowPos(window, &x, &y);
                                     return std::pair<int, int>(x, y);
                                 },
                                 []() {
                                     return std::chrono::duration_cast<std::chrono::microseconds>(
                                                std::chrono::steady_clock::now().time_since_epoch())
                                         .count();
                                 }},
            true);
        if (screen_reader::active()) {
            reader_window = window;
            screen_reader::set_focused(glfwGetWindowAttrib(window, GLFW_FOCUSED) == GLFW_TRUE);
        }
    }
    startup::use_gl_pictures(app, []() { glfwPostEmptyEvent(); });
}

// A shaded stone's picture takes a quarter of a million samples: the board's two are made
// before the first frame, so that no frame a pointer meets stalls on them.
void make_stone_pictures(const App& app) {
    if (stones::StoneTextures* textures = stones::current_textures()) {
        const board::BoardStyle& style = app.sync.board_style;
        textures->texture(style.stone_look, false, style.black_stone);
        textures->texture(style.stone_look, true, style.white_stone);
    }
}

bool input_queued(const WindowRun& run, const LoopState& loop) {
    return run.main_window.inputs() != loop.inputs_seen || run.main_window.input_waiting();
}

// Whether the main window shows nothing: minimised, or not shown at all.
bool window_hidden(GLFWwindow* window) {
    return glfwGetWindowAttrib(window, GLFW_ICONIFIED) == GLFW_TRUE ||
           glfwGetWindowAttrib(window, GLFW_VISIBLE) == GLFW_FALSE;
}

frame_pacing::LastFrame last_frame_of(const LoopState& loop) {
    return {loop.last_unasked, loop.wake_at, loop.paced_repaint, loop.hidden};
}

double seconds_until(SteadyTime at, SteadyTime now) {
    return std::max(0.0, std::chrono::duration<double>(at - now).count());
}

// A few frames run back to back after any input so the toolkit settles its layout; otherwise
// the loop sleeps until an event, a posted result or a frame's timer wakes it, and runs the
// frame when frame_pacing says.
void wait_for_frame(const WindowRun& run, const LoopState& loop) {
    if (loop.quiet_frames <= 2) {
        if (loop.unswapped)
            wait_for_events(1.0 / 60.0);
        else
            glfwPollEvents();
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    wait_for_events(seconds_until(frame_pacing::sleep_until(last_frame_of(loop), now), now));
    // Woken without input (a posted answer) soon after the last such frame: the rest of the
    // pace is waited out, unless input or the frame's timer comes first.
    for (;;) {
        const auto at = std::chrono::steady_clock::now();
        const auto due = frame_pacing::frame_at(last_frame_of(loop), at, input_queued(run, loop));
        if (at >= due)
            break;
        wait_for_events(seconds_until(due, at));
    }
}

// A stop signal ends the loop as a Quit does; true when one came.
bool stopped_by_signal(App& app) {
    const int signo = platform::stop_signals::received();
    if (signo == 0)
        return false;
    moriv::log::info(LOG_TARGET,
                     std::string("quitting on ") + (signo == SIGINT ? "SIGINT" : "SIGTERM"));
    // No one is there to answer "Save changes?": the unsaved game is kept as a recovery copy
    // instead, and offered at the next start.
    recovery::keep_for_next_start(app);
    return true;
}

// Characters typed, or met last frame in a record, that the atlas lacks: build it again with
// them before this frame draws.
void take_typed_glyphs(const WindowRun& run) {
    ui::GlyphDemand& glyphs = ui::glyph_demand();
    for (ImWchar c : ImGui::GetIO().InputQueueCharacters)
        glyphs.want_char(c);
    if (glyphs.pending()) {
        const frame_stats::PartTimer timed(frame_stats::Part::Atlas);
        reinstall_fonts(run.font_pixels);
    }
}

FrameIo frame_io_of(const WindowRun& run, const LoopState& loop) {
    FrameIo frame_io;
    frame_io.key_presses = run.main_window.take_key_presses();
    frame_io.dropped_files = run.main_window.take_dropped_files();
    frame_io.clipboard.events = run.main_window.take_clipboard_events();
    frame_io.os_close_requested = glfwWindowShouldClose(run.window) == GLFW_TRUE;
    // One query of the window's place serves the docking and the settings' report.
    int x = 0;
    int y = 0;
    glfwGetWindowPos(run.window, &x, &y);
    frame_io.main_origin = ImVec2(static_cast<float>(x), static_cast<float>(y));
    const ImGuiIO& io = ImGui::GetIO();
    frame_io.main_window =
        report_of(run.window, io.FontGlobalScale, x, y, loop.hidden, io.DisplaySize);
    return frame_io;
}

void save_storage_when_due(const WindowRun& run, LoopState& loop) {
    if (std::chrono::steady_clock::now() - loop.last_storage_save >= run.table.auto_save_interval) {
        loop.last_storage_save = std::chrono::steady_clock::now();
        run.table.save_to_storage(run.app);
    }
}

// What the frame asked of the window: full screen, a close called off, the window raised for
// a record handed over, a new title.
void follow_window_requests(const WindowRun& run, LoopState& loop, const FrameIo& frame_io) {
    GLFWwindow* window = run.window;
    if (frame_io.toggle_fullscreen)
        run.full_screen.toggle(window);
    if (frame_io.cancel_close)
        glfwSetWindowShouldClose(window, GLFW_FALSE);
    if (run.app.handover.raise_window) {
        run.app.handover.raise_window = false;
        if (glfwGetWindowAttrib(window, GLFW_ICONIFIED) == GLFW_TRUE)
            glfwRestoreWindow(window);
        glfwFocusWindow(window);
    }
    if (frame_io.title != loop.title && !frame_io.title.empty()) {
        loop.title = frame_io.title;
        glfwSetWindowTitle(window, loop.title.c_str());
    }
}

// A frame laid out for the old language or coordinate style is thrown away: the atlas is
// rebuilt for the new language and the next frame, drawn at once, takes its place. So is a
// frame whose texts brought characters the atlas lacks (a record that arrived with Japanese,
// Korean or Chinese names, a folder listed): the atlas gets them before the next frame, and no
// frame shows them as the fallback glyph. Returns why the frame is laid out again, if it is.
std::optional<std::string> relayout_reason(App& app) {
    std::optional<std::string> relayout = settings_sync::take_relayout(app);
    if (!relayout && ui::glyph_demand().pending())
        relayout = "the atlas lacks characters this frame met";
    return relayout;
}

// Draws the frame unless it repeats the one on the screen, hands a screenshot run its picture,
// and swaps what it drew.
void present_frame(const WindowRun& run, LoopState& loop) {
    ImGui::Render();
    frame_stats::count_drawn(*ImGui::GetDrawData());
    // The framebuffer's size as the toolkit read it when the frame began (and its renderer
    // sets the viewport to), not asked of the X server again.
    const ImGuiIO& io = ImGui::GetIO();
    const int fb_w = static_cast<int>(io.DisplaySize.x * io.DisplayFramebufferScale.x);
    const int fb_h = static_cast<int>(io.DisplaySize.y * io.DisplayFramebufferScale.y);
    auto& shots = run.app.launch.screenshots;
    const bool picture = shots && shots->picture_requested;
    if (picture)
        run.main_window.drawn().forget();
    const auto& c = run.table.clear_colour;
    // A minimised window is not drawn; the frame on its return is (the record of what was
    // drawn still holds the last frame shown, which that one differs from or repeats).
    drawn_frame::Damage damage;  // none: the frame repeats the one shown
    if (picture || !loop.hidden)
        damage = run.main_window.drawn().changes(*ImGui::GetDrawData(), fb_w, fb_h, c);
    const bool repeat = damage.repeat();
    if (!repeat) {
        const frame_stats::PartTimer timed(frame_stats::Part::Render);
        run.main_window.render_changes(ImGui::GetDrawData(), damage, c, fb_w, fb_h);
    }
    if (picture) {
        shots->picture_requested = false;
        screenshots::deliver_screenshot(*shots->slot, read_back(fb_w, fb_h));
    }
    frame_stats::frame_worked();
    if (!repeat)
        glfwSwapBuffers(run.window);
    loop.unswapped = repeat;
}

// A new interface scale is baked once the button is up: a drag of the Scale slider draws the
// old glyphs enlarged until it ends, instead of rebuilding at every step. (The baked scale is
// read back through a reciprocal: compared within a margin.) The whole atlas follows the first
// frame.
void refresh_atlas(const WindowRun& run, LoopState& loop) {
    const bool rescaled =
        std::fabs(fonts::atlas_scale(ImGui::GetIO()) -
                  fonts::baked_scale(ImGui::GetIO().FontGlobalScale, run.font_pixels)) > 1e-4F &&
        !ImGui::IsAnyMouseDown();
    if (settings_sync::take_fonts_stale(run.app) || !loop.whole_atlas || rescaled) {
        loop.whole_atlas = true;
        reinstall_fonts(run.font_pixels);
    }
}

// A frame no input asked for that asks for another is paced; one after input, or the frames
// the toolkit settles its layout in, run at once.
void pace_next_frame(LoopState& loop,
                     const FrameIo& frame_io,
                     const FrameOutcome& outcome,
                     bool replayed) {
    const ImGuiIO& io = ImGui::GetIO();
    const bool input = replayed || !frame_io.key_presses.empty() ||
                       !frame_io.dropped_files.empty() || !frame_io.clipboard.events.empty() ||
                       outcome.other_windows_input || ImGui::IsAnyMouseDown() ||
                       io.MouseDelta.x != 0 || io.MouseDelta.y != 0;
    const bool unsettled = outcome.relayout || ui::glyph_demand().pending();
    if (!input && !unsettled)
        loop.last_unasked = outcome.began;
    loop.paced_repaint = frame_io.repaint && !input && !unsettled;
    loop.quiet_frames = input || unsettled ? 0 : loop.quiet_frames + 1;
    for (int k = 0; k < 512 && !input; ++k) {
        if (io.KeysDown[k]) {
            loop.quiet_frames = 0;
            break;
        }
    }
}

// One frame of the loop: wait, read the input, lay the frame out and draw it, then decide how
// soon the next one runs.
void run_frame(const WindowRun& run, LoopState& loop) {
    // A paced frame is not a settled one: it draws again in a moment.
    run.frame_count.frame_starting(loop.quiet_frames > 2 && !loop.paced_repaint);
    wait_for_frame(run, loop);
    screen_reader::pump();
    run.frame_count.events_read();
    if (stopped_by_signal(run.app)) {
        loop.running = false;
        return;
    }
    frame_stats::frame_began();
    FrameOutcome outcome;
    outcome.began = std::chrono::steady_clock::now();
    loop.inputs_seen = run.main_window.inputs();
    run.main_window.make_current();
    take_typed_glyphs(run);
    ImGui_ImplOpenGL3_NewFrame();
    run.main_window.new_frame();
    loop.hidden = window_hidden(run.window);

    FrameIo frame_io = frame_io_of(run, loop);
    run.table.before_frame(run.app);
    run.table.frame(run.app, frame_io);
    if (screen_reader::active())
        screen_reader::publish(access::last_frame(),
                               frame_io.title.empty() ? loop.title : frame_io.title);
    if (frame_io.restore_geometry)
        restore_geometry(run.window, *frame_io.restore_geometry);
    save_storage_when_due(run, loop);
    outcome.other_windows_input = run.viewports.end_frame();
    loop.wake_at = frame_io.wake_at;
    follow_window_requests(run, loop, frame_io);

    outcome.relayout = relayout_reason(run.app);
    if (outcome.relayout) {
        ImGui::EndFrame();
        moriv::log::debug(LOG_TARGET, "laying the frame out again: " + *outcome.relayout);
        frame_io.repaint = true;
        frame_stats::frame_discarded();
    } else {
        present_frame(run, loop);
    }
    const bool replayed = run.main_window.frame_drawn();
    refresh_atlas(run, loop);
    pace_next_frame(loop, frame_io, outcome, replayed);
    if (frame_io.close_window || (frame_io.os_close_requested && !frame_io.cancel_close))
        loop.running = false;
    run.frame_count.frame_ended(!outcome.relayout,
                                run.main_window.input_waiting() || outcome.other_windows_input);
    if (run.slow_frames.count() > 0)
        std::this_thread::sleep_for(run.slow_frames);
}

}  // namespace

Result<void, std::string> run_window(startup::StartupOptions options) {
    auto warm_up = start_warm_up();
    WindowSystem system;
    if (!system.started())
        return fail(std::string("the window system could not be started"));
    // A stop signal wakes the loop from any wait; the loop then ends as a Quit does.
    const platform::stop_signals::Waker stop_waker([]() { glfwPostEmptyEvent(); });
    const WindowShape shape = within_screen(
        window_shape(options.settings.ui, options.screenshots.has_value()), work_area());
    say_renderer(options.settings.display.renderer);
    const std::string name(moriv::APP_NAME);
    auto opened = NativeWindow::open(shape, name);
    if (!opened)
        return fail(opened.error());
    std::unique_ptr<NativeWindow> main_window = std::move(*opened);
    GLFWwindow* window = main_window->handle();
    startup::setup_locale_and_style(options);
    const float font_pixels = install_first_fonts(window);

    options.load_in_background = true;
    auto built = startup::build_app(std::move(options), []() { glfwPostEmptyEvent(); });
    if (!built) {
        moriv::log::error(LOG_TARGET, "failed to start the background runtime: " + built.error());
        return fail("failed to start the background runtime: " + built.error());
    }
    std::unique_ptr<App> app = std::move(*built);
    connect_to_desktop(*app, window, name);
    make_stone_pictures(*app);
    // Separate windows and pop-out areas get OS windows of their own, except in the screenshot
    // run, whose pictures are of the main window alone.
    OsViewports viewports(*main_window);
    if (!app->launch.screenshots)
        windows::frame::set_viewports(&viewports);
    frame_stats::configure_from_environment();
    FrameCountFile frame_count;
    FullScreen full_screen;
    const WindowRun run{
        *main_window,
        window,
        *app,
        viewports,
        app_table::table(),
        frame_count,
        full_screen,
        font_pixels,
        milliseconds_from_environment("MORIV_TEST_SLOW_FRAME_MS", std::chrono::milliseconds(0),
                                      std::chrono::milliseconds(1000))};
    LoopState loop;
    loop.title = name;
    loop.inputs_seen = main_window->inputs();
    loop.last_storage_save = std::chrono::steady_clock::now();
    while (loop.running)
        run_frame(run, loop);

    main_window->make_current();
    reader_window = nullptr;
    screen_reader::stop();
    windows::frame::set_viewports(nullptr);
    run.table.exit_hook(*app);
    startup::leave_record_to_exit(*app);
    app.reset();
    frame_stats::write_report();
    return {};
}

}  // namespace moriv::app::window
