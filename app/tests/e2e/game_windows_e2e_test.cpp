// New Game and Game Info in the real program on the virtual display, driven through the
// accessibility dump: a 13×13 game with four handicap stones is made, shown and saved, then its
// players and komi are edited as one undoable step and saved with an edit not yet applied.
#include <ctime>

#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

// Today in the time zone the program runs in (the test sets it).
std::string today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d", &local);
    return buf;
}

// The root node's text: from the first ";" to the next node or the end of the tree.
std::string root_of(const std::string& record) {
    const auto start = record.find(';');
    if (start == std::string::npos)
        return {};
    std::size_t end = start + 1;
    bool in_value = false;
    for (; end < record.size(); ++end) {
        const char c = record[end];
        if (in_value) {
            if (c == '\\')
                ++end;
            else if (c == ']')
                in_value = false;
        } else if (c == '[') {
            in_value = true;
        } else if (c == ';' || c == '(' || c == ')') {
            break;
        }
    }
    std::string out = record.substr(start + 1, end - start - 1);
    std::erase_if(out, [](char c) { return c == '\n' || c == '\r' || c == ' '; });
    return out;
}

// Waits until the file exists and holds the text.
bool file_holds(const fs::path& file, const std::string& text, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (read_text(file).find(text) != std::string::npos)
            return true;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

class GameWindowsE2e : public WindowE2e {
protected:
    // Clicks the node once the dump shows it; false when it never does.
    bool click(const std::string& role, const std::string& name) {
        const auto n = dump_node(dump_, role, name, 10s);
        if (!n)
            return false;
        click_node(win_, *n);
        return true;
    }

    // Picks an entry of one of the form's drop-down lists.
    bool pick(const std::string& list, const std::string& entry) {
        return click("button", list) && click("list_item", entry) &&
               dump_shows(dump_, "button", list, entry, 5s);
    }

    // Replaces what a text field holds by typing.
    bool type_into(const std::string& role, const std::string& name, const std::string& text) {
        if (!click(role, name))
            return false;
        keys(win_, "ctrl+a");
        sh("xdotool type --window " + win_ + " --delay 40 '" + text + "'");
        keys(win_, "Tab");
        return true;
    }

    fs::path dump_;
    std::string win_;
};

TEST_F(GameWindowsE2e, NewGameMakesTheHandicapGameAndGameInfoEditsItAsOneUndoableStep) {
    const WithoutVariable no_bus("DBUS_SESSION_BUS_ADDRESS");
    const char* tz = std::getenv("TZ");
    const std::optional<std::string> saved_tz = tz ? std::optional<std::string>(tz) : std::nullopt;
    setenv("TZ", "UTC", 1);
    const std::string date = today();
    const fs::path log = dir_ / "out.log";
    dump_ = dir_ / "access.json";
    setenv("MORIV_ACCESS_DUMP", dump_.c_str(), 1);
    Program prog({"--data-dir", (dir_ / "data").string()}, log);
    unsetenv("MORIV_ACCESS_DUMP");
    if (saved_tz)
        setenv("TZ", saved_tz->c_str(), 1);
    else
        unsetenv("TZ");
    ASSERT_TRUE(log_has(log, "first frame")) << read_text(log);
    win_ = window_of(prog.pid());
    ASSERT_FALSE(win_.empty());

    // New Game: 13×13 with four stones.
    keys(win_, "ctrl+n");
    ASSERT_TRUE(pick("Board size", "13×13")) << read_text(log);
    ASSERT_TRUE(pick("Handicap", "4 stones")) << read_text(log);
    ASSERT_TRUE(click("button", "Create"));
    ASSERT_TRUE(dump_shows(dump_, "board", "Board", "13×13 board, move 0")) << read_text(log);
    EXPECT_TRUE(dump_node(dump_, "text", "White to play", 5s)) << read_text(dump_);

    // Black stones on exactly the four star points D4, D10, K4 and K10.
    std::this_thread::sleep_for(500ms);
    screenshot("new_game_handicap");
    const Screen screen = load_screen(fs::path(MORIV_E2E_OUTPUT_DIR) / "new_game_handicap.png");
    ASSERT_GT(screen.width, 0);
    const moriv::app::board::BoardStyle style;
    const moriv::app::board::ViewOptions options;
    const auto rect = board_on_screen(screen, style.board);
    ASSERT_TRUE(rect);
    const auto g = moriv::game::geometry::fit(*rect, 13, 13, options.coordinates);
    ASSERT_TRUE(g);
    const auto black = rgb_of(style.black_stone);
    std::vector<std::string> stones;
    for (std::uint8_t y = 0; y < 13; ++y) {
        for (std::uint8_t x = 0; x < 13; ++x) {
            const auto c = moriv::game::geometry::point_center(*g, {x, y});
            if (near(screen.at(static_cast<int>(c.x), static_cast<int>(c.y)), black, 12))
                stones.push_back(std::string(1, "ABCDEFGHJKLMN"[x]) + std::to_string(13 - y));
        }
    }
    std::sort(stones.begin(), stones.end());
    EXPECT_EQ(stones, (std::vector<std::string>{"D10", "D4", "K10", "K4"}));

    // Saved, the root holds what the form chose, in this order.
    const fs::path saved = dir_ / "records" / "handicap.sgf";
    keys(win_, "ctrl+s");
    ASSERT_TRUE(dump_node(dump_, "text_input", "Name", 10s)) << read_text(log);
    sh("xdotool type --window " + win_ + " --delay 40 '" + saved.string() + "'");
    std::this_thread::sleep_for(300ms);
    keys(win_, "Return");
    ASSERT_TRUE(file_holds(saved, "AB[", 10s)) << read_text(log);
    EXPECT_EQ(root_of(read_text(saved)), "GM[1]FF[4]CA[UTF-8]SZ[13]KM[0.5]RU[Japanese]HA[4]DT[" +
                                             date + "]AB[jd][dj][jj][dd]");

    // New… again starts from these choices.
    keys(win_, "ctrl+n");
    EXPECT_TRUE(dump_shows(dump_, "button", "Board size", "13×13", 5s));
    EXPECT_TRUE(dump_shows(dump_, "button", "Handicap", "4 stones", 5s));
    ASSERT_TRUE(click("button", "Cancel"));

    // Game Info: both players and the komi in one Apply.
    keys(win_, "ctrl+i");
    ASSERT_TRUE(type_into("text_input", "Black", "Aki")) << read_text(log);
    ASSERT_TRUE(type_into("text_input", "White", "Ben"));
    ASSERT_TRUE(type_into("slider", "Komi", "7.5"));
    ASSERT_TRUE(click("button", "Apply"));
    ASSERT_TRUE(log_has(log, "Game information updated", 5s)) << read_text(log);
    // One undo takes all three back; one redo brings them again.
    keys(win_, "ctrl+z");
    EXPECT_TRUE(dump_shows(dump_, "text_input", "Black", "", 5s)) << read_text(log);
    EXPECT_TRUE(dump_shows(dump_, "text_input", "White", "", 1s));
    EXPECT_TRUE(dump_shows(dump_, "slider", "Komi", "0.5", 1s));
    keys(win_, "ctrl+shift+z");
    EXPECT_TRUE(dump_shows(dump_, "text_input", "Black", "Aki", 5s)) << read_text(log);
    EXPECT_TRUE(dump_shows(dump_, "text_input", "White", "Ben", 1s));
    EXPECT_TRUE(dump_shows(dump_, "slider", "Komi", "7.5", 1s));

    // Save keeps them, with an event typed but not applied.
    ASSERT_TRUE(type_into("text_input", "Event", "Meijin"));
    keys(win_, "ctrl+s");
    ASSERT_TRUE(file_holds(saved, "EV[Meijin]", 10s)) << read_text(log);
    const std::string root = root_of(read_text(saved));
    EXPECT_NE(root.find("PB[Aki]"), std::string::npos) << root;
    EXPECT_NE(root.find("PW[Ben]"), std::string::npos) << root;
    EXPECT_NE(root.find("KM[7.5]"), std::string::npos) << root;
    EXPECT_NE(root.find("AB[jd][dj][jj][dd]"), std::string::npos) << root;
    kill(prog.pid(), SIGTERM);
    prog.wait(10s);
}

}  // namespace
