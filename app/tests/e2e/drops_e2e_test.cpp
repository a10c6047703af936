// Files dropped on the real program's window on the virtual display, by a drag-and-drop source
// of the test's own: with the browser open, two dropped records open the first, close the
// browser and warn of the other; over an edit, a dropped record asks before it replaces it.
#include "e2e/support.h"
// Last: the X headers define names such as None, Status and Screen.
#include "e2e/xdnd_source.h"

namespace {
using namespace moriv_e2e;

TEST_F(WindowE2e, DroppedRecordsCloseTheBrowserOpenTheFirstAndAskBeforeReplacingEdits) {
    const fs::path games = dir_ / "games";
    fs::create_directories(games);
    const fs::path first = games / "first game.sgf";
    const fs::path second = games / "second.sgf";
    ASSERT_TRUE(moriv::files::write_atomic(first, "(;GM[1]FF[4]SZ[9];B[ee];W[cc])"));
    ASSERT_TRUE(moriv::files::write_atomic(second, "(;GM[1]FF[4]SZ[9];B[ee];W[cc];B[gc])"));
    const fs::path record = games / "start.sgf";
    ASSERT_TRUE(moriv::files::write_atomic(record, "(;GM[1]FF[4]SZ[9])"));
    const fs::path log = dir_ / "out.log";
    const fs::path dump = dir_ / "access.json";
    DumpingProgram prog(dump, {"--data-dir", (dir_ / "data").string(), record.string()}, log);
    ASSERT_TRUE(log_has(log, "first frame")) << read_text(log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());

    // With the browser open, two records dropped: the first opens, the browser closes, and
    // the other is named in a warning.
    keys(win, "ctrl+o");
    ASSERT_TRUE(dump_node(dump, "window", "Open a Game", 10s)) << read_text(log);
    ASSERT_TRUE(drop_files(win, {first, second})) << read_text(log);
    ASSERT_TRUE(dump_shows(dump, "board", "Board", "9×9 board, move 2")) << read_text(log);
    EXPECT_TRUE(log_has(log, "Opened first game.sgf; the other file dropped was not opened", 5s))
        << read_text(log);
    EXPECT_FALSE(dump_node(dump, "window", "Open a Game", 1s));

    // An edit, then a drop: the replace question comes first.
    const auto board = dump_node(dump, "board", "Board");
    ASSERT_TRUE(board);
    const auto& b = (*board)["bounds"];
    // A quarter of the board's side from its middle: an empty point.
    const float side = std::min(b[2].get<float>(), b[3].get<float>());
    sh("xdotool mousemove --window " + win + " " +
       std::to_string(std::lround(b[0].get<float>() + b[2].get<float>() / 2 + side / 4)) + " " +
       std::to_string(std::lround(b[1].get<float>() + b[3].get<float>() / 2 + side / 4)));
    settle(win, POINTER_FRAMES, 200ms);
    sh("xdotool click --window " + win + " 1");
    ASSERT_TRUE(dump_shows(dump, "board", "Board", "9×9 board, move 3")) << read_text(log);
    ASSERT_TRUE(drop_files(win, {second})) << read_text(log);
    ASSERT_TRUE(dump_node(dump, "window", "Replace this game?", 10s)) << read_text(log);
    EXPECT_TRUE(dump_shows(dump, "board", "Board", "9×9 board, move 3", 1s));
    keys(win, "Escape");
    EXPECT_TRUE(log_has(log, "Open canceled; the game is unchanged", 5s)) << read_text(log);
    kill(prog.pid(), SIGTERM);
    prog.wait(10s);
}

}  // namespace
