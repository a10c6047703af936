// "Replace this game?" in the real program on the virtual display: an edited game, Ctrl+O and
// another record chosen in the file browser raise the question; Escape keeps the edited game,
// and the second time Replace opens the other record.
#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

std::optional<nlohmann::json> find_node(const fs::path& dump,
                                        const std::string& role,
                                        const std::string& text,
                                        bool by_value = false,
                                        std::chrono::milliseconds limit = 20s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        const auto j = nlohmann::json::parse(read_text(dump), nullptr, false);
        if (!j.is_discarded() && j.contains("nodes")) {
            for (const auto& n : j["nodes"]) {
                const std::string field = n.value(by_value ? "value" : "name", "");
                if (n.value("role", "") == role && field.find(text) != std::string::npos)
                    return n;
            }
        }
        std::this_thread::sleep_for(100ms);
    }
    return std::nullopt;
}

// Whether the window disappears from the dump within the time given.
bool gone(const fs::path& dump, const std::string& window, std::chrono::milliseconds limit = 10s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        const auto j = nlohmann::json::parse(read_text(dump), nullptr, false);
        if (!j.is_discarded() && j.contains("nodes")) {
            bool seen = false;
            for (const auto& n : j["nodes"])
                seen = seen || (n.value("role", "") == "window" && n.value("name", "") == window);
            if (!seen)
                return true;
        }
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

void move_to(const std::string& window, float x, float y) {
    sh("xdotool mousemove --window " + window + " " +
       std::to_string(static_cast<int>(std::lround(x))) + " " +
       std::to_string(static_cast<int>(std::lround(y))));
    std::this_thread::sleep_for(200ms);
}

void click_centre(const std::string& window, const nlohmann::json& node) {
    const auto& b = node["bounds"];
    move_to(window, b[0].get<float>() + b[2].get<float>() / 2,
            b[1].get<float>() + b[3].get<float>() / 2);
    sh("xdotool click --window " + window + " 1");
    std::this_thread::sleep_for(300ms);
}

// A move on the 9×9 board at its top-left point.
void play_a_move(const std::string& window, const nlohmann::json& board) {
    const auto& b = board["bounds"];
    const float cell = b[2].get<float>() / 8.0F;
    move_to(window, b[0].get<float>() + 2 * cell, b[1].get<float>() + 2 * cell);
    sh("xdotool click --window " + window + " 1");
    std::this_thread::sleep_for(300ms);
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
    const auto row = find_node(dump, "list_item", "other.sgf");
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
    setenv("MORIV_ACCESS_DUMP", dump.c_str(), 1);
    Program prog({"--data-dir", (dir_ / "data").string(), record.string()}, log);
    unsetenv("MORIV_ACCESS_DUMP");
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
    std::this_thread::sleep_for(300ms);
    screenshot("replace_question");
    keys(win, "Escape");
    ASSERT_TRUE(log_has(log, "Open canceled; the game is unchanged")) << read_text(log);
    EXPECT_TRUE(find_node(dump, "board", "9×9 board, move 1", true, 5s));
    EXPECT_TRUE(gone(dump, "Replace this game?")) << read_text(log);

    choose_other(win, dump, log);
    const auto replace = find_node(dump, "button", "Replace");
    ASSERT_TRUE(replace && replace->contains("bounds")) << read_text(log);
    click_centre(win, *replace);
    ASSERT_TRUE(find_node(dump, "board", "9×9 board, move 3", true, 10s)) << read_text(log);
    EXPECT_EQ(sh("xdotool getwindowname " + win), "other.sgf — Moriv.AI");
    kill(prog.pid(), SIGTERM);
    prog.wait(10s);
}

}  // namespace
