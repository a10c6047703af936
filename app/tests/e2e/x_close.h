#pragma once
// Asking a window to close as a desktop's window manager does. Defined beside the tests of
// windows of their own (own_windows_e2e_test.cpp), the one file that includes Xlib, whose
// macros and names (None, Bool, Screen…) must not meet the other tests' headers.
#include <string>

namespace moriv_e2e {

// Sends the window WM_DELETE_WINDOW, as a window manager's close button does.
void ask_to_close(const std::string& window);

}  // namespace moriv_e2e
