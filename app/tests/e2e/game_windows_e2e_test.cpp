// New Game and Game Info in the real program on the virtual display, driven through the
// accessibility dump: a 13×13 game with four handicap stones is made, shown and saved, then its
// players and komi are edited as one undoable step and saved with an edit not yet applied; an
// edit not yet applied also makes a quit, or the window's close button, ask before closing; and
// right after Game Info closes, a word typed at once into the title box is the title's.
#include <ctime>

#include "e2e/support.h"
#include "e2e/x_close.h"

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
        if (!dump_node(dump_, role, name, 10s))
            return false;
        // A list or window that has just come up is placed in its next frames: read the
        // node again once it stands still.
        const auto n = dump_steady(dump_, role, name);
        if (!n)
            return false;
        if (role != "slider") {
            click_node(win_, *n);
            return true;
        }
        // Press and release in frames of their own: the komi box turns into a text box only
        // once it has seen the button go up.
        const auto& b = (*n)["bounds"];
        sh("xdotool mousemove --window " + win_ + " " +
           std::to_string(std::lround(b[0].get<float>() + b[2].get<float>() / 2)) + " " +
           std::to_string(std::lround(b[1].get<float>() + b[3].get<float>() / 2)));
        settle(win_, POINTER_FRAMES, 200ms);
        sh("xdotool mousedown --window " + win_ + " 1");
        settle(win_, POINTER_FRAMES, 150ms);
        sh("xdotool mouseup --window " + win_ + " 1");
        settle(win_, INPUT_FRAMES, 400ms);
        return true;
    }

    // Opens a window by its keys. It is placed in its next frames: `click` reads each node
    // once it stands still.
    bool open_window(const std::string& chord, const std::string& title) {
        keys(win_, chord);
        return dump_node(dump_, "window", title, 10s).has_value();
    }

    // Picks an entry of one of the form's drop-down lists.
    bool pick(const std::string& list, const std::string& entry) {
        if (!click("button", list)) {
            ADD_FAILURE() << "no drop-down list " << list;
            return false;
        }
        if (!click("list_item", entry)) {
            ADD_FAILURE() << "no entry " << entry << " in " << list;
            return false;
        }
        return dump_shows(dump_, "button", list, entry, 5s);
    }

    // Replaces what a text field holds by typing, and waits until the field shows it: on a
    // loaded machine a key sent next (Escape, which gives a field its old text back) could
    // otherwise reach the field in the same frame as the typing.
    bool type_into(const std::string& role, const std::string& name, const std::string& text) {
        if (!click(role, name))
            return false;
        keys(win_, "ctrl+a");
        type_text(win_, text, 40);
        keys(win_, "Tab");
        if (!dump_shows(dump_, role, name, text, 10s)) {
            ADD_FAILURE() << name << " never showed " << text;
            return false;
        }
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
    DumpingProgram prog(dump_, {"--data-dir", (dir_ / "data").string()}, log);
    if (saved_tz)
        setenv("TZ", saved_tz->c_str(), 1);
    else
        unsetenv("TZ");
    ASSERT_TRUE(log_has(log, "first frame")) << read_text(log);
    win_ = window_of(prog.pid());
    ASSERT_FALSE(win_.empty());

    // New Game: 13×13 with four stones.
    ASSERT_TRUE(open_window("ctrl+n", "New Game")) << read_text(log);
    ASSERT_TRUE(pick("Board size", "13×13"));
    ASSERT_TRUE(pick("Handicap", "4 stones")) << read_text(log);
    ASSERT_TRUE(click("button", "Create"));
    ASSERT_TRUE(dump_shows(dump_, "board", "Board", "13×13 board, move 0")) << read_text(log);
    EXPECT_TRUE(dump_node(dump_, "text", "White to play", 5s)) << read_text(dump_);

    // Black stones on exactly the four star points D4, D10, K4 and K10.
    drawn(win_, 500ms);
    screenshot("new_game_handicap");
    const Screen screen = load_screen(screenshot_path("new_game_handicap"));
    ASSERT_GT(screen.width, 0);
    const moriv::app::board::BoardStyle style;
    // Dump positions are the window's; the screenshot is the whole screen.
    const auto board = dump_node(dump_, "board", "Board");
    ASSERT_TRUE(board);
    float wx = 0;
    float wy = 0;
    std::istringstream lines(sh("xdotool getwindowgeometry --shell " + win_));
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("X=", 0) == 0)
            wx = std::stof(line.substr(2));
        if (line.rfind("Y=", 0) == 0)
            wy = std::stof(line.substr(2));
    }
    // Its bounds run from the first line to the last.
    const auto& b = (*board)["bounds"];
    const float step = b[2].get<float>() / 12;
    const auto black = rgb_of(style.black_stone);
    std::vector<std::string> stones;
    for (int y = 0; y < 13; ++y) {
        for (int x = 0; x < 13; ++x) {
            const float cx = wx + b[0].get<float>() + static_cast<float>(x) * step;
            const float cy = wy + b[1].get<float>() + static_cast<float>(y) * step;
            if (near(screen.at(static_cast<int>(cx), static_cast<int>(cy)), black, 12))
                stones.push_back(std::string(1, "ABCDEFGHJKLMN"[x]) + std::to_string(13 - y));
        }
    }
    std::sort(stones.begin(), stones.end());
    EXPECT_EQ(stones, (std::vector<std::string>{"D10", "D4", "K10", "K4"}));

    // Saved, the root holds what the form chose, in this order.
    const fs::path saved = dir_ / "records" / "handicap.sgf";
    keys(win_, "ctrl+s");
    ASSERT_TRUE(dump_shows(dump_, "text_input", "Name", "game.sgf", 10s)) << read_text(log);
    // The proposed name is selected once the field takes the keys: typing replaces it, and
    // Enter goes once the field shows what was typed (a letter typed again waits for the next
    // frame, so on slow frames the long path takes many of them).
    ASSERT_TRUE(field_focused(dump_, "Name", 10s)) << read_text(dump_);
    type_text(win_, saved.string(), 40);
    ASSERT_TRUE(dump_shows(dump_, "text_input", "Name", saved.string(), 60s)) << read_text(dump_);
    keys(win_, "Return");
    ASSERT_TRUE(file_holds(saved, "AB[", 10s)) << read_text(log);
    // The program's name and version follow, added by every save.
    const std::string made = root_of(read_text(saved));
    const std::string asked =
        "GM[1]FF[4]CA[UTF-8]SZ[13]KM[0.5]RU[Japanese]HA[4]DT[" + date + "]AB[jd][dj][jj][dd]";
    EXPECT_EQ(made.substr(0, asked.size()), asked);
    EXPECT_EQ(made.substr(asked.size(), 9), "AP[moriv:") << made;

    // New… again starts from these choices.
    ASSERT_TRUE(open_window("ctrl+n", "New Game"));
    EXPECT_TRUE(dump_shows(dump_, "button", "Board size", "13×13", 5s));
    EXPECT_TRUE(dump_shows(dump_, "button", "Handicap", "4 stones", 5s));
    ASSERT_TRUE(click("button", "Cancel"));

    // Game Info: both players and the komi in one Apply.
    ASSERT_TRUE(open_window("ctrl+i", "Game Info"));
    ASSERT_TRUE(type_into("text_input", "Black", "Aki")) << read_text(log);
    ASSERT_TRUE(type_into("text_input", "White", "Ben"));
    ASSERT_TRUE(type_into("slider", "Komi", "7.5"));
    ASSERT_TRUE(click("button", "Apply"));
    ASSERT_TRUE(log_has(log, "Game information updated", 5s)) << read_text(log);
    // One undo takes all three back; one redo brings them again.
    keys(win_, "ctrl+z");
    EXPECT_TRUE(dump_shows(dump_, "text_input", "Black", "", 5s)) << read_text(log);
    EXPECT_TRUE(dump_shows(dump_, "text_input", "White", "", 5s));
    EXPECT_TRUE(dump_shows(dump_, "slider", "Komi", "0.5", 5s));
    keys(win_, "ctrl+shift+z");
    EXPECT_TRUE(dump_shows(dump_, "text_input", "Black", "Aki", 5s)) << read_text(log);
    EXPECT_TRUE(dump_shows(dump_, "text_input", "White", "Ben", 5s));
    EXPECT_TRUE(dump_shows(dump_, "slider", "Komi", "7.5", 5s));

    // Save keeps them, with an event typed but not applied.
    ASSERT_TRUE(type_into("text_input", "Event", "Meijin"));
    // The window closed, the form still holds the edit; Save writes it.
    keys(win_, "Escape");
    ASSERT_TRUE(dump_node(dump_, "board", "Board", 5s));
    next_frame(win_, 300ms);
    keys(win_, "ctrl+s");
    ASSERT_TRUE(file_holds(saved, "EV[Meijin]", 20s)) << read_text(log);
    const std::string root = root_of(read_text(saved));
    EXPECT_NE(root.find("PB[Aki]"), std::string::npos) << root;
    EXPECT_NE(root.find("PW[Ben]"), std::string::npos) << root;
    EXPECT_NE(root.find("KM[7.5]"), std::string::npos) << root;
    EXPECT_NE(root.find("AB[jd][dj][jj][dd]"), std::string::npos) << root;
    kill(prog.pid(), SIGTERM);
    prog.wait(10s);
}

// An Event typed in Game Info and not yet applied is an unsaved edit: Ctrl+Q, and the close
// button of the window, ask "Save changes?" first, and Save and quit writes the Event. Before
// the mend the program closed at once and the Event was lost.
TEST_F(GameWindowsE2e, AnEventTypedAndNotAppliedMakesTheQuitAskAndSaveWritesIt) {
    const WithoutVariable no_bus("DBUS_SESSION_BUS_ADDRESS");
    for (const bool close_button : {false, true}) {
        SCOPED_TRACE(close_button ? "close button" : "ctrl+q");
        const fs::path record = dir_ / "records" / (close_button ? "closed.sgf" : "quit.sgf");
        std::ofstream(record) << "(;GM[1]FF[4]SZ[19]PB[Aki]PW[Ben];B[pd];W[dp])";
        const fs::path log = dir_ / (close_button ? "closed.log" : "quit.log");
        dump_ = dir_ / (close_button ? "closed.json" : "quit.json");
        DumpingProgram prog(dump_, {"--data-dir", (dir_ / "data").string(), record.string()}, log);
        ASSERT_TRUE(log_has(log, "first frame")) << read_text(log);
        win_ = window_of(prog.pid());
        ASSERT_FALSE(win_.empty());
        ASSERT_TRUE(dump_shows(dump_, "board", "Board", "19×19 board, move 2")) << read_text(log);

        ASSERT_TRUE(open_window("ctrl+i", "Game Info")) << read_text(log);
        ASSERT_TRUE(type_into("text_input", "Event", "Meijin")) << read_text(log);
        if (close_button)
            ask_to_close(win_);
        else
            keys(win_, "ctrl+q");
        ASSERT_TRUE(dump_node(dump_, "window", "Unsaved changes", 10s)) << read_text(log);
        EXPECT_EQ(prog.wait(300ms), -1) << read_text(log);
        // Enter is Save and quit, from the first frame that shows the question; a key, unlike a
        // click, survives a frame late under load.
        ASSERT_TRUE(dump_node(dump_, "button", "Save and quit", 10s)) << read_text(dump_);
        keys(win_, "Return");
        EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
        const std::string root = root_of(read_text(record));
        EXPECT_NE(root.find("EV[Meijin]"), std::string::npos) << root;
        EXPECT_NE(root.find("PB[Aki]"), std::string::npos) << root;
    }
}

// Right after Game Info closes, a word typed at once into the Comment area's title box is the
// title's, however fast a script types it: with the button still down while the keys come (the
// press and the keys reach one frame), and after a whole click with no pause. None of its
// letters runs as a one-key command: "n" would go to the next mistake and "x" step forward.
TEST_F(GameWindowsE2e, AWordTypedAtOnceIntoTheTitleBoxAfterGameInfoClosesIsTheTitles) {
    const WithoutVariable no_bus("DBUS_SESSION_BUS_ADDRESS");
    const fs::path record = dir_ / "records" / "moves.sgf";
    std::ofstream(record) << "(;GM[1]FF[4]SZ[19];B[pd];W[dp];B[pp];W[dd];B[fc];W[cf])";
    const fs::path log = dir_ / "title.log";
    dump_ = dir_ / "title.json";
    DumpingProgram prog(dump_, {"--data-dir", (dir_ / "data").string(), record.string()}, log);
    ASSERT_TRUE(log_has(log, "first frame")) << read_text(log);
    win_ = window_of(prog.pid());
    ASSERT_FALSE(win_.empty());
    ASSERT_TRUE(dump_shows(dump_, "board", "Board", "19×19 board, move 6")) << read_text(log);
    keys(win_, "Home");
    ASSERT_TRUE(dump_shows(dump_, "board", "Board", "19×19 board, move 0")) << read_text(log);

    std::string title;
    for (const bool held : {true, false}) {
        SCOPED_TRACE(held ? "typed with the button down" : "typed right after the click");
        ASSERT_TRUE(open_window("ctrl+i", "Game Info")) << read_text(log);
        keys(win_, "Escape");
        ASSERT_TRUE(window_gone(dump_, "Game Info")) << read_text(dump_);
        const auto box = dump_steady(dump_, "text_input", "Comment title");
        ASSERT_TRUE(box) << read_text(dump_);
        // Past the end of what it holds: the word goes after it.
        const auto& b = (*box)["bounds"];
        move_pointer(win_, static_cast<int>(b[0].get<float>() + b[2].get<float>() - 8),
                     static_cast<int>(b[1].get<float>() + b[3].get<float>() / 2));
        settle(win_, POINTER_FRAMES, 200ms);
        const std::string typing = "type --window " + win_ + " --delay 0 'next move'";
        if (held) {
            sh("xdotool mousedown --window " + win_ + " 1 " + typing);
            sh("xdotool mouseup --window " + win_ + " 1");
        } else {
            sh("xdotool click --window " + win_ + " 1 " + typing);
        }
        typed(win_, 300ms);
        title += "next move";
        EXPECT_TRUE(dump_shows(dump_, "text_input", "Comment title", title, 10s))
            << read_text(dump_);
        EXPECT_TRUE(dump_shows(dump_, "board", "Board", "19×19 board, move 0", 2s))
            << "a letter ran as a command";
        // Escape leaves the box with its text.
        keys(win_, "Escape");
    }
    kill(prog.pid(), SIGTERM);
    prog.wait(10s);
}

}  // namespace
