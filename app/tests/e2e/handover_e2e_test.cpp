// One running copy per data folder: a second launch with a record hands it to the running copy
// and ends with success; after the running copy was killed the next launch listens itself; a
// launch with another data folder runs beside it.
#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

TEST_F(WindowE2e, ASecondLaunchHandsItsRecordToTheRunningCopy) {
    const fs::path data = dir_ / "data";
    const fs::path first_record = dir_ / "records" / "first.sgf";
    ASSERT_TRUE(moriv::files::write_atomic(first_record, "(;GM[1]FF[4]SZ[9])"));
    const fs::path elsewhere = dir_ / "elsewhere";
    fs::create_directories(elsewhere);
    ASSERT_TRUE(moriv::files::write_atomic(elsewhere / "rel.sgf", "(;GM[1]FF[4]SZ[9];B[cc])"));

    {
        Program a({"--data-dir", data.string(), first_record.string()}, dir_ / "a.log");
        const std::string win = window_of(a.pid());
        ASSERT_FALSE(win.empty());
        ASSERT_TRUE(log_has(dir_ / "a.log", "first frame"));
        EXPECT_EQ(sh("xdotool getwindowname " + win), "first.sgf — Moriv.AI");

        // A relative path from another folder reaches the running copy as that folder's file.
        EXPECT_EQ(launch_and_wait(elsewhere, {"--data-dir", data.string(), "rel.sgf"}), 0);
        bool renamed = false;
        for (int i = 0; i < 100 && !renamed; ++i) {
            renamed = sh("xdotool getwindowname " + win) == "rel.sgf — Moriv.AI";
            std::this_thread::sleep_for(100ms);
        }
        EXPECT_TRUE(renamed) << sh("xdotool getwindowname " + win);
        EXPECT_EQ(a.wait(100ms), -1) << "the running copy goes on";

        // No argument: it only comes forward, and the launch still ends with success.
        EXPECT_EQ(launch_and_wait(elsewhere, {"--data-dir", data.string()}), 0);

        // Another data folder is another copy: it opens its own window.
        Program b({"--data-dir", (dir_ / "data2").string()}, dir_ / "b.log");
        EXPECT_FALSE(window_of(b.pid()).empty());
        EXPECT_EQ(b.wait(500ms), -1);

        // Killed without its exit hook: its socket stays behind.
        kill(a.pid(), SIGKILL);
        a.wait(5s);
    }
    // The next launch finds nobody behind the old socket and listens itself.
    Program c({"--data-dir", data.string(), first_record.string()}, dir_ / "c.log");
    const std::string win = window_of(c.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(log_has(dir_ / "c.log", "first frame"));
    EXPECT_EQ(launch_and_wait(elsewhere, {"--data-dir", data.string(), "rel.sgf"}), 0);
    bool renamed = false;
    for (int i = 0; i < 100 && !renamed; ++i) {
        renamed = sh("xdotool getwindowname " + win) == "rel.sgf — Moriv.AI";
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_TRUE(renamed);
}

}  // namespace
