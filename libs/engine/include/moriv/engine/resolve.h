#pragma once
// Which KataGo program and which model the engine runs, and the prepared launch: the working
// folders, the rendered analysis configuration, the command line and its environment.
// Preference: a path the user configured, then what the program installed itself (nothing is
// installed by this build yet), then (for the program) the system's search path.
//
// Thread contract: blocking file-system work and no state; safe on any thread.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "moriv/base/result.h"
#include "moriv/engine/command.h"

namespace moriv::engine {

namespace resolve_error {
struct NoBinary {
    bool operator==(const NoBinary&) const = default;
};

struct NoModel {
    bool operator==(const NoModel&) const = default;
};

// A folder could not be made or the configuration could not be written.
struct Io {
    std::string message;
    bool operator==(const Io&) const = default;
};
}  // namespace resolve_error

// Why no engine can be prepared.
using ResolveError =
    std::variant<resolve_error::NoBinary, resolve_error::NoModel, resolve_error::Io>;

// "no KataGo binary found", "no model found", "io: " and the system's text.
std::string display(const ResolveError& e);

// What a launch is prepared from.
struct EngineRunConfig {
    std::vector<std::pair<std::string, std::string>> overrides;  // the user's, in their order
    std::optional<std::filesystem::path> executable;
    std::optional<std::filesystem::path> model;
    std::optional<std::uint32_t> nn_cache_power;  // 20 when absent
    bool operator==(const EngineRunConfig&) const = default;
};

namespace resolve {

// The program's file name on this platform.
#ifdef _WIN32
inline constexpr std::string_view KATAGO_FILE = "katago.exe";
#else
inline constexpr std::string_view KATAGO_FILE = "katago";
#endif

// The visit limit written into the rendered configuration; queries carry their own.
inline constexpr std::uint32_t CONFIG_MAX_VISITS = 500;

// The program of the best installed engine. Nothing installs engines yet: always none.
std::optional<std::filesystem::path> find_installed_katago(const std::filesystem::path& data_dir);

// The first KataGo program in the search-path text, then in /opt/homebrew/bin and
// /usr/local/bin. An empty entry stands for the current folder.
std::optional<std::filesystem::path> search_path(const std::optional<std::string>& path_text);

// The configured program when it is a regular file, else the installed one, else the search
// path. A configured path that names no file is passed over silently.
std::optional<std::filesystem::path> find_katago(
    const std::optional<std::filesystem::path>& configured,
    const std::filesystem::path& data_dir,
    const std::optional<std::string>& path_text);

// find_katago with the configured path from the run configuration and the search path read
// from the PATH environment variable now.
std::optional<std::filesystem::path> find_katago_from_env(const EngineRunConfig& config,
                                                          const std::filesystem::path& data_dir);

// The configured model when it is a regular file, else the newest "*.bin.gz" or "*.txt.gz" in
// the data directory's "models" folder (the later listed on equal times).
std::optional<std::filesystem::path> find_model(
    const std::optional<std::filesystem::path>& configured, const std::filesystem::path& data_dir);

// Creates the engine's folders, writes configs/analysis.cfg and builds "analysis -model M
// -config C -override-config homeDataDir=…,logDir=…" with the user's overrides appended.
// Stops at the first step that fails; what was made before it stays.
Result<LaunchSpec, ResolveError> prepare_launch(const EngineRunConfig& config,
                                                const std::filesystem::path& data_dir);

// KataGo's nnCacheSizePowerOfTwo for a memory budget: floor(log2(max(1, bytes / 3088)))
// held within 10 … 40.
std::uint32_t nn_cache_size_power(std::uint64_t budget_bytes);

}  // namespace resolve
}  // namespace moriv::engine
