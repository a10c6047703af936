// "Replace this game?" in the real program on the virtual display: an edited game, Ctrl+O and
// another record chosen in the file browser raise the question; Escape keeps the edited game,
// and the second time Replace opens the other record. And the questions as a later launch and
// the Analysis menu raise them: a record handed over by a second copy of the program, with
// Enter saving an untitled game first through the save dialog, and "Discard all analysis?",
// whose Enter keeps the analysis and whose Discard has the engine read the node again.
#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

// A node as find_node finds it (its name holding `text`), once it stands still (see
// steady_node): a click needs the place it keeps.
std::optional<nlohmann::json> find_placed(const fs::path& dump,
                                          const std::string& role,
                                          const std::string& text,
                                          std::chrono::milliseconds limit = 20s) {
    return steady_node([&] { return find_node(dump, role, text, false, 1s); }, limit);
}

void move_to(const std::string& window, float x, float y) {
    sh("xdotool mousemove --window " + window + " " +
       std::to_string(static_cast<int>(std::lround(x))) + " " +
       std::to_string(static_cast<int>(std::lround(y))));
    settle(window, POINTER_FRAMES, 200ms);
}

void click_centre(const std::string& window, const nlohmann::json& node) {
    const auto& b = node["bounds"];
    move_to(window, b[0].get<float>() + b[2].get<float>() / 2,
            b[1].get<float>() + b[3].get<float>() / 2);
    sh("xdotool click --window " + window + " 1");
    settle(window, INPUT_FRAMES, 300ms);
}

// A move on the 9×9 board at its top-left point.
void play_a_move(const std::string& window, const nlohmann::json& board) {
    const auto& b = board["bounds"];
    const float cell = b[2].get<float>() / 8.0F;
    move_to(window, b[0].get<float>() + 2 * cell, b[1].get<float>() + 2 * cell);
    sh("xdotool click --window " + window + " 1");
    settle(window, INPUT_FRAMES, 300ms);
}

// The browser's Open button once it can be pressed.
std::optional<nlohmann::json> open_button(const fs::path& dump) {
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < end) {
        const auto j = nlohmann::json::parse(read_text(dump), nullptr, false);
        if (!j.is_discarded() && j.contains("nodes")) {
            for (const auto& n : j["nodes"]) {
                if (n.value("role", "") == "button" && n.value("name", "") == "Open" &&
                    !n.value("disabled", true) && n.contains("bounds"))
                    return n;
            }
        }
        std::this_thread::sleep_for(100ms);
    }
    return std::nullopt;
}

// Ctrl+O, the other record's row, then Open.
void choose_other(const std::string& window, const fs::path& dump, const fs::path& log) {
    keys(window, "ctrl+o");
    const auto row = find_placed(dump, "list_item", "other.sgf");
    ASSERT_TRUE(row && row->contains("bounds")) << read_text(log);
    click_centre(window, *row);
    const auto open = open_button(dump);
    ASSERT_TRUE(open) << read_text(dump);
    click_centre(window, *open);
}

TEST_F(WindowE2e, AnEditedGameAsksBeforeAnotherRecordReplacesIt) {
    const fs::path games = dir_ / "games";
    fs::create_directories(games);
    const fs::path record = games / "start.sgf";
    ASSERT_TRUE(moriv::files::write_atomic(record, "(;GM[1]FF[4]SZ[9])"));
    ASSERT_TRUE(
        moriv::files::write_atomic(games / "other.sgf", "(;GM[1]FF[4]SZ[9];B[ee];W[cc];B[gc])"));
    const fs::path log = dir_ / "out.log";
    const fs::path dump = dir_ / "access.json";
    DumpingProgram prog(dump, {"--data-dir", (dir_ / "data").string(), record.string()}, log);
    ASSERT_TRUE(log_has(log, "first frame")) << read_text(log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    const auto board = find_node(dump, "board", "9×9 board, move 0", true);
    ASSERT_TRUE(board) << read_text(dump);
    play_a_move(win, *board);
    ASSERT_TRUE(find_node(dump, "board", "9×9 board, move 1", true, 10s)) << read_text(log);

    choose_other(win, dump, log);
    ASSERT_TRUE(find_node(dump, "window", "Replace this game?")) << read_text(log);
    EXPECT_TRUE(find_node(dump, "text", "other.sgf replaces the open game with one of 3 moves"));
    drawn(win, 300ms);
    screenshot("replace_question");
    keys(win, "Escape");
    ASSERT_TRUE(log_has(log, "Open canceled; the game is unchanged")) << read_text(log);
    EXPECT_TRUE(find_node(dump, "board", "9×9 board, move 1", true, 5s));
    EXPECT_TRUE(window_gone(dump, "Replace this game?")) << read_text(log);

    choose_other(win, dump, log);
    const auto replace = find_placed(dump, "button", "Replace");
    ASSERT_TRUE(replace && replace->contains("bounds")) << read_text(log);
    click_centre(win, *replace);
    ASSERT_TRUE(find_node(dump, "board", "9×9 board, move 3", true, 10s)) << read_text(log);
    EXPECT_EQ(window_name(win), "other.sgf — Moriv.AI");
    kill(prog.pid(), SIGTERM);
    prog.wait(10s);
}

// How many queries the stand-in engine received.
std::size_t queries(const fs::path& transcript) {
    return transcript_queries(transcript).size();
}

// Waits until the transcript holds more than `than` queries.
bool queries_above(const fs::path& transcript, std::size_t than) {
    const auto end = std::chrono::steady_clock::now() + 30s;
    while (std::chrono::steady_clock::now() < end) {
        if (queries(transcript) > than)
            return true;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

TEST_F(WindowE2e, TheDiscardQuestionAndAHandedOverRecordAskFirstAndDoWhatWasAnswered) {
    const WithoutVariable no_bus("DBUS_SESSION_BUS_ADDRESS");
    const fs::path data = dir_ / "data";
    fs::create_directories(data);
    { std::ofstream(dir_ / "net.bin.gz") << "not a real model"; }
    const fs::path transcript = dir_ / "transcript.txt";
    {
        nlohmann::json j;
        j["engine"]["executable"] = MORIV_STANDIN_PATH;
        j["engine"]["model"] = (dir_ / "net.bin.gz").string();
        j["engine"]["max_visits"] = 30;
        j["engine"]["launch_options"] = {{"standinTimeScale", "0.05"},
                                         {"standinTranscript", transcript.string()}};
        j["keys"]["custom"]["recompute_analysis"] = {"F9"};
        std::ofstream(data / "settings.json") << j.dump();
    }
    const fs::path elsewhere = dir_ / "elsewhere";
    fs::create_directories(elsewhere);
    ASSERT_TRUE(moriv::files::write_atomic(elsewhere / "other.sgf",
                                           "(;GM[1]FF[4]SZ[9];B[ee];W[cc];B[gc])"));
    const fs::path log = dir_ / "out.log";
    const fs::path dump = dir_ / "access.json";
    DumpingProgram prog(dump, {"--data-dir", data.string()}, log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(log_has(log, "first frame")) << read_text(log);
    ASSERT_TRUE(queries_above(transcript, 0)) << read_text(log);

    // Enter keeps the analysis: the engine is not asked again. The first analysis asks about
    // the position and then about its candidates' replies, a burst whose length depends on
    // the machine: the count is taken once it has stood still for a second and a half.
    std::size_t last = queries(transcript);
    for (int still = 0, i = 0; still < 15 && i < 300; ++i) {
        std::this_thread::sleep_for(100ms);
        const std::size_t now = queries(transcript);
        still = now == last ? still + 1 : 0;
        last = now;
    }
    const std::size_t asked = queries(transcript);
    keys(win, "F9");
    ASSERT_TRUE(find_node(dump, "window", "Discard all analysis?")) << read_text(log);
    keys(win, "Return");
    EXPECT_TRUE(window_gone(dump, "Discard all analysis?")) << read_text(log);
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(queries(transcript), asked) << read_text(transcript);
    // Discard throws it away, and the engine reads the position again.
    keys(win, "F9");
    const auto discard = find_placed(dump, "button", "Discard");
    ASSERT_TRUE(discard && discard->contains("bounds")) << read_text(log);
    click_centre(win, *discard);
    EXPECT_TRUE(window_gone(dump, "Discard all analysis?")) << read_text(log);
    EXPECT_TRUE(queries_above(transcript, asked)) << read_text(transcript);

    // An edited untitled game, and a record handed over by a second launch.
    const auto board = find_node(dump, "board", "19×19 board, move 0", true);
    ASSERT_TRUE(board) << read_text(dump);
    play_a_move(win, *board);
    ASSERT_TRUE(find_node(dump, "board", "19×19 board, move 1", true, 10s)) << read_text(log);
    EXPECT_EQ(launch_and_wait(elsewhere, {"--data-dir", data.string(), "other.sgf"}), 0);
    ASSERT_TRUE(find_node(dump, "window", "Replace this game?")) << read_text(log);
    EXPECT_TRUE(find_node(dump, "button", "Save first"));
    // Enter saves first; the game has no file, so the save dialog asks for one, and cancelling
    // it brings the question back.
    keys(win, "Return");
    ASSERT_TRUE(find_node(dump, "text_input", "Name")) << read_text(log);
    EXPECT_TRUE(window_gone(dump, "Replace this game?"));
    keys(win, "Escape");
    // Back on the screen, the question takes the keys again.
    ASSERT_TRUE(find_node(dump, "window", "Replace this game?")) << read_text(log);
    // Escape cancels: only the log says so, and the edited game stays.
    keys(win, "Escape");
    ASSERT_TRUE(log_has(log, "Open canceled; the game is unchanged")) << read_text(log);
    EXPECT_TRUE(window_gone(dump, "Replace this game?")) << read_text(log);
    EXPECT_TRUE(find_node(dump, "board", "19×19 board, move 1", true, 5s));
    EXPECT_FALSE(find_node(dump, "text", "Open canceled", false, 500ms)) << "no notice";
    // Asked again, Replace opens the handed-over record.
    EXPECT_EQ(launch_and_wait(elsewhere, {"--data-dir", data.string(), "other.sgf"}), 0);
    const auto replace = find_placed(dump, "button", "Replace");
    ASSERT_TRUE(replace && replace->contains("bounds")) << read_text(log);
    click_centre(win, *replace);
    ASSERT_TRUE(find_node(dump, "board", "9×9 board, move 3", true, 10s)) << read_text(log);
    EXPECT_EQ(window_name(win), "other.sgf — Moriv.AI");
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
}

}  // namespace
