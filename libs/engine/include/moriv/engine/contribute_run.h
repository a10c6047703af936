#pragma once
// Preparing one run of KataGo's contribute mode: its per-run configuration (which carries the
// account's password, so it is written private to the user and only ever created anew), the
// pruning of old output earlier runs left behind, and the command with the engine's own
// settings and device choice.
//
// Thread contract: blocking file-system work and no state; call from the blocking pool.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include <sys/types.h>

#include "moriv/base/result.h"
#include "moriv/engine/command.h"
#include "moriv/engine/download_error.h"
#include "moriv/engine/resolve.h"

namespace moriv::engine::contribute {

// The training server's base address.
inline constexpr std::string_view TRAINING_SERVER = "https://katagotraining.org/";

// Which file a write made, so that removing it later cannot remove a newer file that took
// its name meanwhile. The inode of a deleted file is soon given to the next one, so the
// time of the file's creation is kept with it.
struct WrittenFile {
    dev_t device = 0;
    ino_t inode = 0;
    std::int64_t changed_s = 0;
    std::int64_t changed_ns = 0;
    bool operator==(const WrittenFile&) const = default;
};

// Writes `bytes` as a new file readable by the user alone (0600) in a folder only the user
// may enter (0700; the folder and its parents are created): the old file is deleted first,
// the new one created exclusively (a file or link appearing meanwhile is an error, never
// followed), written whole and flushed to disk. On failure nothing is left at `path`.
Result<WrittenFile, IoError> write_private_file(const std::filesystem::path& path,
                                                std::string_view bytes);

// Deletes `path` when it is still the file `written` names; a missing file, or another file
// at that name, is left as it is and is no error.
Result<void, IoError> remove_written(const std::filesystem::path& path, const WrittenFile& written);

namespace process {

// How long each folder of KataGo's run folders keeps its files.
struct PruneRule {
    std::string_view folder;
    std::chrono::seconds max_age;
};

inline constexpr PruneRule PRUNE_RULES[] = {
    {"tdata", std::chrono::seconds(86'400)},
    {"sgfs", std::chrono::seconds(2'592'000)},
    {"logs", std::chrono::seconds(2'592'000)},
};

// The seven lines of contribute.cfg, each value quoted (a backslash before every '"' and
// '\\'). A value holding CR or LF is refused with "{key} cannot be written to a KataGo
// config", which never holds the value.
Result<std::string, IoError> render_config(std::string_view server,
                                           std::string_view name,
                                           std::string_view password,
                                           const std::filesystem::path& home,
                                           std::uint32_t games);

// render_config written by write_private_file.
Result<WrittenFile, IoError> write_config(const std::filesystem::path& path,
                                          std::string_view server,
                                          std::string_view name,
                                          std::string_view password,
                                          const std::filesystem::path& home,
                                          std::uint32_t games);

// Deletes, in every real folder of the contribute folder, the files (and links) under
// "tdata" older than a day and under "sgfs" and "logs" older than 30 days, sub-folders
// included; folders stay, and so does a file dated in the future. Returns how many went. A
// missing contribute folder prunes nothing; one that cannot be listed is an error.
Result<std::uint32_t, IoError> prune_output(const std::filesystem::path& contribute_dir,
                                            std::filesystem::file_time_type now);

// The command of a run: the engine's folders made, the program found (the configured one,
// an installed one, the search path), "contribute -config C -base-dir B [-cacerts F]" with a
// plain "cacert.pem" beside the program, then the engine's own settings and device choice
// as "-override-config" entries and its environment.
Result<LaunchSpec, ResolveError> prepare(const EngineRunConfig& config,
                                         const std::filesystem::path& data_dir,
                                         const std::filesystem::path& config_path);

}  // namespace process
}  // namespace moriv::engine::contribute
