#include "screensaver.h"

#include <gtest/gtest.h>

namespace moriv::app::screensaver {
namespace {

TEST(ScreensaverLaunch, OnlyTheFirstArgumentsSwitchInAnyCaseMakesOne) {
    struct Case {
        std::vector<std::string> args;
        const char* program;
        std::optional<Mode> mode;
    };

    const std::optional<Mode> none;
    const Case cases[] = {
        {{"/s"}, "/opt/moriv", Mode::Show},
        {{"-S"}, "/opt/moriv", Mode::Show},
        {{"/S", "game.sgf"}, "/opt/moriv", Mode::Show},
        {{"/p"}, "/opt/moriv", Mode::Exit},
        {{"/C"}, "/opt/moriv", Mode::Exit},
        {{"/p", "1234"}, "/opt/moriv", Mode::Exit},
        {{"/p:1234"}, "/opt/moriv", Mode::Exit},
        {{"/C:99"}, "/opt/moriv", Mode::Exit},
        {{"--ScreenSaver"}, "/opt/moriv", Mode::Window},
        {{"/x"}, "/opt/moriv", none},
        {{"/"}, "/opt/moriv", none},
        {{"/px"}, "/opt/moriv", none},
        {{"/s:1"}, "/opt/moriv", none},
        {{"game.sgf", "/s"}, "/opt/moriv", none},
        {{"--screensaver=1"}, "/opt/moriv", none},
        // The program's extension counts only without arguments.
        {{}, "/opt/Moriv.SCR", Mode::Exit},
        {{"/s"}, "/opt/moriv.scr", Mode::Show},
        {{"game.sgf"}, "/opt/moriv.scr", none},
        {{}, "/opt/moriv.exe", none},
        {{}, "/opt/moriv", none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args) + " " + c.program);
        EXPECT_EQ(mode_from_args(c.args, std::filesystem::path(c.program)), c.mode);
        // Whatever the switch, the launch itself only ends.
        EXPECT_EQ(run_if_requested(c.args, std::filesystem::path(c.program)),
                  c.mode ? std::optional<Mode>(Mode::Exit) : none);
    }
    EXPECT_EQ(mode_from_args({}, std::nullopt), none);
    EXPECT_EQ(run(Mode::Exit), 0);
}

}  // namespace
}  // namespace moriv::app::screensaver
