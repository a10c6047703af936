/*
 * Turns the environment and the arguments into one outcome: settings to start with, a request for
 * help or the version, or an option that is not known. read_environment copies the variables, and
 * parse_args starts from the data folder and locale among them, so an argument replaces what the
 * environment gave. The other functions write the texts for these outcomes and make a file path
 * absolute. Nothing here prints or exits.
 */
#include "command_line.h"

#include <cstdlib>
#include <system_error>

#include "moriv/base/text.h"
#include "moriv/base/version.h"

namespace moriv::app::command_line {
namespace {

// Decimal digits with an optional leading "+", at most 2^32 - 1.
std::optional<std::uint32_t> parse_move(std::string_view s) {
    const auto value = moriv::text::parse_unsigned(s, UINT32_MAX);
    if (!value)
        return std::nullopt;
    return static_cast<std::uint32_t>(*value);
}

// The scheme's case does not matter. An address with another scheme, such as ftp, is not a link
// here and is read as a file path.
bool is_link(std::string_view arg) {
    return moriv::text::starts_with_ci(arg, "http://") ||
           moriv::text::starts_with_ci(arg, "https://");
}

}  // namespace

std::string debug(const Flags& flags) {
    return std::string("Flags { clear_settings: ") + (flags.clear_settings ? "true" : "false") +
           ", new_instance: " + (flags.new_instance ? "true" : "false") + " }";
}

Environment read_environment() {
    Environment env;
    // A variable that is set but empty still counts as present, as getenv returns null only for
    // one that is not set.
    if (const char* d = std::getenv("MORIV_DATA_DIR"))
        env.data_dir = std::string(d);
    if (const char* o = std::getenv("MORIV_SERVER_ORIGINS"))
        env.server_origins = std::string(o);
    if (const char* t = std::getenv("MORIV_SERVER_TIME_LIMIT_MS"))
        env.server_time_limit = std::string(t);
    if (const char* l = std::getenv("MORIV_LOCALE")) {
        if (moriv::text::is_valid_utf8(l))
            env.locale = std::string(l);
    }
    return env;
}

ParseOutcome parse_args(const Environment& env, const std::vector<std::string>& args) {
    ParsedArgs out;
    if (env.data_dir)
        out.data_dir = moriv::text::utf8_to_path(*env.data_dir);
    out.locale = env.locale;

    // File and link exclude each other and the last one given wins: after "a.sgf" and then a web
    // address, only the link remains.
    auto positional = [&out](const std::string& arg) {
        if (is_link(arg)) {
            out.link = arg;
            out.file.reset();
        } else {
            out.file = moriv::text::utf8_to_path(arg);
            out.link.reset();
        }
    };

    bool only_positional = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (only_positional) {
            positional(arg);
            continue;
        }
        // An option that takes a value takes the next argument whatever it looks like: in "--move
        // --help" the second word is the move's text, not a request for help.
        const bool has_next = i + 1 < args.size();
        if (arg == "--move") {
            // A number that cannot be read clears an earlier --move too: "--move 5 --move x"
            // leaves no move.
            out.move = has_next ? parse_move(args[++i]) : std::nullopt;
        } else if (arg == "--locale") {
            if (has_next) {
                out.locale = args[++i];
            } else {
                // As the last argument, without a value, the option also drops the locale that
                // came from the environment. --data-dir does the same with its folder.
                out.locale.reset();
            }
        } else if (arg == "--data-dir") {
            if (has_next) {
                out.data_dir = moriv::text::utf8_to_path(args[++i]);
            } else {
                out.data_dir.reset();
            }
        } else if (arg == "--screenshots") {
            if (has_next) {
                out.screenshots = moriv::text::utf8_to_path(args[++i]);
            } else {
                out.screenshots.reset();
            }
        } else if (arg == "--new-instance") {
            out.flags.new_instance = true;
        } else if (arg == "--clear-settings") {
            out.flags.clear_settings = true;
        } else if (arg == "-h" || arg == "--help") {
            // Ends the walk at once, so the first of help, version or an unknown option decides,
            // and whatever was gathered before it is dropped.
            return Help{};
        } else if (arg == "-V" || arg == "--version") {
            return Version{};
        } else if (arg == "--") {
            only_positional = true;
        } else if (arg.size() >= 5 && arg.compare(0, 5, "-psn_") == 0) {
            // A process serial number that some launchers add; not ours to read.
        } else if (!arg.empty() && arg.front() == '-') {
            // The "-psn_" test has to stand before this one, or such an argument would end here as
            // unknown. A lone "-" ends here too, while an empty argument goes on as a file.
            return UnknownOption{arg};
        } else {
            positional(arg);
        }
    }
    return out;
}

std::string usage_text() {
    return "Usage: moriv [OPTIONS] [FILE | URL]\n"
           "\n"
           "Opens a game record, or the game at a web address, for review. While\n"
           "Moriv.AI is already running, the record opens there instead.\n"
           "\n"
           "Options:\n"
           "      --move <N>           open the record at the main line's move N\n"
           "      --locale <TAG>       show the app in this language, such as ko\n"
           "      --data-dir <DIR>     keep settings, engines and caches in DIR\n"
           "      --new-instance       start another Moriv.AI beside the one running\n"
           "      --clear-settings     delete the stored settings before starting\n"
           "      --screenshots <DIR>  draw every documented scene into DIR, then exit\n"
           "  -h, --help               print this help and exit\n"
           "  -V, --version            print the version and exit\n"
           "      --                   read every later argument as a file or link,\n"
           "                           even one that starts with -\n";
}

std::string version_line() {
    return std::string(moriv::APP_NAME) + " " + std::string(moriv::APP_VERSION) + "\n";
}

std::string unknown_option_text(std::string_view argument) {
    return "moriv: unknown option " + std::string(argument) +
           "\nTry 'moriv --help' for the options.\n";
}

std::filesystem::path absolute_file(const std::filesystem::path& file) {
    if (file.empty())
        return file;
    std::error_code ec;
    std::filesystem::path abs = std::filesystem::absolute(file, ec);
    if (ec)
        return file;
    // Works on the text alone and follows no symbolic links: "/a/b/../c.sgf" becomes "/a/c.sgf"
    // even where b is a link to another folder.
    return abs.lexically_normal();
}

}  // namespace moriv::app::command_line
