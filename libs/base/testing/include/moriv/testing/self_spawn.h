#pragma once
// A test that needs a child process starts its own program afresh rather than forking: a fork
// of a many-threaded test process copies the page tables of all the earlier tests left in its
// heap, and can inherit a lock another thread holds (the sanitizer's allocator among them). The
// fresh process is small, has one thread, and runs only the test that started it, which tells
// it apart by a variable of its environment.
//
// Thread contract: call from the test's own thread (it reads the test's name from gtest).
#include <string>
#include <vector>

#include <sys/types.h>

namespace moriv::fixtures {

// Starts /proc/self/exe running the current test alone, with `name=value` added to its
// environment, `descriptors` given to it as 3, 4, … in their order, and its standard output sent
// to /dev/null. Answers the child's process id, or -1 when it could not be started.
pid_t spawn_current_test(const std::string& name,
                         const std::string& value,
                         const std::vector<int>& descriptors);

}  // namespace moriv::fixtures
