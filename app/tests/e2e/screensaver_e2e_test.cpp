// Screensaver launches in the real program: each switch ends the launch at once with success,
// before the settings, the hand-over or a window; an ordinary launch beside them still opens.
#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

TEST_F(WindowE2e, AScreensaverLaunchEndsAtOnceWithSuccessAndOpensNothing) {
    const fs::path data = dir_ / "data";
    for (const char* sw : {"/s", "--SCREENSAVER", "/p:4711", "/c"}) {
        SCOPED_TRACE(sw);
        const fs::path log = dir_ / "saver.log";
        Program saver({sw, "--data-dir", data.string()}, log, "debug", Welcome::AsTheTestLeftThem);
        EXPECT_EQ(saver.wait(20s), 0) << read_text(log);
        EXPECT_EQ(read_text(log).find("first frame"), std::string::npos) << read_text(log);
        // Nothing of the start-up ran: no data folder, no settings, no socket.
        EXPECT_FALSE(fs::exists(data)) << sw;
    }
    // The same program without a switch is an ordinary launch.
    const fs::path log = dir_ / "plain.log";
    Program plain({"--data-dir", data.string()}, log);
    EXPECT_FALSE(window_of(plain.pid()).empty());
    EXPECT_TRUE(log_has(log, "first frame")) << read_text(log);
}

}  // namespace
