// A record that takes long to read: the board says what is opening, and quitting meanwhile
// does not wait for it.
#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "moriv/base/atomic_file.h"

#include "e2e/support.h"

namespace {

using namespace moriv_e2e;
using namespace std::chrono_literals;

bool dump_has(const fs::path& dump, const std::string& text, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (read_text(dump).find(text) != std::string::npos)
            return true;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

TEST_F(WindowE2e, QuittingDuringALoadEndsAtOnceAndTheBoardSaysWhatIsOpening) {
    const fs::path record = dir_ / "records" / "slow.sgf";
    ASSERT_TRUE(moriv::files::write_atomic(record, "(;GM[1]FF[4]SZ[19]PB[Slow];B[pd];W[dp])"));
    const fs::path log = dir_ / "out.log";
    const fs::path dump = dir_ / "access.json";
    setenv("MORIV_ACCESS_DUMP", dump.c_str(), 1);
    // The load waits a minute before it reads: long after the quit below.
    setenv("MORIV_LOAD_DELAY_MS", "60000", 1);
    Program prog({"--data-dir", (dir_ / "data").string(), record.string()}, log);
    unsetenv("MORIV_LOAD_DELAY_MS");
    unsetenv("MORIV_ACCESS_DUMP");
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(log_has(log, "first frame"));
    EXPECT_TRUE(dump_has(dump, "Opening slow.sgf…", 20s)) << read_text(dump);
    screenshot("record_loading");
    const auto asked = std::chrono::steady_clock::now();
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 10s);
    // The abandoned load wrote nothing.
    EXPECT_EQ(read_text(record), "(;GM[1]FF[4]SZ[19]PB[Slow];B[pd];W[dp])");
}

}  // namespace
