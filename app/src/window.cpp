/*
 * Opens the window, sets up the toolkit on it and runs the frame loop until the application or the
 * user closes it. Each turn takes events, hands the collected key presses to frame::update in a
 * FrameIo, acts on what it wrote there and draws. The key callback and the loop share one list of
 * presses through pending_presses, which points at a local of run_window and is therefore cleared
 * before that function tears down. Shutdown runs in the reverse order of setup.
 */
#include "window.h"

#include <cmath>

#include <GLFW/glfw3.h>
#include <backends/imgui_impl_glfw.h>
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include "moriv/base/log.h"
#include "moriv/base/version.h"

#include "app/frame.h"
#include "i18n/fonts.h"
#include "i18n/i18n.h"

namespace moriv::app::main {
namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::main";

void glfw_error(int code, const char* text) {
    // A null text would be undefined behaviour in the concatenation, so it becomes an empty one.
    moriv::log::error(LOG_TARGET, "GLFW error " + std::to_string(code) + ": " + (text ? text : ""));
}

// Key presses between two frames, collected by the key callback on the UI thread.
std::vector<KeyPress>* pending_presses = nullptr;

void on_key(GLFWwindow* window, int key, int scancode, int action, int mods) {
    // Setting this callback replaces the one the toolkit's backend installed, so the event has to
    // be passed on or the toolkit would see no keys. Repeats are collected like presses; releases
    // are not.
    ImGui_ImplGlfw_KeyCallback(window, key, scancode, action, mods);
    if (pending_presses != nullptr && (action == GLFW_PRESS || action == GLFW_REPEAT)) {
        pending_presses->push_back(
            KeyPress{key, (mods & GLFW_MOD_CONTROL) != 0, (mods & GLFW_MOD_ALT) != 0,
                     (mods & GLFW_MOD_SHIFT) != 0, (mods & GLFW_MOD_SUPER) != 0});
    }
}

int size_at_least(float saved, int minimum) {
    // Rounding infinity or a non-number has no defined result, so these take the minimum first.
    // With a minimum of 640, 812.6 gives 813 and 300 gives 640.
    if (!std::isfinite(saved))
        return minimum;
    return std::max(minimum, static_cast<int>(std::lround(saved)));
}

}  // namespace

std::pair<int, int> initial_size(const settings::UiSection& ui) {
    return {size_at_least(ui.window_width, 640), size_at_least(ui.window_height, 480)};
}

Result<void, std::string> run_window(startup::StartupOptions options) {
    // Set before glfwInit, which GLFW allows, so that a failure to start is logged as well.
    glfwSetErrorCallback(glfw_error);
    if (glfwInit() == GLFW_FALSE)
        return fail(std::string("the window system could not be started"));
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    const auto [width, height] = initial_size(options.settings.ui);
    const std::string name(moriv::APP_NAME);
    GLFWwindow* window = glfwCreateWindow(width, height, name.c_str(), nullptr, nullptr);
    if (window == nullptr) {
        glfwTerminate();
        return fail(std::string("no graphics adapter can draw to the window"));
    }
    glfwSetWindowSizeLimits(window, 640, 480, GLFW_DONT_CARE, GLFW_DONT_CARE);
    glfwMakeContextCurrent(window);
    glfwSwapInterval(1);

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // the application keeps its own settings file
    ImGui::StyleColorsDark();
    // `true` lets the backend install its own callbacks, so on_key must be set after this call or
    // it would be replaced.
    ImGui_ImplGlfw_InitForOpenGL(window, true);
    ImGui_ImplOpenGL3_Init("#version 330 core");
    std::vector<KeyPress> presses;
    pending_presses = &presses;
    glfwSetKeyCallback(window, on_key);

    // The locale comes before the fonts, which are installed for the current language.
    startup::setup_locale(options);
    float xscale = 1;
    float yscale = 1;
    glfwGetWindowContentScale(window, &xscale, &yscale);
    // The font size is rounded to whole pixels: at a content scale of 1.25, 21.25 becomes 21.
    fonts::install(io, i18n::current_langid(), std::round(17.0F * xscale));

    // The callback posts an empty event, which ends the wait in the loop below; GLFW lets any
    // thread do this.
    auto built = startup::build_app(std::move(options), []() { glfwPostEmptyEvent(); });
    if (!built) {
        moriv::log::error(LOG_TARGET, "failed to start the background runtime: " + built.error());
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplGlfw_Shutdown();
        ImGui::DestroyContext();
        glfwDestroyWindow(window);
        glfwTerminate();
        return fail("failed to start the background runtime: " + built.error());
    }
    std::unique_ptr<App> app = std::move(*built);

    std::string title = name;
    bool running = true;
    int quiet_frames = 0;
    while (running) {
        // A few frames run back to back after any input so the toolkit settles its layout;
        // otherwise the loop sleeps until an event or a posted result wakes it.
        if (quiet_frames > 2) {
            glfwWaitEventsTimeout(0.5);
        } else {
            glfwPollEvents();
        }
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplGlfw_NewFrame();
        ImGui::NewFrame();

        FrameIo frame_io;
        // Takes the presses gathered since the last frame and leaves the new FrameIo's list for
        // the callback to fill.
        frame_io.key_presses.swap(presses);
        frame_io.os_close_requested = glfwWindowShouldClose(window) == GLFW_TRUE;
        int w = 0;
        int h = 0;
        glfwGetWindowSize(window, &w, &h);
        frame_io.window_size = ImVec2(static_cast<float>(w), static_cast<float>(h));
        frame::update(*app, frame_io);
        // GLFW keeps the close flag set until it is cleared, so a refused close would otherwise be
        // asked again each frame.
        if (frame_io.cancel_close)
            glfwSetWindowShouldClose(window, GLFW_FALSE);
        if (frame_io.title != title && !frame_io.title.empty()) {
            title = frame_io.title;
            glfwSetWindowTitle(window, title.c_str());
        }

        ImGui::Render();
        int fb_w = 0;
        int fb_h = 0;
        // The framebuffer is measured in pixels, which on a scaled display can differ from the
        // window size given to the update.
        glfwGetFramebufferSize(window, &fb_w, &fb_h);
        glViewport(0, 0, fb_w, fb_h);
        glClearColor(8.0F / 255, 8.0F / 255, 8.0F / 255, 180.0F / 255);
        glClear(GL_COLOR_BUFFER_BIT);
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
        glfwSwapBuffers(window);

        const bool input = !frame_io.key_presses.empty() || frame_io.repaint ||
                           ImGui::IsAnyMouseDown() || ImGui::GetIO().MouseDelta.x != 0 ||
                           ImGui::GetIO().MouseDelta.y != 0;
        // After a frame with input the count goes 1, 2, 3, and the loop sleeps from the turn that
        // finds 3.
        quiet_frames = input ? 0 : quiet_frames + 1;
        // A key held down counts as activity even in a frame without a new press.
        for (int k = 0; k < 512 && !input; ++k) {
            if (ImGui::GetIO().KeysDown[k]) {
                quiet_frames = 0;
                break;
            }
        }
        // The application's own close_window ends the loop even if cancel_close is set; the flag
        // holds back only the system's request.
        if (frame_io.close_window || (frame_io.os_close_requested && !frame_io.cancel_close)) {
            running = false;
        }
    }

    // No key event may reach the list of presses from here on. The exit hook still needs the App,
    // and the App is destroyed while the toolkit and GL contexts exist.
    pending_presses = nullptr;
    glfwSetKeyCallback(window, nullptr);
    startup::on_exit(*app);
    app.reset();
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplGlfw_Shutdown();
    ImGui::DestroyContext();
    glfwDestroyWindow(window);
    glfwTerminate();
    return {};
}

}  // namespace moriv::app::main
