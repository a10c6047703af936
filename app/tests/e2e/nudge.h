#pragma once
// Waking a program under test that sleeps in its wait for events, with an X event that is no
// input: the frame loop runs one frame no input asked for, as at its idle beat, only sooner.
// Defined in nudge_e2e_test.cpp, which includes Xlib (whose macros must not meet the other
// tests' headers).
//
// Thread contract: any thread; the calls share one display connection under a lock.
#include <string>

namespace moriv_e2e {

// Sends the window an event of a type of the tests' own, which the toolkit reads and drops:
// its program's wait for events ends. A window that is gone, a display that does not open or
// an id that is not a number change nothing.
void nudge(const std::string& window);

}  // namespace moriv_e2e
