// The nudge that ends a sleeping program's wait for events: it reaches the program's window as
// an event that is no input, and a window that is gone or an id that names none harm nothing.
#include <mutex>
#include <string>

#include "e2e/nudge.h"
#include "e2e/support.h"

// Last: Xlib's macros (None, Bool, Status…) must not reach the headers above.
#include <X11/Xlib.h>

namespace moriv_e2e {

namespace {

// A window gone between the test's look and the nudge is no fault of the test's: Xlib's own
// handler would end the process on it.
int ignore_x_error(Display* /*display*/, XErrorEvent* /*error*/) {
    return 0;
}

}  // namespace

void nudge(const std::string& window) {
    static std::mutex lock;
    static Display* display = nullptr;
    static Atom type = 0;
    static bool tried = false;
    const std::scoped_lock held(lock);
    if (!tried) {
        tried = true;
        XSetErrorHandler(ignore_x_error);
        display = XOpenDisplay(nullptr);
        if (display != nullptr)
            type = XInternAtom(display, "_MORIV_TEST_NUDGE", 0);
    }
    if (display == nullptr || window.empty() ||
        window.find_first_not_of("0123456789") != std::string::npos)
        return;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = std::stoul(window);
    e.xclient.message_type = type;
    e.xclient.format = 32;
    // No event mask: the event goes to the client that made the window, the program.
    XSendEvent(display, e.xclient.window, 0, NoEventMask, &e);
    XFlush(display);
}

}  // namespace moriv_e2e

namespace {
using namespace moriv_e2e;

// The nudged program runs on as before: the nudges are no input (its record stays unchanged,
// as its title says), the toolkit drops them without a word, and nudges of a window id that
// names nothing or of no number at all leave the test's process running.
TEST_F(WindowE2e, NudgesWakeTheProgramAndChangeNothing) {
    ProgramOnRecord p(dir_, SMALL_RECORD);
    ASSERT_FALSE(p.win.empty());
    const std::string title = wait_window_name(p.win, title_of(p.record));
    ASSERT_EQ(title, title_of(p.record));
    for (int i = 0; i < 5; ++i) {
        nudge(p.win);
        next_frame(p.win, 300ms);
    }
    nudge("4194303");
    nudge("not a window");
    nudge("");
    next_frame(p.win, 300ms);
    EXPECT_EQ(window_name(p.win), title);
    keys(p.win, "ctrl+q");
    EXPECT_EQ(p.prog.wait(20s), 0) << read_text(p.log);
    EXPECT_EQ(read_text(p.log).find("GLFW error"), std::string::npos) << read_text(p.log);
}

}  // namespace
