/*
 * Runs the screensaver from launch to exit status on the calling thread. It opens a main window,
 * spreads it over the primary monitor and blackens the others in `Show` mode, and starts a
 * detached thread that puts fetched snapshots in a shared slot. The loop sleeps up to a second,
 * then lays out, draws and swaps the main window and after it the covers, making a window's
 * contexts current before touching it. Input that ends the saver clears `running`, and the loop
 * stops after finishing that pass. The poller is cut off from the window system before GLFW
 * terminates.
 */
#include "window/screensaver_window.h"

#include <cmath>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include <GLFW/glfw3.h>
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include "moriv/base/log.h"
#include "moriv/base/version.h"

#include "fonts/fonts.h"
#include "i18n/i18n.h"
#include "screensaver_view/draw.h"
#include "screensaver_view/poller.h"
#include "ui/access.h"
#include "window/window.h"
#include "window_choice.h"

namespace moriv::app::window {
namespace {

constexpr std::string_view SAVER_LOG = "moriv_app::screensaver";

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 800;

// The window system for the length of the screensaver.
class Glfw {
public:
    Glfw() { started_ = glfwInit() == GLFW_TRUE; }

    ~Glfw() {
        if (started_)
            glfwTerminate();
    }

    Glfw(const Glfw&) = delete;
    Glfw& operator=(const Glfw&) = delete;

    bool started() const { return started_; }

private:
    bool started_ = false;
};

// The toolkit window filling the OS window, with no decoration and no padding.
template <typename Body>
void filling(const char* name, Body&& body) {
    const ImGuiViewport* vp = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos(vp->Pos);
    ImGui::SetNextWindowSize(vp->Size);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    ImGui::Begin(name, nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
                     ImGuiWindowFlags_NoBackground);
    // The body gets the top-left and bottom-right corners: a viewport at (0, 0) of 1280 × 800
    // gives (0, 0) and (1280, 800).
    body(vp->Pos, ImVec2(vp->Pos.x + vp->Size.x, vp->Pos.y + vp->Size.y));
    ImGui::End();
    ImGui::PopStyleVar(2);
}

// Ends the toolkit frame and shows it. The contexts of `w` must be current already, since the
// toolkit and GL calls here act on whichever are.
void render(NativeWindow& w) {
    ImGui::Render();
    int fb_w = 0;
    int fb_h = 0;
    glfwGetFramebufferSize(w.handle(), &fb_w, &fb_h);
    glViewport(0, 0, fb_w, fb_h);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    w.render(ImGui::GetDrawData());
    glfwSwapBuffers(w.handle());
}

// The centre of a monitor's rectangle in points (pixels over its scale), when it has one.
std::optional<ImVec2> centre_of(GLFWmonitor* m) {
    const GLFWvidmode* mode = glfwGetVideoMode(m);
    if (mode == nullptr)
        return std::nullopt;
    int x = 0;
    int y = 0;
    glfwGetMonitorPos(m, &x, &y);
    float sx = 1;
    float sy = 1;
    glfwGetMonitorContentScale(m, &sx, &sy);
    // The negated comparison also catches a NaN scale, so the divisions below get a positive
    // number.
    if (!(sx > 0))
        sx = 1;
    if (!(sy > 0))
        sy = 1;
    // A 3840 × 2160 monitor at (1920, 0) with scale 2 gives ((1920 + 1920) / 2, (0 + 1080) / 2) =
    // (1920, 540).
    return ImVec2((static_cast<float>(x) + static_cast<float>(mode->width) / 2) / sx,
                  (static_cast<float>(y) + static_cast<float>(mode->height) / 2) / sy);
}

// Lets the poller ask for a frame only while the window system runs: it is left to end with
// the process, possibly after the window system stopped.
struct Waker {
    std::mutex lock;
    bool alive = true;

    // The lock covers both the check and the post, so `stop` cannot return while a post is under
    // way, and none follows it.
    void wake() {
        std::lock_guard guard(lock);
        if (alive)
            glfwPostEmptyEvent();
    }

    void stop() {
        std::lock_guard guard(lock);
        alive = false;
    }
};

// A black window over one of the other monitors; it hides the pointer and ends the
// screensaver on input as the main one does.
struct Cover {
    // Held by pointer because GLFW's user pointer refers to the NativeWindow, whose address must
    // survive moving the Cover into the vector.
    std::unique_ptr<NativeWindow> window;
    screensaver::ScreensaverApp input_state;
    int modifiers = 0;
};

std::vector<Cover> cover_monitors(NativeWindow& main,
                                  GLFWmonitor* own,
                                  screensaver::ScreensaverApp& app) {
    std::vector<Cover> out;
    int count = 0;
    GLFWmonitor** monitors = glfwGetMonitors(&count);
    std::vector<ImVec2> centres;
    for (int i = 0; i < count; ++i) {
        if (monitors[i] == own)
            continue;
        const auto centre = centre_of(monitors[i]);
        if (!centre)
            continue;
        // Recorded before the window is tried, so a monitor that could not be covered still counts
        // among `other_monitors`.
        centres.push_back(*centre);
        const GLFWvidmode* mode = glfwGetVideoMode(monitors[i]);
        // Opened beside the main window, a cover has a swap interval of 0: only the main window's
        // swap waits for the screen's refresh, however many covers there are.
        auto opened = NativeWindow::open(
            WindowShape{mode->width, mode->height, 0, 0, {}, {}, false}, "Moriv.AI", &main);
        if (!opened) {
            moriv::log::warn(SAVER_LOG, "a monitor could not be covered: " + opened.error());
            continue;
        }
        GLFWwindow* h = (*opened)->handle();
        glfwSetWindowMonitor(h, monitors[i], 0, 0, mode->width, mode->height, mode->refreshRate);
        glfwSetInputMode(h, GLFW_CURSOR, GLFW_CURSOR_HIDDEN);
        Cover c;
        c.window = std::move(*opened);
        c.input_state.exit_on_input = true;
        out.push_back(std::move(c));
    }
    app.other_monitors = std::move(centres);
    // Opening a cover leaves its GL and toolkit contexts current, so the main window's are put
    // back for the caller.
    main.make_current();
    return out;
}

}  // namespace

int run_screensaver(screensaver::Mode mode) {
    if (mode == screensaver::Mode::Exit)
        return 0;
    const bool show = mode == screensaver::Mode::Show;
    // Declared before the windows so that it is destroyed after them: closing a window needs GLFW
    // still running.
    Glfw system;
    if (!system.started()) {
        moriv::log::error(SAVER_LOG, "the window system could not be started");
        return 1;
    }
    auto opened = NativeWindow::open(WindowShape{WIDTH, HEIGHT, 0, 0, {}, {}, true},
                                     std::string(moriv::APP_NAME));
    if (!opened) {
        moriv::log::error(SAVER_LOG, opened.error());
        return 1;
    }
    std::unique_ptr<NativeWindow> main = std::move(*opened);
    GLFWwindow* window = main->handle();
    GLFWmonitor* own = glfwGetPrimaryMonitor();
    // Without a primary monitor the window keeps its ordinary size and visible pointer, but input
    // still ends it in `Show` mode.
    if (show && own != nullptr) {
        if (const GLFWvidmode* m = glfwGetVideoMode(own))
            glfwSetWindowMonitor(window, own, 0, 0, m->width, m->height, m->refreshRate);
        glfwSetInputMode(window, GLFW_CURSOR, GLFW_CURSOR_HIDDEN);
    }
    float xscale = 1;
    float yscale = 1;
    glfwGetWindowContentScale(window, &xscale, &yscale);
    // The text size is rounded to whole pixels: a scale of 1.5 gives round(25.5) = 26. The covers
    // opened later share this atlas.
    fonts::install(ImGui::GetIO(), i18n::current_langid(), std::round(17.0F * xscale));
    access::configure_from_environment();

    // Shared with the poller, which is left to end with the process: a fetch under way when
    // the window closes is not waited for.
    auto slot = std::make_shared<screensaver::SnapshotSlot>();
    screensaver::ScreensaverApp app;
    app.source = [slot]() {
        return slot->latest();
    };
    app.exit_on_input = show;
    app.cover_other_monitors = show;
    std::vector<Cover> covers;
    if (show)
        covers = cover_monitors(*main, own, app);

    auto waker = std::make_shared<Waker>();
    std::stop_source stop_poller;
    // The thread may outlive this function, so it captures the slot, the waker and the stop token
    // by value; the inner callback refers only to those copies.
    std::thread([slot, waker, stop = stop_poller.get_token()]() {
        screensaver::poll_feed(stop, *slot, screensaver::feed_port(), [&]() { waker->wake(); });
    }).detach();
    moriv::log::info(
        SAVER_LOG, show ? "the screensaver runs full screen" : "the screensaver runs in a window");

    int modifiers = 0;
    bool focused = glfwGetWindowAttrib(window, GLFW_FOCUSED) == GLFW_TRUE;
    // Focus held before the loop starts would never appear as a change below, so it is marked as
    // seen here.
    if (focused)
        app.focus_seen = true;
    bool running = true;
    while (running && !glfwWindowShouldClose(window)) {
        // The poller wakes the loop after every fetch; the frame repaints each second anyway.
        glfwWaitEventsTimeout(1.0);
        main->make_current();
        ImGui_ImplOpenGL3_NewFrame();
        main->new_frame();
        access::begin_frame();
        // Holds a value only in a frame where the focus changed: losing it gives false once, then
        // nothing until it changes again.
        std::optional<bool> focus;
        if (const bool now = glfwGetWindowAttrib(window, GLFW_FOCUSED) == GLFW_TRUE;
            now != focused) {
            focus = now;
            focused = now;
        }
        const screensaver::FrameInput input =
            screensaver::frame_input(ImGui::GetIO(), modifiers, focus);
        filling("screensaver", [&](ImVec2 min, ImVec2 max) {
            // Only the flag is cleared, because the toolkit frame already begun must still be
            // ended and rendered.
            if (screensaver::draw(app, min, max, input))
                running = false;
        });
        render(*main);
        // The record goes out once its frame is on the screen.
        access::end_frame();
        // Delivers the input held back while this frame was laid out, so it must follow the frame
        // and not precede it.
        main->frame_drawn();
        for (Cover& c : covers) {
            c.window->make_current();
            ImGui_ImplOpenGL3_NewFrame();
            c.window->new_frame();
            // Covers pass no focus change; only the main window's focus is followed.
            const screensaver::FrameInput in =
                screensaver::frame_input(ImGui::GetIO(), c.modifiers, std::nullopt);
            if (screensaver::ends_on(c.input_state, in))
                running = false;
            filling("screen", [](ImVec2 min, ImVec2 max) {
                ImGui::GetWindowDrawList()->AddRectFilled(min, max, IM_COL32(0, 0, 0, 255));
            });
            render(*c.window);
            c.window->frame_drawn();
        }
    }
    // The order matters: the poller is asked to stop, then its wake-up is disabled, and only then
    // do windows close. A fetch finishing later finds `alive` false and leaves GLFW alone.
    stop_poller.request_stop();
    waker->stop();
    covers.clear();
    return 0;
}

}  // namespace moriv::app::window
