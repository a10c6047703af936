#pragma once
// Test hooks that shorten or lengthen a wait: an environment variable holding a number of
// milliseconds.
//
// Thread contract: reads the environment; call it where nothing sets variables concurrently
// (start-up or the UI thread).
#include <chrono>

namespace moriv::app {

// The variable `name` read as a whole number of milliseconds, at most `cap`; `fallback` when
// it is unset or empty, and, with a warning in the log, when it is not such a number.
std::chrono::milliseconds milliseconds_from_environment(const char* name,
                                                        std::chrono::milliseconds fallback,
                                                        std::chrono::milliseconds cap);

}  // namespace moriv::app
