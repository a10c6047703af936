#pragma once
// Asking a window to close as a desktop's window manager does, and reading and resetting the
// keyboard focus as the virtual display keeps it. Defined beside the tests of
// windows of their own (own_windows_e2e_test.cpp), the one file that includes Xlib, whose
// macros and names (None, Bool, Screen…) must not meet the other tests' headers.
#include <string>

namespace moriv_e2e {

// Sends the window WM_DELETE_WINDOW, as a window manager's close button does.
void ask_to_close(const std::string& window);

// The window that has the keyboard focus ("" for none, the root or pointer-root focus).
std::string focused_window();

// Gives the keyboard back to the window under the pointer, as the virtual display starts:
// a focus set by hand stays where it was put, and later programs would not get their keys.
void focus_follows_pointer();

}  // namespace moriv_e2e
