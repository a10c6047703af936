#pragma once
// Which KataGo program and which model the engine runs, and the prepared launch: the working
// folders, the rendered analysis configuration, the command line and its environment.
// Preference: a path the user configured, then what the program installed itself, then (for
// the program) the system's search path. Also the named folders of the data directory, the
// lists of installed engines and models, and the removal of component folders no engine
// lists. Scans never fail: a folder that cannot be listed counts as empty.
//
// Thread contract: blocking file-system work and no state; safe on any thread.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "moriv/base/result.h"
#include "moriv/engine/command.h"
#include "moriv/engine/config.h"
#include "moriv/engine/download_error.h"
#include "moriv/engine/install_record.h"
#include "moriv/engine/manifest/records.h"

namespace moriv::engine {

namespace resolve_error {
struct NoBinary {
    bool operator==(const NoBinary&) const = default;
};

struct NoModel {
    // The configured network file, when one was set and is no file.
    std::optional<std::filesystem::path> tried;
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

// "no KataGo binary found", "no model found" (with " at " and the path of a configured file
// that is missing), "io: " and the system's text.
std::string display(const ResolveError& e);

// What a launch is prepared from.
struct EngineRunConfig {
    std::vector<std::pair<std::string, std::string>> overrides;  // the user's, in their order
    std::optional<std::filesystem::path> executable;
    std::optional<std::filesystem::path> model;
    std::optional<std::uint32_t> nn_cache_power;  // 20 when absent
    // The cores a CPU build's threads are fitted to; none: the rendered file's threads stand
    // (the short test of a new engine and model, say).
    std::optional<std::uint32_t> cores;
    // Whether an own KataGo whose backend nothing noted is asked for it here, before the
    // launch; without, it starts with the rendered threads unless a question asked elsewhere
    // (`backend_to_ask`, `BackendQuestion`) noted it.
    bool ask_backend = true;
    bool operator==(const EngineRunConfig&) const = default;
};

// The threads a prepared launch runs KataGo with, and where they come from: the rendered
// file, the user's own or the installed engine's settings (either key set), or fitted to the
// cores of a CPU build.
struct LaunchThreads {
    enum class Source : std::uint8_t { Rendered, Chosen, Fitted };
    Source source = Source::Rendered;
    config::Threads threads = config::RENDERED_THREADS;
    std::uint32_t cores = 0;  // with Fitted
    bool operator==(const LaunchThreads&) const = default;
};

struct PreparedLaunch {
    LaunchSpec spec;
    LaunchThreads threads;
    // The install record's backend; none for a program the program did not install.
    std::optional<manifest::BuildBackend> backend;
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

// The data directory's named folders and files; pure path joins. engine_dir checks nothing:
// pass only ids that install::check_safe_name accepted.
std::filesystem::path engines_dir(const std::filesystem::path& root);
std::filesystem::path engine_dir(const std::filesystem::path& root, std::string_view id);
std::filesystem::path models_dir(const std::filesystem::path& root);
std::filesystem::path models_json_path(const std::filesystem::path& root);
std::filesystem::path components_dir(const std::filesystem::path& root);
std::filesystem::path katago_home_dir(const std::filesystem::path& root);
std::filesystem::path logs_dir(const std::filesystem::path& root);
std::filesystem::path contribute_dir(const std::filesystem::path& root);
std::filesystem::path servers_dir(const std::filesystem::path& root);

// The records of the engines folder, the most recently installed first, then by version
// (semantic, a version that reads before one that does not), then by id, both descending.
std::vector<install::InstalledEngine> scan_engines(const std::filesystem::path& data_dir);
// Those of scan_engines whose program is an existing regular file.
std::vector<install::InstalledEngine> installed_engines(const std::filesystem::path& data_dir);
// The accepted model records, the newest first (equal times in listing order).
std::vector<install::InstalledModel> installed_models(const std::filesystem::path& data_dir);
// The record of a catalogue model that is already in place at `file`: same id, same file,
// the file exists and the digests agree without regard to letter case.
std::optional<install::InstalledModel> matching_installed_model(
    const std::filesystem::path& data_dir,
    const manifest::ModelAsset& model,
    const std::filesystem::path& file);
// Removes every folder in components/ that no installed engine's record lists. When the
// engines folder itself cannot be listed nothing is removed: an unreadable inventory must
// not look like an empty one.
Result<void, IoError> prune_components(const std::filesystem::path& data_dir);

// An install under way: the build unpacks into engines/.staging-<id>, which is renamed to
// engines/<id> only once its program is executable and its record reads back; the download
// lies beside it as engines/.download-<id>[.zip], and an install it replaces is set aside as
// engines/.replaced-<id> for the moment of the rename. None of these names is an engine.
std::filesystem::path staging_dir(const std::filesystem::path& root, std::string_view id);
std::filesystem::path replaced_dir(const std::filesystem::path& root, std::string_view id);
std::filesystem::path engine_download(const std::filesystem::path& root,
                                      std::string_view id,
                                      bool zip);

// The record of the engine folder `folder` when it counts as an installed engine: its record
// reads, names the folder, and its program lies in the folder as a regular file.
std::optional<install::InstalledEngine> installed_in(const std::filesystem::path& folder);

// What installs that were killed or failed left, removed at start before anything installs:
// every folder in engines/ that is no installed engine (installed_in), the engine downloads
// there, the partial downloads (".part") in models/ and in each component folder, and the
// component folders no engine lists. Failures are skipped; returns what was removed.
std::vector<std::filesystem::path> sweep_unfinished(const std::filesystem::path& data_dir);

// The program of the best installed engine: among the folders installed_in accepts, the
// verified first, then the latest installed (the later listed on ties). A folder without
// such a record is never taken, whatever it holds.
std::optional<std::filesystem::path> find_installed_katago(const std::filesystem::path& data_dir);

// The first KataGo program in the search-path text, then in /opt/homebrew/bin and
// /usr/local/bin. Empty and relative entries are skipped: they would name whatever folder the
// program was started from, and run a program planted there.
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

// The configured model when it is a regular file, else the installed record of the kept
// catalogue's recommended model (models.json), else the newest "*.bin.gz" or "*.txt.gz" in
// the data directory's "models" folder (the later listed on equal times).
std::optional<std::filesystem::path> find_model(
    const std::optional<std::filesystem::path>& configured, const std::filesystem::path& data_dir);

// Creates the engine's folders, writes configs/analysis.cfg and builds "analysis -model M
// -config C -override-config homeDataDir=…,logDir=…" with the installed engine's own settings
// and then the user's overrides appended, and the engine's environment. Stops at the first
// step that fails; what was made before it stays.
Result<LaunchSpec, ResolveError> prepare_launch(const EngineRunConfig& config,
                                                const std::filesystem::path& data_dir);

// prepare_launch with the threads in force. When the program is a CPU build (its install
// record's backend is Eigen, or for a program the program did not install, what was noted of it
// (note_backend_seen): its answer to `version`, asked once before its first start, or the
// start-up lines of an earlier start) and neither numAnalysisThreads
// nor numSearchThreadsPerAnalysisThread is set, both are fitted to `config.cores` and travel
// in "-override-config"; the rendered file stays as it is.
Result<PreparedLaunch, ResolveError> prepare_analysis(const EngineRunConfig& config,
                                                      const std::filesystem::path& data_dir);

// What the start-up lines of the program said of its backend, kept in configs/backends.txt
// with the program's size and time of change, so that another build put in its place is not
// taken for the one seen. Written only when it changes.
Result<void, ConfigError> note_backend_seen(const std::filesystem::path& data_dir,
                                            const std::filesystem::path& program,
                                            bool cpu);
// True when the program, as it is now, was noted running the CPU backend.
bool seen_cpu_backend(const std::filesystem::path& data_dir, const std::filesystem::path& program);
// What was noted of the program as it is now: true for the CPU backend, false for another, none
// when nothing was.
std::optional<bool> noted_backend(const std::filesystem::path& data_dir,
                                  const std::filesystem::path& program);

// Asks the program itself: runs `program version` (which loads no network) and reads its
// backend line; none when it does not run, names no backend or takes longer than `limit`
// (it is then ended).
std::optional<bool> ask_backend(const std::filesystem::path& program,
                                std::chrono::milliseconds limit = std::chrono::seconds(5));

// The question `ask_backend` asks, in a form another thread can end: `ask` blocks the thread
// that asks (the blocking pool, so that no window waits for a launcher that holds its answer
// back), and `cancel`, from any thread, ends that wait at once with no answer, the program and
// everything it started with it. After a cancel, an `ask` starts nothing.
class BackendQuestion {
public:
    BackendQuestion();
    ~BackendQuestion();
    BackendQuestion(const BackendQuestion&) = delete;
    BackendQuestion& operator=(const BackendQuestion&) = delete;

    std::optional<bool> ask(const std::filesystem::path& program, std::chrono::milliseconds limit);
    void cancel();

private:
    int stop_ = -1;  // an eventfd, readable once cancelled
};

// The program whose backend `prepare_analysis` would ask before a launch from `config`: an own
// KataGo, with threads to fit and none chosen, whose backend neither its install record nor a
// note names. None when nothing is to be asked.
std::optional<std::filesystem::path> backend_to_ask(const EngineRunConfig& config,
                                                    const std::filesystem::path& data_dir);

// KataGo's nnCacheSizePowerOfTwo for a memory budget: floor(log2(max(1, bytes / 3088)))
// held within 10 … 40.
std::uint32_t nn_cache_size_power(std::uint64_t budget_bytes);

}  // namespace resolve

namespace install {
// The pairs of `values` in key order, every "{engine_dir}" in a value replaced by the folder.
std::vector<std::pair<std::string, std::string>> expand_engine_dir(
    std::string_view engine_dir, const std::map<std::string, std::string>& values);
}  // namespace install

namespace contribute::process {
// The engine's own option overrides and environment from the install record beside the
// program (only when the record's executable is that program), with the device to use when
// the machine has more than one GPU. Empty lists for a program the program did not install.
struct DeviceConfig {
    std::vector<std::pair<std::string, std::string>> overrides;
    std::vector<std::pair<std::string, std::string>> env;
    // The install record's backend; none for a program the program did not install.
    std::optional<manifest::BuildBackend> backend;
    bool operator==(const DeviceConfig&) const = default;
};

DeviceConfig device_config(const std::filesystem::path& program);
}  // namespace contribute::process
}  // namespace moriv::engine
