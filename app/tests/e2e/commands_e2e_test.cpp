// Commands on the real window: a branch cut and pasted back through the window system's
// clipboard, and full screen and back.
#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

// Saves with the shortcut and waits for the file to change from `before`.
std::string save_and_read(const std::string& win,
                          const fs::path& record,
                          const std::string& before) {
    keys(win, "ctrl+s");
    for (int i = 0; i < 100; ++i) {
        const std::string now = read_text(record);
        if (now != before)
            return now;
        std::this_thread::sleep_for(100ms);
    }
    return read_text(record);
}

TEST_F(WindowE2e, ABranchCutAndPastedBackGoesThroughTheClipboard) {
    const fs::path record = dir_ / "records" / "branches.sgf";
    fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / "branches.sgf", record);
    const std::string original = read_text(record);
    const fs::path log = dir_ / "out.log";
    Program prog({"--data-dir", (dir_ / "data").string(), record.string()}, log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(log_has(log, "first frame"));
    // The window takes the record's name once it has loaded; an edit marks the name, and the
    // save's result, which reaches the window after the file is written, clears the mark.
    const std::string clean = "branches.sgf — Moriv.AI";
    const std::string edited = "*" + clean;
    ASSERT_EQ(wait_window_name(win, clean), clean);
    // The record opens at the end of its main line, B[jp]: cut it.
    keys(win, "ctrl+x");
    ASSERT_EQ(wait_window_name(win, edited), edited);
    const std::string cut = save_and_read(win, record, original);
    EXPECT_EQ(cut.find("B[jp]"), std::string::npos) << cut;
    ASSERT_EQ(wait_window_name(win, clean), clean);
    // Paste it back as a variation of the move it hung from.
    keys(win, "ctrl+v");
    ASSERT_EQ(wait_window_name(win, edited), edited);
    const std::string pasted = save_and_read(win, record, cut);
    EXPECT_NE(pasted.find("B[jp]"), std::string::npos) << pasted;
    EXPECT_EQ(tree_shape(pasted), tree_shape(original));
    // Quit once the save's result has reached the window.
    EXPECT_EQ(wait_window_name(win, clean), clean);
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
}

TEST_F(WindowE2e, FullScreenFillsTheScreenAndGivesTheWindowBack) {
    const fs::path log = dir_ / "out.log";
    Program prog({"--data-dir", (dir_ / "data").string()}, log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(log_has(log, "first frame"));
    // The size the first frame gave the window has reached the window system.
    next_frame(win, 700ms);
    const auto size_of = [&]() {
        const std::string g = sh("xdotool getwindowgeometry " + win);
        const auto at = g.find("Geometry: ");
        return at == std::string::npos ? std::string() : g.substr(at + 10);
    };
    const std::string before = size_of();
    keys(win, "F11");
    std::string full;
    for (int i = 0; i < 300 && (full = size_of()) == before; ++i)
        std::this_thread::sleep_for(100ms);
    EXPECT_EQ(full, "1280x1024");
    keys(win, "F11");
    std::string back;
    for (int i = 0; i < 300 && (back = size_of()) != before; ++i)
        std::this_thread::sleep_for(100ms);
    EXPECT_EQ(back, before);
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
}

}  // namespace
