#pragma once
// Asking a window to close as a desktop's window manager does. Include it after every other
// header: Xlib's macros (None, Bool, Status…) must not reach them.
#include <string>

#include <X11/Xlib.h>
#include <gtest/gtest.h>

namespace moriv_e2e {

// Sends the window WM_DELETE_WINDOW, as a window manager's close button does.
inline void ask_to_close(const std::string& window) {
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = std::stoul(window);
    e.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", 0);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", 0));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, e.xclient.window, 0, NoEventMask, &e);
    XFlush(display);
    XCloseDisplay(display);
}

}  // namespace moriv_e2e
