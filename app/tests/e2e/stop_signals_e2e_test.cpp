// The real program asked to end by a signal: with a settings file that lists thousands of
// pop-out windows it opens the main window and a few dozen of them with one warning, and a
// SIGTERM, whenever it comes, ends it as a Quit does (settings written, exit status 0).
#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

// A settings file with `count` pop-out windows, each a board area.
void write_popouts(const fs::path& settings, int count) {
    nlohmann::json windows = nlohmann::json::array();
    for (int i = 1; i <= count; ++i) {
        windows.push_back(
            {{"key", i}, {"layout", {{"editor", "board"}}}, {"width", 240.0}, {"height", 180.0}});
    }
    fs::create_directories(settings.parent_path());
    std::ofstream(settings) << nlohmann::json{{"ui", {{"windows", windows}}}}.dump() << "\n";
}

// One window id a line; `sh` drops the last line's end, so the lines are the line ends and one.
std::size_t visible_windows(pid_t pid) {
    const std::string out =
        sh("xdotool search --onlyvisible --pid " + std::to_string(pid) + " 2>/dev/null");
    if (out.empty())
        return 0;
    return static_cast<std::size_t>(std::count(out.begin(), out.end(), '\n')) + 1;
}

TEST_F(WindowE2e, FiveThousandStoredPopoutsOpenAtMostTheCapAndSigtermQuitsCleanly) {
    const fs::path data = dir_ / "data";
    const fs::path settings = data / "settings.json";
    write_popouts(settings, 5000);
    const fs::path log = dir_ / "out.log";
    Program prog({"--data-dir", data.string()}, log);
    ASSERT_FALSE(window_of(prog.pid()).empty()) << read_text(log);
    ASSERT_TRUE(log_has(log, "first frame", 60s)) << read_text(log);
    EXPECT_EQ(log_count(log, "stored popouts dropped"), 1u) << read_text(log);
    EXPECT_EQ(log_count(log, "4968 stored popouts dropped: at most 32 are restored"), 1u);
    // The restored windows come up one by one, a frame each: wait until the main window and
    // the cap's worth of pop-outs stand. None come after them: the rest were dropped before
    // the first frame (the settings written at the end say so).
    const auto end = std::chrono::steady_clock::now() + 180s;
    std::size_t shown = 0;
    while (std::chrono::steady_clock::now() < end && (shown = visible_windows(prog.pid())) < 33)
        std::this_thread::sleep_for(200ms);
    EXPECT_EQ(shown, 33u) << "the main window and 32 pop-outs";
    screenshot("popouts_capped");

    ::kill(prog.pid(), SIGTERM);
    EXPECT_EQ(prog.wait(60s), 0) << read_text(log);
    EXPECT_TRUE(log_has(log, "quitting on SIGTERM", 1s)) << read_text(log);
    // The settings were written at the exit, with only the windows that opened.
    const auto saved = nlohmann::json::parse(read_text(settings), nullptr, false);
    ASSERT_TRUE(saved.is_object()) << read_text(settings);
    ASSERT_TRUE(saved["ui"]["windows"].is_array());
    EXPECT_EQ(saved["ui"]["windows"].size(), 32u);
    EXPECT_EQ(saved["ui"]["windows"][0]["key"], 1);
}

// SIGTERM and SIGINT sent at once after the launch, before the window has drawn: the program
// still ends through its own exit and answers 0, and its settings file stays whole.
TEST_F(WindowE2e, AStopSignalAtTheStartEndsTheProgramCleanly) {
    for (const int signo : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signo);
        const fs::path data = dir_ / ("data-" + std::to_string(signo));
        const fs::path settings = data / "settings.json";
        write_popouts(settings, 100);
        const fs::path log = dir_ / ("out-" + std::to_string(signo) + ".log");
        Program prog({"--data-dir", data.string()}, log, "debug");
        // Once the handlers are in (this line is logged after them), the signal may land
        // anywhere in the start.
        ASSERT_TRUE(log_has(log, "startup arguments parsed", 30s)) << read_text(log);
        ::kill(prog.pid(), signo);
        EXPECT_EQ(prog.wait(60s), 0) << read_text(log);
        EXPECT_EQ(log_count(log, signo == SIGINT ? "quitting on SIGINT" : "quitting on SIGTERM"),
                  1u)
            << read_text(log);
        // Whole whether or not the exit had a change to write: the windows as stored, or
        // only those that were restored.
        const auto saved = nlohmann::json::parse(read_text(settings), nullptr, false);
        ASSERT_TRUE(saved.is_object()) << read_text(settings);
        const std::size_t kept = saved["ui"]["windows"].size();
        EXPECT_TRUE(kept == 100u || kept == 32u) << kept;
    }
}

// The board's node once its value says it shows move `n`.
std::optional<nlohmann::json> board_at_move(const fs::path& dump, int n) {
    const std::string wanted = "9×9 board, move " + std::to_string(n);
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < end) {
        for (const auto& node : dump_nodes(dump)) {
            if (node.value("role", "") == "board" && node.value("value", "") == wanted)
                return node;
        }
        std::this_thread::sleep_for(100ms);
    }
    return std::nullopt;
}

// A move played, then Ctrl+Q, whose question about the unsaved game stays open: SIGTERM
// still ends the program with 0, and as nobody answered, the game is kept as a recovery copy
// (written at once, not a minute later) that the next start offers.
TEST_F(WindowE2e, SigtermWhileTheQuitQuestionIsOpenKeepsTheUnsavedGameForTheNextStart) {
    const fs::path record = dir_ / "records" / "game.sgf";
    ASSERT_TRUE(moriv::files::write_atomic(record, "(;GM[1]FF[4]SZ[9])"));
    const fs::path data = dir_ / "data";
    const fs::path dump = dir_ / "access.json";
    const fs::path log = dir_ / "out.log";
    DumpingProgram prog(dump, {"--data-dir", data.string(), record.string()}, log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(log_has(log, "first frame")) << read_text(log);
    const auto board = board_at_move(dump, 0);
    ASSERT_TRUE(board) << read_text(dump);
    const auto& b = (*board)["bounds"];
    const float cell = b[2].get<float>() / 8.0F;
    const int x = static_cast<int>(b[0].get<float>() + 2 * cell);
    const int y = static_cast<int>(b[1].get<float>() + 2 * cell);
    sh("xdotool mousemove --window " + win + " " + std::to_string(x) + " " + std::to_string(y));
    sh("xdotool click --window " + win + " 1");
    ASSERT_TRUE(board_at_move(dump, 1)) << read_text(log);
    keys(win, "ctrl+q");
    ASSERT_TRUE(dump_node(dump, "window", "Unsaved changes")) << read_text(dump);

    ::kill(prog.pid(), SIGTERM);
    EXPECT_EQ(prog.wait(60s), 0) << read_text(log);
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(data / "recovery"))
        left.push_back(e.path().extension().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{".json", ".sgf"}));

    const fs::path next_log = dir_ / "next.log";
    Program next({"--data-dir", data.string()}, next_log);
    EXPECT_TRUE(log_has(next_log, "1 recovery copies to offer")) << read_text(next_log);
}

}  // namespace
