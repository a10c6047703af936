#pragma once
// The per-user folders the program keeps its files in: the data folder and the configuration
// folder. Each platform answers from its own conventions (known_folders_posix.cpp: the XDG base
// directories); callers never read the environment for these themselves.
//
// Thread contract: reads the process environment; call from the UI thread at start-up.
#include <filesystem>
#include <optional>

namespace moriv::app::platform::known_folders {

// The program's per-user data folder ($XDG_DATA_HOME or ~/.local/share, then kelvara/moriv);
// none when neither is known.
std::optional<std::filesystem::path> data_folder();

// The program's per-user configuration folder ($XDG_CONFIG_HOME or ~/.config, then
// kelvara/moriv); none when neither is known.
std::optional<std::filesystem::path> config_folder();

}  // namespace moriv::app::platform::known_folders
