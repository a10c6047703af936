// OS windows of their own in the real program on the virtual display: with "separate windows"
// on, the Logs window is an X window of inner size 720×420 with the program's icon, closed by
// the desktop, by Escape and by the Close Window chord; Settings is one of 660×620 closed by
// Escape and the file browser one of 820×560 closed by the desktop; a stored pop-out area is
// an X window of its own, closing it through the desktop is one step that Undo takes back,
// full screen asked in it fills the screen with it alone; a pop-out board's keys are its own
// window's and its Close Window chord closes it, an area's corner dragged into a pop-out window
// docks there, a shape name clicked in a pop-out shows its help in that window, and keys sent a
// millisecond apart to a pop-out's comment box all take effect.
#include "e2e/support.h"
#include "e2e/x_close.h"

// Last: Xlib's macros (None, Bool, Status…) must not reach the headers above.
#include <X11/Xlib.h>

namespace moriv_e2e {

void ask_to_close(const std::string& window) {
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = std::stoul(window);
    e.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", 0);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", 0));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, e.xclient.window, 0, NoEventMask, &e);
    XFlush(display);
    XCloseDisplay(display);
}

std::string focused_window() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return {};
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    const bool real = focus != None && focus != PointerRoot && focus != DefaultRootWindow(display);
    XCloseDisplay(display);
    return real ? std::to_string(focus) : std::string();
}

void focus_follows_pointer() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return;
    XSetInputFocus(display, PointerRoot, RevertToPointerRoot, CurrentTime);
    XCloseDisplay(display);
}

}  // namespace moriv_e2e

namespace {
using namespace moriv_e2e;

// The program's visible X windows and their names.
std::map<std::string, std::string> windows_of(pid_t pid) {
    std::map<std::string, std::string> out;
    std::istringstream ids(
        sh("xdotool search --onlyvisible --pid " + std::to_string(pid) + " 2>/dev/null"));
    std::string id;
    while (ids >> id)
        out[id] = sh("xdotool getwindowname " + id + " 2>/dev/null");
    return out;
}

// The program's visible window named `name`, once there is one.
std::string wait_window(pid_t pid, const std::string& name, std::chrono::milliseconds limit = 10s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        for (const auto& [id, n] : windows_of(pid)) {
            if (n == name)
                return id;
        }
        std::this_thread::sleep_for(100ms);
    }
    return {};
}

// The main window: the one that is neither a pop-out area nor the Logs window.
std::string main_window(pid_t pid) {
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (std::chrono::steady_clock::now() < end) {
        for (const auto& [id, n] : windows_of(pid)) {
            if (n.rfind("Moriv.AI \u2014", 0) != 0 && n != "Logs")
                return id;
        }
        std::this_thread::sleep_for(100ms);
    }
    return {};
}

// Whether the X window is gone within the time given.
bool window_gone(pid_t pid, const std::string& id, std::chrono::milliseconds limit = 10s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (windows_of(pid).count(id) == 0)
            return true;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

// The window's icon size as "W, H" (the first two numbers of _NET_WM_ICON), polled a little:
// it is set just after the window appears.
std::string icon_size(const std::string& id) {
    std::string icon;
    for (int i = 0; i < 300 && icon.find("= 256, 256") == std::string::npos; ++i) {
        if (i > 0)
            std::this_thread::sleep_for(100ms);
        icon = sh("xprop -id " + id + " -f _NET_WM_ICON 32c ' = $0, $1' _NET_WM_ICON");
    }
    return icon;
}

// The main window's board as the accessibility dump reads it ("…, move 2").
std::string board_value(const fs::path& dump) {
    for (const auto& n : dump_nodes(dump)) {
        if (n.value("role", "") == "board" && n.value("name", "") == "Board")
            return n.value("value", "");
    }
    return {};
}

// Whether the board comes to read a value ending in `tail` within the time given.
bool board_reaches(const fs::path& dump,
                   const std::string& tail,
                   std::chrono::milliseconds limit = 10s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (board_value(dump).ends_with(tail))
            return true;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

class OwnWindowsE2e : public WindowE2e {
protected:
    // The program on a two-move record with a stored pop-out area of `editor` whose window's
    // top edge is at `top`, auxiliary windows separate or not.
    std::unique_ptr<Program> start(const char* editor = "comment",
                                   bool separate = true,
                                   int top = 500,
                                   int height = 300) {
        fs::create_directories(dir_ / "data");
        nlohmann::json j;
        j["display"]["separate_windows"] = separate;
        // Placed away from the main window's menus: with no window manager on the virtual
        // display, a window would cover them at the screen's corner.
        j["ui"]["windows"] = nlohmann::json::array({{{"key", 1},
                                                     {"layout", {{"editor", editor}}},
                                                     {"width", 400},
                                                     {"height", height},
                                                     {"x", 850},
                                                     {"y", top}}});
        std::ofstream(dir_ / "data" / "settings.json") << j.dump();
        const fs::path record = dir_ / "records" / "game.sgf";
        std::ofstream(record) << "(;GM[1]FF[4]SZ[9];B[ee];W[cc])";
        dump_ = dir_ / "access.json";
        setenv("MORIV_ACCESS_DUMP", dump_.c_str(), 1);
        auto prog = std::make_unique<Program>(
            std::vector<std::string>{"--data-dir", (dir_ / "data").string(), record.string()},
            dir_ / "out.log");
        unsetenv("MORIV_ACCESS_DUMP");
        return prog;
    }

    // Help › Logs, clicked in the main window's menu.
    void open_logs(const std::string& main) {
        keys(main, "alt+h");
        std::optional<nlohmann::json> item;
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (!item && std::chrono::steady_clock::now() < end) {
            for (const auto& n : dump_nodes(dump_)) {
                if (n.value("role", "") == "menu_item" && n.value("name", "") == "Logs" &&
                    n.contains("bounds"))
                    item = n;
            }
            if (!item)
                std::this_thread::sleep_for(100ms);
        }
        ASSERT_TRUE(item) << dump_nodes(dump_).dump(1);
        const auto& b = (*item)["bounds"];
        sh("xdotool mousemove --window " + main + " " +
           std::to_string(static_cast<int>(b[0].get<float>() + b[2].get<float>() / 2)) + " " +
           std::to_string(static_cast<int>(b[1].get<float>() + b[3].get<float>() / 2)));
        settle(main, POINTER_FRAMES, 200ms);
        sh("xdotool click --window " + main + " 1");
    }

    fs::path dump_;
};

TEST_F(OwnWindowsE2e, TheLogsWindowAndAPopOutAreaAreXWindowsOfTheirOwn) {
    auto prog = start();
    const pid_t pid = prog->pid();
    ASSERT_TRUE(log_has(dir_ / "out.log", "first frame")) << read_text(dir_ / "out.log");
    const std::string main = main_window(pid);
    ASSERT_FALSE(main.empty());

    // The stored pop-out area comes up in a window of its own, at its stored size.
    const std::string popout = wait_window(pid, "Moriv.AI \u2014 Comment");
    ASSERT_FALSE(popout.empty()) << testing::PrintToString(windows_of(pid));
    const std::string popout_geometry = sh("xwininfo -id " + popout);
    EXPECT_NE(popout_geometry.find("Absolute upper-left X:  850"), std::string::npos)
        << popout_geometry;
    EXPECT_NE(popout_geometry.find("Width: 400"), std::string::npos) << popout_geometry;
    EXPECT_NE(popout_geometry.find("Height: 300"), std::string::npos) << popout_geometry;
    // Closed through the desktop, it goes; one Undo in the main window brings it back.
    ask_to_close(popout);
    ASSERT_TRUE(window_gone(pid, popout));
    keys(main, "ctrl+z");
    const std::string again = wait_window(pid, "Moriv.AI \u2014 Comment");
    ASSERT_FALSE(again.empty()) << testing::PrintToString(windows_of(pid));

    // Full screen, asked in the pop-out that has the focus, fills the screen with the pop-out
    // and leaves the main window as it was; asked again, the pop-out is as it was.
    const std::string main_before = sh("xwininfo -id " + main);
    sh("xdotool windowfocus --sync " + again);
    settle(again, POINTER_FRAMES, 300ms);
    keys(again, "F11");
    std::string full;
    for (int i = 0; i < 300 && full.find("Width: 1280") == std::string::npos; ++i) {
        std::this_thread::sleep_for(100ms);
        full = sh("xwininfo -id " + again);
    }
    EXPECT_NE(full.find("Width: 1280"), std::string::npos) << full;
    EXPECT_NE(full.find("Height: 1024"), std::string::npos) << full;
    EXPECT_EQ(sh("xwininfo -id " + main), main_before);
    keys(again, "F11");
    std::string back;
    for (int i = 0; i < 300 && back.find("Width: 400") == std::string::npos; ++i) {
        std::this_thread::sleep_for(100ms);
        back = sh("xwininfo -id " + again);
    }
    EXPECT_NE(back.find("Width: 400"), std::string::npos) << back;
    EXPECT_NE(back.find("Height: 300"), std::string::npos) << back;

    // Logs: 720×420 with the icon, closed in each of the three ways.
    open_logs(main);
    std::string logs = wait_window(pid, "Logs");
    ASSERT_FALSE(logs.empty()) << testing::PrintToString(windows_of(pid));
    const std::string geometry = sh("xwininfo -id " + logs);
    EXPECT_NE(geometry.find("Width: 720"), std::string::npos) << geometry;
    EXPECT_NE(geometry.find("Height: 420"), std::string::npos) << geometry;
    EXPECT_NE(icon_size(logs).find("= 256, 256"), std::string::npos);
    screenshot("own_windows_logs");
    ask_to_close(logs);
    EXPECT_TRUE(window_gone(pid, logs));

    for (const char* key : {"Escape", "ctrl+w"}) {
        SCOPED_TRACE(key);
        open_logs(main);
        logs = wait_window(pid, "Logs");
        ASSERT_FALSE(logs.empty());
        // The key is sent once the window is in the record and drawn.
        ASSERT_TRUE(dump_node(dump_, "window", "Logs", 10s)) << dump_nodes(dump_).dump(1);
        drawn(logs, 300ms);
        keys(logs, key);
        EXPECT_TRUE(window_gone(pid, logs));
    }

    // Settings comes up larger in a window of its own, and Escape there closes it; the file
    // browser is one of its own too, closed by the desktop.
    struct Own {
        const char* chord;
        const char* name;
        const char* width;
        const char* height;
        bool by_escape;
    };

    for (const Own& w : {Own{"ctrl+comma", "Settings", "Width: 660", "Height: 620", true},
                         Own{"ctrl+o", "Open a Game", "Width: 820", "Height: 560", false}}) {
        SCOPED_TRACE(w.name);
        keys(main, w.chord);
        const std::string own = wait_window(pid, w.name);
        ASSERT_FALSE(own.empty()) << testing::PrintToString(windows_of(pid));
        const std::string size = sh("xwininfo -id " + own);
        EXPECT_NE(size.find(w.width), std::string::npos) << size;
        EXPECT_NE(size.find(w.height), std::string::npos) << size;
        screenshot(std::string("own_windows_") + (w.by_escape ? "settings" : "file_browser"));
        if (w.by_escape) {
            ASSERT_TRUE(dump_node(dump_, "window", w.name, 10s)) << dump_nodes(dump_).dump(1);
            drawn(own, 300ms);
            keys(own, "Escape");
        } else {
            ask_to_close(own);
        }
        EXPECT_TRUE(window_gone(pid, own));
    }
    keys(main, "ctrl+q");
    EXPECT_EQ(prog->wait(20s), 0) << read_text(dir_ / "out.log");
}

// A pop-out board's window has a keyboard of its own: while the Logs window, drawn inside the
// main window, holds the main window's keyboard, the arrow pressed in the main window is the
// Logs window's, and the one pressed in the pop-out steps the record; Close Window pressed in
// the pop-out closes it.
TEST_F(OwnWindowsE2e, APopOutBoardsArrowStepsTheRecordWhileAnEmbeddedWindowHoldsTheKeyboard) {
    auto prog = start("board", false);
    const pid_t pid = prog->pid();
    ASSERT_TRUE(log_has(dir_ / "out.log", "first frame")) << read_text(dir_ / "out.log");
    const std::string main = main_window(pid);
    ASSERT_FALSE(main.empty());
    const std::string popout = wait_window(pid, "Moriv.AI \u2014 Board");
    ASSERT_FALSE(popout.empty()) << testing::PrintToString(windows_of(pid));
    keys(main, "Home");
    ASSERT_TRUE(board_reaches(dump_, "move 0")) << board_value(dump_);

    open_logs(main);
    // Open, and a frame on (one that would have shown a window of its own).
    ASSERT_TRUE(dump_node(dump_, "window", "Logs", 10s)) << dump_nodes(dump_).dump(1);
    next_frame(main, 500ms);
    EXPECT_TRUE(windows_of(pid).size() == 2) << "Logs is drawn inside the main window";
    keys(main, "Right");
    // A frame after the one that took the key would show a step.
    next_frame(main, 500ms);
    EXPECT_TRUE(board_value(dump_).ends_with("move 0")) << board_value(dump_);
    keys(popout, "Right");
    EXPECT_TRUE(board_reaches(dump_, "move 1")) << board_value(dump_);
    screenshot("own_windows_popout_keys");
    // The Close Window chord pressed in the pop-out closes it, whichever window the desktop
    // says has the focus; the main window stays, and Undo there brings the pop-out back.
    keys(popout, "ctrl+w");
    EXPECT_TRUE(window_gone(pid, popout)) << testing::PrintToString(windows_of(pid));
    EXPECT_EQ(main_window(pid), main);
    keys(main, "ctrl+z");
    EXPECT_FALSE(wait_window(pid, "Moriv.AI \u2014 Board").empty())
        << testing::PrintToString(windows_of(pid));
    keys(main, "ctrl+q");
    EXPECT_EQ(prog->wait(20s), 0) << read_text(dir_ / "out.log");
}

// A corner of the main window's board area dragged out of the main window and let go over a
// pop-out window of its own below it: the area leaves the main window and docks beside the
// pop-out's own area.
TEST_F(OwnWindowsE2e, AnAreasCornerDraggedIntoAPopOutWindowDocksItThere) {
    // Below the main window (820 high on this display), clear of it.
    auto prog = start("comment", false, 850, 160);
    const pid_t pid = prog->pid();
    ASSERT_TRUE(log_has(dir_ / "out.log", "first frame")) << read_text(dir_ / "out.log");
    const std::string main = main_window(pid);
    ASSERT_FALSE(main.empty());
    const std::string popout = wait_window(pid, "Moriv.AI \u2014 Comment");
    ASSERT_FALSE(popout.empty()) << testing::PrintToString(windows_of(pid));
    // The board area's place once the layout has settled: the dumps of two frames agree.
    const auto board_area = [&]() -> std::optional<nlohmann::json> {
        for (const auto& n : dump_nodes(dump_)) {
            if (n.value("role", "") == "area" && n.value("name", "") == "Board area")
                return n;
        }
        return std::nullopt;
    };
    const auto board = steady_node(board_area, 15s, &dump_);
    ASSERT_TRUE(board) << dump_nodes(dump_).dump(1);
    const auto& b = (*board)["bounds"];
    // Inside its lower-left corner's grip, clear of the borders' grab strips (5 points either
    // side of the gaps).
    const int x = static_cast<int>(b[0].get<float>()) + 6;
    const int y = static_cast<int>(b[1].get<float>() + b[3].get<float>()) - 5;
    // The main window has the keyboard focus, as a click on it gives on a desktop.
    sh("xdotool windowfocus " + main);
    sh("xdotool mousemove --window " + main + " " + std::to_string(x) + " " + std::to_string(y));
    settle(main, POINTER_FRAMES, 300ms);
    sh("xdotool mousedown 1");
    settle(main, POINTER_FRAMES, 300ms);
    for (const auto& [px, py] : {std::pair{x + 40, y - 40}, std::pair{700, 600},
                                 std::pair{1000, 880}, std::pair{1050, 930}}) {
        sh("xdotool mousemove " + std::to_string(px) + " " + std::to_string(py));
        settle(main, POINTER_FRAMES, 200ms);
    }
    settle(main, POINTER_FRAMES, 300ms);
    sh("xdotool mouseup 1");
    const auto end = std::chrono::steady_clock::now() + 10s;
    std::string title;
    while (std::chrono::steady_clock::now() < end && title.find("Board") == std::string::npos) {
        title = sh("xdotool getwindowname " + popout + " 2>/dev/null");
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_NE(title.find("Comment"), std::string::npos) << title;
    EXPECT_NE(title.find("Board"), std::string::npos) << title;
    // The main window's board area is gone from where it was.
    bool left_main = false;
    for (int i = 0; i < 150 && !left_main; ++i) {
        std::this_thread::sleep_for(200ms);
        const auto now = board_area();
        left_main = !now || (*now)["bounds"][0] != b[0] || (*now)["bounds"][1] != b[1];
    }
    EXPECT_TRUE(left_main) << dump_nodes(dump_).dump(1);
    screenshot("own_windows_corner_drag");
    keys(main, "ctrl+q");
    EXPECT_EQ(prog->wait(20s), 0) << read_text(dir_ / "out.log");
}

// The area node of the dump that a node lies in, by its parents.
std::optional<nlohmann::json> area_of(const nlohmann::json& nodes, const nlohmann::json& node) {
    std::map<int, nlohmann::json> by_id;
    for (const auto& n : nodes)
        by_id[n.value("id", -1)] = n;
    nlohmann::json at = node;
    for (int depth = 0; depth < 64; ++depth) {
        if (at.value("role", "") == "area")
            return at;
        const auto parent = by_id.find(at.value("parent", 0));
        if (parent == by_id.end())
            return std::nullopt;
        at = parent->second;
    }
    return std::nullopt;
}

// A shape name clicked in the Moves panel of a pop-out window of its own opens its help in
// that window, beside the name, and nowhere else.
TEST_F(OwnWindowsE2e, AShapeNameClickedInAPopOutWindowOpensItsHelpThere) {
    auto prog = start("moves", false);
    const pid_t pid = prog->pid();
    ASSERT_TRUE(log_has(dir_ / "out.log", "first frame")) << read_text(dir_ / "out.log");
    const std::string main = main_window(pid);
    ASSERT_FALSE(main.empty());
    const std::string popout = wait_window(pid, "Moriv.AI \u2014 Moves");
    ASSERT_FALSE(popout.empty()) << testing::PrintToString(windows_of(pid));
    // The first move's cell (E5, named Tengen) in the pop-out's own Moves area (at its
    // window's origin), once the dumps of two frames agree on it.
    const auto name_cell = [&]() -> std::optional<nlohmann::json> {
        const auto nodes = dump_nodes(dump_);
        for (const auto& n : nodes) {
            if (n.value("role", "") != "cell" || n.value("column", -1) != 2 ||
                n.value("value", "") != "E5")
                continue;
            const auto area = area_of(nodes, n);
            if (area && (*area)["bounds"][0] == 0.0 && (*area)["bounds"][1] == 0.0)
                return n;
        }
        return std::nullopt;
    };
    const auto cell = steady_node(name_cell, 15s, &dump_);
    ASSERT_TRUE(cell) << dump_nodes(dump_).dump(1);
    const auto& b = (*cell)["bounds"];
    // The shape's name ends the cell, after the move's text.
    const int x = static_cast<int>(b[0].get<float>() + b[2].get<float>()) - 4;
    const int y = static_cast<int>(b[1].get<float>() + b[3].get<float>() / 2);
    sh("xdotool mousemove --window " + popout + " " + std::to_string(x) + " " + std::to_string(y));
    settle(popout, POINTER_FRAMES, 300ms);
    sh("xdotool click --window " + popout + " 1");
    std::vector<nlohmann::json> helps;
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (helps.empty() && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(200ms);
        for (const auto& n : dump_nodes(dump_)) {
            if (n.value("role", "") == "window" && n.value("name", "") == "Tengen")
                helps.push_back(n);
        }
    }
    ASSERT_EQ(helps.size(), 1u) << dump_nodes(dump_).dump(1);
    // Beside the name, in the pop-out window's own coordinates (400 × 300).
    const auto& h = helps.front()["bounds"];
    EXPECT_NEAR(h[0].get<float>(), b[0].get<float>(), 120) << h;
    EXPECT_GT(h[1].get<float>(), b[1].get<float>()) << h;
    EXPECT_LT(h[1].get<float>(), 300) << h;
    screenshot("own_windows_popout_shape_help");
    keys(main, "ctrl+q");
    EXPECT_EQ(prog->wait(20s), 0) << read_text(dir_ / "out.log");
}

// Keys sent a millisecond apart to the comment box of a pop-out window of its own, on frames
// slowed as on a loaded machine: the pop-out holds back what one frame cannot show as the
// main window does, and each BackSpace and Left takes effect.
TEST_F(OwnWindowsE2e, KeysSentAMillisecondApartToAPopOutsCommentBoxAllTakeEffect) {
    setenv("MORIV_TEST_SLOW_FRAME_MS", "120", 1);
    auto prog = start("comment", false);
    unsetenv("MORIV_TEST_SLOW_FRAME_MS");
    const pid_t pid = prog->pid();
    ASSERT_TRUE(log_has(dir_ / "out.log", "first frame")) << read_text(dir_ / "out.log");
    const std::string popout = wait_window(pid, "Moriv.AI \u2014 Comment");
    ASSERT_FALSE(popout.empty()) << testing::PrintToString(windows_of(pid));
    // The comment box of the pop-out's own area (at its window's origin).
    const auto box = [&]() -> std::optional<nlohmann::json> {
        const auto nodes = dump_nodes(dump_);
        for (const auto& n : nodes) {
            if (n.value("role", "") != "text_input" || n.value("name", "") != "Comment")
                continue;
            const auto area = area_of(nodes, n);
            if (area && (*area)["bounds"][0] == 0.0 && (*area)["bounds"][1] == 0.0)
                return n;
        }
        return std::nullopt;
    };
    const auto box_shows = [&](const std::string& text) {
        const auto end = std::chrono::steady_clock::now() + 15s;
        while (std::chrono::steady_clock::now() < end) {
            if (const auto b = box(); b && b->value("value", "") == text)
                return true;
            std::this_thread::sleep_for(100ms);
        }
        return false;
    };
    std::optional<nlohmann::json> found;
    for (int i = 0; i < 50; ++i) {
        std::this_thread::sleep_for(300ms);
        const auto now = box();
        if (now && found && (*now)["bounds"] == (*found)["bounds"])
            break;
        found = now;
    }
    ASSERT_TRUE(found) << dump_nodes(dump_).dump(1);
    const auto& b = (*found)["bounds"];
    sh("xdotool mousemove --window " + popout + " " +
       std::to_string(static_cast<int>(b[0].get<float>() + b[2].get<float>() / 2)) + " " +
       std::to_string(static_cast<int>(b[1].get<float>() + b[3].get<float>() / 2)));
    settle(popout, POINTER_FRAMES, 300ms);
    sh("xdotool click --window " + popout + " 1");
    settle(popout, INPUT_FRAMES, 500ms);
    type_text(popout, "abcdefghij", 40);
    ASSERT_TRUE(box_shows("abcdefghij")) << box().value_or(nullptr).dump();
    sh("xdotool key --window " + popout +
       " --delay 1 End BackSpace BackSpace BackSpace BackSpace Left Left BackSpace");
    typed(popout, 300ms);
    EXPECT_TRUE(box_shows("abcef")) << box().value_or(nullptr).dump();
    kill(pid, SIGTERM);
    prog->wait(10s);
}

}  // namespace
