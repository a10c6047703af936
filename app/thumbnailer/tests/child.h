#pragma once
// Running the real moriv-thumbnailer as a file manager does: a child process with its own
// arguments and environment, watched with a deadline that only catches a hang (the program
// normally ends in a small fraction of it).
//
// Thread contract: call from the test's own thread.
#include <string>
#include <vector>

namespace moriv::thumbnailer::testing {

struct ChildResult {
    bool hung = false;   // killed at the deadline
    int exit_code = -1;  // -1 when it died of a signal
    std::string err;     // what it wrote to stderr
};

// Runs `argv` (argv[0] the program's path) with `env` added to the test's environment, and
// waits for it to end, at most `deadline_ms` milliseconds. The deadline only tells a hang from
// an answer: a sanitized program on a busy two-core machine can take a few seconds to start,
// while a hang (a read that never returns) lasts for ever.
ChildResult run_child(const std::vector<std::string>& argv,
                      const std::vector<std::string>& env = {},
                      int deadline_ms = 10000);

// A fresh empty folder under the test's TMPDIR, removed with everything in it on destruction.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// A record of the thumbnail library's test data.
std::string data_file(const std::string& name);

// The whole of a file, empty when it cannot be read.
std::string slurp(const std::string& path);
void write_file(const std::string& path, const std::string& bytes);

}  // namespace moriv::thumbnailer::testing
