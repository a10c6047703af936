// Keys and a drag sent far faster than the program draws, in the real program on the virtual
// display: xdotool with a millisecond between events, frames slowed as on a loaded machine. In Game
// Info's Event field ten BackSpaces delete ten characters and five Lefts and a BackSpace delete the
// character five places back; a press, moves and a release on the border between two areas move it.
#include <sstream>

#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

// The xdotool steps of a key pressed `count` times.
std::string times(int count, const std::string& key) {
    std::string out;
    for (int i = 0; i < count; ++i)
        out += " " + key;
    return out;
}

float right_edge(const nlohmann::json& area) {
    const auto& b = area["bounds"];
    return b[0].get<float>() + b[2].get<float>();
}

TEST_F(WindowE2e, KeysAndADragSentAMillisecondApartAllTakeEffect) {
    const WithoutVariable no_bus("DBUS_SESSION_BUS_ADDRESS");
    const fs::path log = dir_ / "out.log";
    const fs::path dump = dir_ / "access.json";
    setenv("MORIV_ACCESS_DUMP", dump.c_str(), 1);
    // Frames as slow as on a loaded machine: each burst below falls between two of them.
    setenv("MORIV_TEST_SLOW_FRAME_MS", "120", 1);
    Program prog({"--data-dir", (dir_ / "data").string()}, log);
    unsetenv("MORIV_TEST_SLOW_FRAME_MS");
    unsetenv("MORIV_ACCESS_DUMP");
    ASSERT_TRUE(log_has(log, "first frame")) << read_text(log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());

    keys(win, "ctrl+i");
    ASSERT_TRUE(dump_node(dump, "window", "Game Info", 10s)) << read_text(log);
    // The window is placed in its first frames: read the field once it stands still.
    const auto field = dump_steady(dump, "text_input", "Event");
    ASSERT_TRUE(field) << read_text(dump);
    click_node(win, *field);
    const std::string text = "0123456789ABCDEFGHIJ";
    type_text(win, text, 40);
    ASSERT_TRUE(dump_shows(dump, "text_input", "Event", text)) << read_text(log);

    // Each key takes frames of its own, which a loaded machine draws a few a second: the
    // check waits for the frames, not for a time.
    sh("xdotool key --window " + win + " --delay 1 End" + times(10, "BackSpace"));
    typed(win, 300ms);
    EXPECT_TRUE(dump_shows(dump, "text_input", "Event", "0123456789"))
        << dump_node(dump, "text_input", "Event", 1s).value_or(nullptr).dump();
    sh("xdotool key --window " + win + " --delay 1" + times(5, "Left") + " BackSpace");
    typed(win, 300ms);
    EXPECT_TRUE(dump_shows(dump, "text_input", "Event", "012356789"))
        << dump_node(dump, "text_input", "Event", 1s).value_or(nullptr).dump();
    // Tab leaves the field with its text; Escape lets the next field go, then closes the
    // window.
    keys(win, "Tab");
    for (int i = 0; i < 3 && dump_node(dump, "window", "Game Info", 500ms); ++i) {
        keys(win, "Escape");
        const auto closed_by = std::chrono::steady_clock::now() + 3s;
        while (dump_node(dump, "window", "Game Info", 200ms) &&
               std::chrono::steady_clock::now() < closed_by)
            std::this_thread::sleep_for(100ms);
    }
    ASSERT_FALSE(dump_node(dump, "window", "Game Info", 300ms)) << "Escape closes Game Info";

    // The border between the Tree and the Comment areas, dragged 40 pixels to the left: the
    // move onto it, the press, four moves and the release a millisecond apart.
    const auto tree = dump_node(dump, "area", "Tree area");
    const auto comment = dump_node(dump, "area", "Comment area");
    ASSERT_TRUE(tree && comment) << read_text(dump);
    const auto& t = (*tree)["bounds"];
    const int x = static_cast<int>((right_edge(*tree) + (*comment)["bounds"][0].get<float>()) / 2);
    const int y = static_cast<int>(t[1].get<float>() + t[3].get<float>() / 2);
    std::ostringstream drag;
    drag << "xdotool mousemove --window " << win << " " << x << " " << y
         << " sleep 0.001 mousedown 1";
    for (int step = 1; step <= 4; ++step) {
        drag << " sleep 0.001 mousemove --window " << win << " " << x - 10 * step << " " << y;
    }
    drag << " sleep 0.001 mouseup 1";
    sh(drag.str());
    typed(win, 300ms);
    const float before = right_edge(*tree);
    bool moved = false;
    const auto moved_by = std::chrono::steady_clock::now() + 15s;
    while (!moved && std::chrono::steady_clock::now() < moved_by) {
        if (const auto now = dump_node(dump, "area", "Tree area", 1s))
            moved = right_edge(*now) < before - 30;
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_TRUE(moved) << "the split did not move: "
                       << dump_node(dump, "area", "Tree area", 1s).value_or(nullptr).dump();
    kill(prog.pid(), SIGTERM);
    prog.wait(10s);
}

}  // namespace
