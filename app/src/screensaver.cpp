/*
 * Sorts a launch by its first argument into two separate sets of switches. run_if_requested
 * answers for the convention's switches, and its Exit goes to run, which returns 0. own_switch
 * answers for the two longer switches; mode_from_args compares whole strings, so it gives none for
 * those.
 */
#include "screensaver.h"

#include <string_view>

#include "moriv/base/log.h"

namespace moriv::app::screensaver {
namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::screensaver";

// Changes only the bytes A to Z, so the result does not depend on the locale and other bytes pass
// unchanged.
std::string ascii_lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

}  // namespace

std::optional<Mode> mode_from_args(const std::vector<std::string>& args,
                                   const std::optional<std::filesystem::path>& program) {
    if (args.empty()) {
        if (program && ascii_lower(program->extension().string()) == ".scr")
            return Mode::Exit;
        return std::nullopt;
    }
    const std::string first = ascii_lower(args.front());
    if (first == "--screensaver")
        return Mode::Window;
    if (first.size() == 2) {
        // "/S" arrives here as "/s" and gives Show. The dash form exists for "s" alone: "-p" and
        // "-c" give none.
        if (first == "/s" || first == "-s")
            return Mode::Show;
        if (first == "/p" || first == "/c")
            return Mode::Exit;
        return std::nullopt;
    }
    // A preview's window handle may come glued on after a colon; it is not used.
    if (first.size() > 2 && (first.starts_with("/p:") || first.starts_with("/c:")))
        return Mode::Exit;
    return std::nullopt;
}

std::optional<Mode> run_if_requested(const std::vector<std::string>& args,
                                     const std::optional<std::filesystem::path>& program) {
    // Only the presence of a mode matters here; Show and Window are turned into Exit too.
    if (!mode_from_args(args, program))
        return std::nullopt;
    return Mode::Exit;
}

std::optional<Mode> own_switch(const std::vector<std::string>& args) {
    if (args.empty())
        return std::nullopt;
    // Compared without lowering the case, unlike in mode_from_args.
    if (args.front() == "--screensaver-window")
        return Mode::Window;
    if (args.front() == "--screensaver-full")
        return Mode::Show;
    return std::nullopt;
}

int run(Mode mode) {
    if (mode != Mode::Exit)
        moriv::log::warn(LOG_TARGET,
                         "a screensaver switch opens no window; "
                         "--screensaver-window and --screensaver-full do");
    return 0;
}

}  // namespace moriv::app::screensaver
