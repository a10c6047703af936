#pragma once
// The command line and environment of the program: what a user can choose at launch.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace moriv::app::command_line {

struct Flags {
    bool clear_settings = false;
    bool new_instance = false;
    bool operator==(const Flags&) const = default;
};

std::string debug(const Flags& flags);

struct ParsedArgs {
    std::optional<std::filesystem::path> file;
    std::optional<std::string> link;
    std::optional<std::filesystem::path> data_dir;
    std::optional<std::string> locale;
    std::optional<std::filesystem::path> screenshots;
    std::optional<std::uint32_t> move;
    Flags flags;
    bool operator==(const ParsedArgs&) const = default;
};

struct Help {
    bool operator==(const Help&) const = default;
};

struct Version {
    bool operator==(const Version&) const = default;
};

struct UnknownOption {
    std::string argument;
    bool operator==(const UnknownOption&) const = default;
};

using ParseOutcome = std::variant<ParsedArgs, Help, Version, UnknownOption>;

// The environment variables the program takes; absent means not set. `locale` holds a value
// only when the variable was valid UTF-8. `server_origins` (MORIV_SERVER_ORIGINS) points the
// Go servers' addresses elsewhere, for a stand-in of them on this machine; start-up reads it.
// `server_time_limit` (MORIV_SERVER_TIME_LIMIT_MS) shortens how long a Go server request waits
// before it gives up, so a server that never answers can be met without the full 30 s.
struct Environment {
    std::optional<std::string> data_dir;
    std::optional<std::string> locale;
    std::optional<std::string> server_origins;
    std::optional<std::string> server_time_limit;
};

// Reads MORIV_DATA_DIR, MORIV_LOCALE, MORIV_SERVER_ORIGINS and MORIV_SERVER_TIME_LIMIT_MS from
// the process environment.
Environment read_environment();

// Walks the arguments (without the program path). Pure; prints nothing.
ParseOutcome parse_args(const Environment& env, const std::vector<std::string>& args);

// The usage text, the version line and the unknown-option message, each ending in a line feed.
std::string usage_text();
std::string version_line();
std::string unknown_option_text(std::string_view argument);

// The file made absolute against the current folder with "." and ".." resolved; unchanged
// when that fails.
std::filesystem::path absolute_file(const std::filesystem::path& file);

}  // namespace moriv::app::command_line
