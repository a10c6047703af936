#pragma once
// KataGo's settings: the rendered analysis.cfg, the engine's working folders under the data
// directory, the command lines of its "analysis" and "contribute" modes, and the merging of
// screened user overrides into "-override-config".
//
// Pure functions apart from the folder creation and the file write; safe on any thread.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "moriv/base/result.h"
#include "moriv/engine/command.h"

namespace moriv::engine {

// Why a configuration could not be written or a launch could not be built.
struct ConfigError {
    enum class Kind : std::uint8_t {
        Io,       // creating a folder or writing the file failed
        BadPath,  // a path holds a character that would cut KataGo's settings apart
    };
    Kind kind = Kind::Io;
    std::string message;  // the system's text, or which path is refused and why
    std::string path;
    bool operator==(const ConfigError&) const = default;
};

// "could not write /data/configs/analysis.cfg: Permission denied", ...
std::string display(const ConfigError& e);

namespace resolve {
// Creates, with their parents, "engines", "models", "configs", "katago-home" and "logs" under
// the data directory, in that order; stops at the first that fails.
Result<void, ConfigError> engine_dirs(const std::filesystem::path& data_dir);
}  // namespace resolve

namespace config {

inline constexpr std::string_view CFG_HEADER =
    "# KataGo analysis engine config rendered by moriv. Do not edit; moriv overwrites it.";

// How many positions KataGo analyses at once (numAnalysisThreads) and with how many search
// threads each (numSearchThreadsPerAnalysisThread).
struct Threads {
    std::uint32_t analysis = 1;
    std::uint32_t search = 32;
    bool operator==(const Threads&) const = default;
};

// The rendered file's: one position at a time with many threads, which keeps a graphics card
// busy.
inline constexpr Threads RENDERED_THREADS{1, 32};

// The threads of a CPU build on `cores` cores. A review asks about many positions at once, and
// KataGo searches them faster side by side with few threads each than one by one with many:
// up to 4 threads a position (a quarter of the cores), as many positions as the cores then
// hold. 13 cores: 4 positions of 3 threads; 4 cores: 4 of 1; 1 core: 1 of 1.
Threads fit_threads(std::uint32_t cores);

// The cores this process may run on: its affinity mask, held to its control group's CPU quota
// where a container sets one (cgroup v2 cpu.max), at least 1.
std::uint32_t usable_cores();

// `affinity` held to the smallest quota (whole cores, rounded up) of the control group that
// `self_cgroup` (the text of /proc/self/cgroup) names under `cgroup_root` and of each group
// above it; `affinity` where none sets one or none can be read.
std::uint32_t cores_within_quota(std::uint32_t affinity,
                                 const std::filesystem::path& cgroup_root,
                                 std::string_view self_cgroup);

// What a line of KataGo's start-up says of its backend: true for the CPU (Eigen) backend's
// threads ("Eigen (CPU) backend thread 0: Model version 8"), false for another backend's
// ("CUDA backend thread 0: …"), none for a line about neither.
std::optional<bool> names_cpu_backend(std::string_view line);

// What `katago version` says of its backend, which it tells without loading a network: true for
// "Using Eigen(CPU) backend", false for another "Using … backend" line, none when no line of
// the text names one.
std::optional<bool> version_names_cpu_backend(std::string_view text);

// The analysis.cfg text: eleven CR LF-terminated lines.
std::string render_analysis_cfg(std::uint32_t max_visits,
                                std::uint32_t cache_power,
                                std::string_view log_dir);

// Writes data_dir/configs/analysis.cfg (creating the engine's folders first) through an
// atomic replace, and returns its path. A log folder whose path holds CR or LF is refused:
// it would cut the file into other settings.
Result<std::filesystem::path, ConfigError> write_analysis_cfg(const std::filesystem::path& data_dir,
                                                              std::uint32_t max_visits,
                                                              std::uint32_t cache_power);

// "analysis -model M -config C -override-config homeDataDir=H,logDir=L". The home and log
// folders travel inside KataGo's comma-separated override list, so a path holding a comma,
// CR or LF is refused.
Result<LaunchSpec, ConfigError> analysis_args(const std::filesystem::path& executable,
                                              const std::filesystem::path& model,
                                              const std::filesystem::path& config,
                                              const std::filesystem::path& home_dir,
                                              const std::filesystem::path& log_dir);

// "contribute -config C -base-dir B [-cacerts F]".
LaunchSpec contribute_args(const std::filesystem::path& executable,
                           const std::filesystem::path& config,
                           const std::filesystem::path& base_dir,
                           const std::optional<std::filesystem::path>& cacerts);

// True when the text can travel inside "-override-config" (no comma, CR or LF).
bool fits_override_list(std::string_view text);

}  // namespace config

namespace options {

// "key=value" for an accepted override (the value trimmed), none when it is refused.
std::optional<std::string> override_entry(std::string_view key, std::string_view value);

// The launch with the accepted overrides appended to its "-override-config" argument (or a new
// one added).
LaunchSpec override_config_arg(LaunchSpec spec,
                               const std::vector<std::pair<std::string, std::string>>& overrides);

}  // namespace options
}  // namespace moriv::engine
