// A screen reader on the Linux desktop: a real AT-SPI client (Debian's pyatspi) on the test's
// own accessibility bus reads and drives the program as Orca would.
#include "e2e/accessibility_bus.h"
#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

TEST_F(WindowE2e, AScreenReaderReadsTheMenusAndTheBoardPlaysAPointAndHearsEachStep) {
    if (sh("command -v dbus-daemon").empty() || !fs::exists(BUS_LAUNCHER) ||
        sh("/usr/bin/python3 -c 'import pyatspi' 2>&1 && echo yes").find("yes") ==
            std::string::npos) {
        GTEST_SKIP() << "no accessibility bus or AT-SPI client installed";
    }
    const SessionBus bus;
    ASSERT_FALSE(bus.address().empty());
    const AccessibilityBus a11y(bus.address());
    ASSERT_TRUE(a11y.enable());
    const fs::path log = dir_ / "out.log";
    const fs::path record = dir_ / "game.sgf";
    fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / "sgf-pro_game.sgf", record);
    // The desktop's word alone turns the bridge on: no switch of the program's is set.
    Program prog({"--data-dir", (dir_ / "data").string(), record.string()}, log, "info",
                 Welcome::Answered, MORIV_PROGRAM, {{"DBUS_SESSION_BUS_ADDRESS", bus.address()}});
    ASSERT_TRUE(log_has(log, "the window is published on the accessibility bus")) << read_text(log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());

    const fs::path client =
        fs::path(MORIV_TEST_DATA_DIR).parent_path() / "e2e" / "screen_reader_client.py";
    const std::string said =
        sh("DBUS_SESSION_BUS_ADDRESS='" + bus.address() + "' timeout 600 /usr/bin/python3 '" +
           client.string() + "' " + win + " 2>&1; echo \"exit $?\"");
    EXPECT_NE(said.find("exit 0"), std::string::npos) << said << read_text(log);
    for (const char* check :
         {"menu bar File Edit View Layout Game Navigate Analysis Mode Help",
          "File menu holds Open from Server…", "board 19x19, 361 cells",
          "played it; title '*game.sgf", "announced 'Move 236: White at A19.'",
          "'s move reads 'A19' (Move)", "typed 'A19' into the find bar, which shows '"}) {
        EXPECT_NE(said.find(check), std::string::npos) << check << "\n" << said;
    }
    // What the client did is what the window shows: a white stone where the cell it clicked
    // says it is on the screen.
    settle(win, POINTER_FRAMES, 300ms);
    screenshot("screen_reader");
    EXPECT_TRUE(title_shows(win, "*game.sgf")) << window_name(win);
    const std::size_t at = said.find("cell A19 at ");
    ASSERT_NE(at, std::string::npos) << said;
    std::istringstream extents(said.substr(at + 12));
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    extents >> x >> y >> w >> h;
    ASSERT_GT(w, 4) << said;
    const Screen screen = load_screen(screenshot_path("screen_reader"));
    ASSERT_GT(screen.width, x + w);
    // Most of the cell is white (the stone; the board's wood has little blue), apart from the
    // stone's shaded rim and the last move's mark.
    int white = 0;
    for (int py = y; py < y + h; ++py) {
        for (int px = x; px < x + w; ++px) {
            const std::array<int, 3> c = screen.at(px, py);
            white += std::min({c[0], c[1], c[2]}) > 180 ? 1 : 0;
        }
    }
    EXPECT_GT(white, w * h / 3) << "white pixels in the cell at " << x << "," << y;
}

}  // namespace
