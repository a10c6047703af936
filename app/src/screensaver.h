#pragma once
// Whether a launch is a screensaver launch. The first argument is matched against the
// screensaver switches of the Windows convention ("/s", "/p", "/c", "/p:<handle>") and the
// program's own "--screensaver"; a program file ending in ".scr" started with no argument is a
// screensaver launch as well. Every screensaver launch ends at once with success and opens no
// window: it is decided before anything else of the start-up runs. The window itself opens
// only through the program's own switches (`own_switch`).
//
// Thread contract: pure functions; `run` runs on the main thread at program entry.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace moriv::app::screensaver {

enum class Mode : std::uint8_t {
    Show,    // "/s", "-s": the screensaver proper
    Window,  // "--screensaver": the same in an ordinary window
    Exit,    // "/p", "/c", "/p:…", "/c:…", a ".scr" program without arguments: nothing shown
};

// The mode the arguments (without the program path) ask for; none for an ordinary launch.
// Only the first argument counts, compared in ASCII lower case; the program's extension only
// when there is no argument.
std::optional<Mode> mode_from_args(const std::vector<std::string>& args,
                                   const std::optional<std::filesystem::path>& program);

// None for an ordinary launch; otherwise `Exit`, whatever the switch.
std::optional<Mode> run_if_requested(const std::vector<std::string>& args,
                                     const std::optional<std::filesystem::path>& program);

// The program's own switches that open the screensaver's window, read at the same point:
// "--screensaver-window" (an ordinary window that input does not close) and
// "--screensaver-full" (every monitor covered, ending on input). Exact, first argument only.
std::optional<Mode> own_switch(const std::vector<std::string>& args);

// Ends a launch that `run_if_requested` answered: `Exit` with success, opening nothing. The
// window modes are the native window's (window::run_screensaver); given here they are logged
// and end with success too.
int run(Mode mode);

}  // namespace moriv::app::screensaver
