#pragma once
// Full screen and back for one GLFW window: the main window's and each OS window of its own.
//
// Thread contract: UI thread only (GLFW's window calls).
#include <algorithm>

#include <GLFW/glfw3.h>

namespace moriv::app::window {

// Full screen and back: the window's place and size before are kept to return to.
class FullScreen {
public:
    void toggle(GLFWwindow* window) {
        if (glfwGetWindowMonitor(window) != nullptr) {
            glfwSetWindowMonitor(window, nullptr, x_, y_, std::max(w_, 320), std::max(h_, 240),
                                 GLFW_DONT_CARE);
            return;
        }
        GLFWmonitor* monitor = monitor_of(window);
        const GLFWvidmode* mode = monitor != nullptr ? glfwGetVideoMode(monitor) : nullptr;
        if (mode == nullptr)
            return;
        glfwGetWindowPos(window, &x_, &y_);
        glfwGetWindowSize(window, &w_, &h_);
        glfwSetWindowMonitor(window, monitor, 0, 0, mode->width, mode->height, mode->refreshRate);
    }

private:
    // The monitor that holds the window's centre, else the primary one.
    static GLFWmonitor* monitor_of(GLFWwindow* window) {
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;
        glfwGetWindowPos(window, &x, &y);
        glfwGetWindowSize(window, &w, &h);
        const int cx = x + w / 2;
        const int cy = y + h / 2;
        int count = 0;
        GLFWmonitor** monitors = glfwGetMonitors(&count);
        for (int i = 0; i < count; ++i) {
            int mx = 0;
            int my = 0;
            glfwGetMonitorPos(monitors[i], &mx, &my);
            const GLFWvidmode* mode = glfwGetVideoMode(monitors[i]);
            if (mode != nullptr && cx >= mx && cx < mx + mode->width && cy >= my &&
                cy < my + mode->height) {
                return monitors[i];
            }
        }
        return glfwGetPrimaryMonitor();
    }

    int x_ = 0;
    int y_ = 0;
    int w_ = 0;
    int h_ = 0;
};

}  // namespace moriv::app::window
