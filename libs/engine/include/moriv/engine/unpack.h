#pragma once
// Putting downloaded archives in place: a build's zip archive into its engine folder (every
// entry's name checked first, so that nothing lands outside the folder or over the
// installer's own files, and the program made executable), the removal of the builds a newly
// verified one supersedes, and the runtime components a build needs: unpacked once into the
// component store, each listed file checked against its digest, and linked beside the engine.
//
// Thread contract: blocking file work, no lock and no interface state; safe on any thread.
// Two installs must not write one folder at the same time (the setup flow runs one job at a
// time).
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "moriv/base/result.h"
#include "moriv/engine/install_error.h"
#include "moriv/engine/manifest/records.h"

namespace moriv::engine {

namespace install {

// The most an archive of `archive_size` catalogued bytes may write: a few times its size (real
// builds pack to about a third), and 1 MiB for a very small one. Each entry counts 4 KiB
// besides its bytes, so that a million empty entries cost as much as they do on disk.
inline constexpr std::uint64_t UNPACK_FACTOR = 8;
inline constexpr std::uint64_t UNPACK_FLOOR = 1024 * 1024;
inline constexpr std::uint64_t UNPACK_ENTRY_COST = 4096;
std::uint64_t unpack_limit(std::uint64_t archive_size);

// Extracts the zip archive into `engine_folder` and places the program (a top-level entry
// named `executable` or `executable`.exe) as exe_name(executable), mode 0755. Every entry's
// name must split at "/" and "\" into non-empty parts without ".", "..", NUL or ":"; symbolic
// links and the reserved names at the top level are refused; an archive that would write
// more than `limit` bytes (entries counted as above) is refused as a Zip failure. Stops at the
// first failure; what was written before stays (the caller unpacks into a staging folder).
Result<void, InstallError> unpack_engine(const std::filesystem::path& archive,
                                         const std::filesystem::path& engine_folder,
                                         std::string_view executable,
                                         std::uint64_t limit = UINT64_MAX);

// Sets the program's mode to 0755 (owner read-write-execute, others read-execute).
Result<void, InstallError> make_executable(const std::filesystem::path& program);

// Removes the installed builds of `backend` that a newly verified one supersedes (keeping the
// latest, and while that is unverified also the next and the latest verified one), then the
// component folders no engine lists. Returns the removed ids.
Result<std::vector<std::string>, IoError> prune_superseded(const std::filesystem::path& data_dir,
                                                           manifest::BuildBackend backend);

}  // namespace install

namespace component {

enum class ArchiveKind : std::uint8_t { TarXz, Zip, Other };

// By the address's last bytes, case-sensitive: ".tar.xz", ".zip", else Other.
ArchiveKind archive_kind(std::string_view url);

// Writes each listed file of the archive (zip when `zip`, else tar.xz) into `folder` under its
// install_as name, through "<name>.tmp" and a digest check; no more than `limit` bytes in all
// (install::unpack_limit), a file that would pass it removed with the failure.
Result<void, InstallError> unpack_files(bool zip,
                                        const std::filesystem::path& archive,
                                        const std::vector<manifest::ComponentFile>& files,
                                        const std::filesystem::path& folder,
                                        std::uint64_t limit = UINT64_MAX);

// The folder's component.json reads and equals `wanted`, and every listed file is there.
bool folder_matches(const std::filesystem::path& folder, const manifest::Component& wanted);
bool is_installed(const std::filesystem::path& data_dir, const manifest::Component& c);

// Each listed file of `source` hard-linked (copied where a link cannot be made) into
// `target`, replacing a file of that name.
Result<void, IoError> link_files(const std::filesystem::path& source,
                                 const std::vector<manifest::ComponentFile>& files,
                                 const std::filesystem::path& target);

// The names a component may not take, and its id and file names checked: refused before
// anything of it is downloaded.
Result<void, InstallError> check_names(const manifest::Component& c, std::string_view executable);

// components/<id>: "download.zip" or "download.tar.xz" in it.
std::filesystem::path archive_path(const std::filesystem::path& folder, ArchiveKind kind);

// component.json written straight over an earlier one.
Result<void, InstallError> write_record(const std::filesystem::path& folder,
                                        const manifest::Component& c);

}  // namespace component
}  // namespace moriv::engine
