#include "platform/opener.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <unistd.h>

#include "support/poll.h"
#include "support/scoped_variable.h"

namespace moriv::app::platform {
namespace {

namespace fs = std::filesystem;

// Where a fork of this process writes a byte before anything else runs in the child (-1: write
// nowhere). A fork handler takes no argument, so it finds its descriptor here.
std::atomic<int> fork_witness{-1};

void note_fork_in_child() {
    const int fd = fork_witness.load();
    if (fd >= 0)
        (void)!::write(fd, "f", 1);
}

// A folder of the test's own holding a recording "xdg-open": it writes its process id, the
// count of its arguments and each argument on a line, into "opened.txt" beside its folder
// (written whole, then renamed, so a reader never meets half of it).
class DesktopOpener : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("moriv-opener-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "bin");
        fs::create_directories(dir_ / "empty");
        std::ofstream(dir_ / "bin" / "xdg-open")
            << "#!/bin/sh\nd=$(dirname \"$0\")/..\n"
               "printf '%s\\n' \"$$\" \"$#\" \"$@\" > \"$d/part\"\nmv \"$d/part\" "
               "\"$d/opened.txt\"\n";
        fs::permissions(dir_ / "bin" / "xdg-open", fs::perms::owner_all);
    }

    void TearDown() override { fs::remove_all(dir_); }

    // The recording handler's folder first on the search path, the system's after it (the
    // handler itself runs the system's tools).
    std::string search_path() const {
        const char* system = std::getenv("PATH");
        return (dir_ / "bin").string() + ":" + (system != nullptr ? system : "/usr/bin:/bin");
    }

    // The recorded lines once the handler has written them; none when it never did.
    std::vector<std::string> recorded() const {
        const fs::path record = dir_ / "opened.txt";
        if (!testing::poll_until([&] { return fs::exists(record); }))
            return {};
        std::ifstream in(record);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    fs::path dir_;
    SystemOpener opener_;
};

// Each address reaches the handler as one argument, as it stands: spaces and a shell's special
// characters included. The handler is reaped once it ends (no zombie stays behind).
TEST_F(DesktopOpener, HandsTheAddressToTheHandlerAsItsOneArgumentAndReapsIt) {
    const testing::ScopedVariable path("PATH", search_path().c_str());
    for (const std::string url : {"file:///home/p/a%20b/logs", "file:///tmp/a b;$(false)'`|&",
                                  "https://example.test/?q=1&r=2"}) {
        SCOPED_TRACE(url);
        fs::remove(dir_ / "opened.txt");
        const auto opened = opener_.open(url);
        ASSERT_TRUE(opened) << opened.error();
        const std::vector<std::string> lines = recorded();
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[1], "1");
        EXPECT_EQ(lines[2], url);
        // A zombie keeps its entry in /proc until its parent waits for it.
        const fs::path entry = fs::path("/proc") / lines[0];
        EXPECT_TRUE(testing::poll_until([&] { return !fs::exists(entry); })) << entry;
    }
}

// No handler on the search path, or one that may not run: the system's own text comes back,
// and nothing was started.
TEST_F(DesktopOpener, AHandlerThatCannotStartIsReportedWithTheSystemsText) {
    {
        const testing::ScopedVariable path("PATH", (dir_ / "empty").c_str());
        const auto opened = opener_.open("file:///tmp");
        ASSERT_FALSE(opened);
        EXPECT_EQ(opened.error(), std::strerror(ENOENT));
    }
    // Without an execute bit not even root may run it.
    fs::permissions(dir_ / "bin" / "xdg-open", fs::perms::owner_read | fs::perms::owner_write);
    {
        const testing::ScopedVariable path("PATH", (dir_ / "bin").c_str());
        const auto opened = opener_.open("file:///tmp");
        ASSERT_FALSE(opened);
        EXPECT_EQ(opened.error(), std::strerror(EACCES));
    }
    EXPECT_FALSE(fs::exists(dir_ / "opened.txt"));
}

// The program has many threads: a forked copy of it could find a lock held by a thread that is
// not there to release it, and hang before the exec. The handler is started without such a
// copy, so this program's fork handlers never run on its way.
TEST_F(DesktopOpener, StartsTheHandlerWithoutACopyOfThisProgram) {
    static const int registered = ::pthread_atfork(nullptr, nullptr, note_fork_in_child);
    ASSERT_EQ(registered, 0);
    int witness[2];
    ASSERT_EQ(::pipe2(witness, O_CLOEXEC | O_NONBLOCK), 0);
    fork_witness = witness[1];
    const testing::ScopedVariable path("PATH", search_path().c_str());
    const auto opened = opener_.open("file:///tmp");
    const std::vector<std::string> lines = opened ? recorded() : std::vector<std::string>{};
    fork_witness = -1;
    ::close(witness[1]);
    ASSERT_TRUE(opened) << opened.error();
    EXPECT_EQ(lines.size(), 3u);
    char byte = 0;
    EXPECT_EQ(::read(witness[0], &byte, 1), 0) << "a fork handler ran";
    ::close(witness[0]);
}

}  // namespace
}  // namespace moriv::app::platform
