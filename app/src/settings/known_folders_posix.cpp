#include <cstdlib>
#include <string_view>

#include "settings/known_folders.h"

namespace moriv::app::platform::known_folders {
namespace {

// The vendor and program folders below each base folder.
std::filesystem::path program_below(const std::filesystem::path& base) {
    return base / "kelvara" / "moriv";
}

// An environment variable that holds an absolute path; relative values are ignored, as the
// XDG base directory rules ask.
std::optional<std::filesystem::path> absolute_variable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] != '/')
        return std::nullopt;
    return std::filesystem::path(value);
}

// $<variable>, else ~/<fallback below home>, then the program's folders.
std::optional<std::filesystem::path> base_folder(const char* variable,
                                                 std::string_view below_home) {
    if (auto base = absolute_variable(variable))
        return program_below(*base);
    if (auto home = absolute_variable("HOME"))
        return program_below(*home / std::filesystem::path(below_home));
    return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> data_folder() {
    return base_folder("XDG_DATA_HOME", ".local/share");
}

std::optional<std::filesystem::path> config_folder() {
    return base_folder("XDG_CONFIG_HOME", ".config");
}

}  // namespace moriv::app::platform::known_folders
