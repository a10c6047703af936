#pragma once
// How the running copy was installed, and where an update of it is prepared: the install kind
// read from the program's path and environment, the staging place of each kind, the names of
// the copies an update leaves beside the installation, and whether the copy may replace itself.
//
// Example: on Linux, "/opt/moriv/moriv" beside "/opt/moriv/moriv.desktop" with no APPIMAGE is a
// tarball install; its update is unpacked into "/opt/moriv.update" and the old folder becomes
// "/opt/moriv.old" at exit.
//
// Thread contract: pure functions over their arguments, except install_environment (reads the
// process's environment and executable path), can_replace, the stamp functions,
// remove_own_folder and remove_stale_staging (file system); any thread.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

#include "moriv/base/result.h"

#include "events/update_state.h"

namespace moriv::app::self_update {

// What decides the install kind, read fresh each time.
struct InstallEnvironment {
    std::optional<std::filesystem::path> exe;   // canonical; none when it cannot be read
    std::optional<std::string> appimage;        // APPIMAGE
    std::optional<std::string> local_app_data;  // LOCALAPPDATA
    std::optional<std::string> program_files;   // ProgramFiles
    std::string os;                             // "linux", "macos" or "windows"
    bool operator==(const InstallEnvironment&) const = default;
};

// How the running copy is installed, and the path that kind replaces: the AppImage file, the
// program file (tarball and Windows kinds) or the bundle folder.
struct Target {
    updates::TargetKind kind = updates::TargetKind::AppImage;
    std::filesystem::path path;
    bool operator==(const Target&) const = default;
};

// This process's environment and program file, for the system this program was built for.
InstallEnvironment install_environment();

// The install kind of the copy the environment describes; none for a copy that cannot update
// itself. Paths compare component by component, case counting.
std::optional<Target> target_of_running_copy(const InstallEnvironment& env);

// Whether `folder` is `root` joined with `names` in order, compared component by component.
bool is_install_folder(const std::filesystem::path& folder,
                       const std::filesystem::path& root,
                       std::span<const std::string_view> names);

// `path` with ".old" (or another suffix) appended to its own name, in the same folder.
std::filesystem::path with_suffix(const std::filesystem::path& path, std::string_view suffix);

// The install folder of a tarball copy (the program file's folder); none when it has none.
std::optional<std::filesystem::path> install_folder(const std::filesystem::path& program);

// Where an update of `target` is staged: the folder beside the AppImage or the install folder
// named with ".update" (the AppImage's copy lies in it under the image's own name),
// ".moriv-update" in the bundle's folder, or the download folder for the Windows kinds; none
// when the path has no folder to stage beside.
std::optional<std::filesystem::path> staging(const Target& target,
                                             const std::filesystem::path& download_folder);

// Whether the copy may put a new one in its place: always for the Windows kinds (their
// installer does it), else when a file can be made in the folder the swap renames within.
bool can_replace(const Target& target);

// The file an update writes into every folder it makes or sets aside beside the installation
// (the staging folder, the old copy), so that only those are ever removed: a folder of the
// same name without it is the user's own.
inline constexpr std::string_view UPDATE_STAMP = ".moriv-update-stamp";

// Writes the stamp into `folder`, which must exist: whole (through a temporary file renamed
// into place) or not at all.
Result<void, std::error_code> write_update_stamp(const std::filesystem::path& folder);

// Whether `folder` is a real folder (not a link) holding the stamp.
bool has_update_stamp(const std::filesystem::path& folder);

// What became of a folder an earlier update may have left.
enum class Leftover : std::uint8_t {
    Absent,   // nothing of that name
    Removed,  // the update's own folder, removed (as far as it could be)
    Foreign   // something else of that name, left alone
};

// Removes `folder` when it is an update's own (see UPDATE_STAMP), ignoring failures; anything
// else of that name stays.
Leftover remove_own_folder(const std::filesystem::path& folder);

// Removes, ignoring every failure, what an earlier update left beside `target`: the ".old" and
// ".update" folders of an AppImage or a tarball install and the ".old" bundle and
// ".moriv-update" of macOS, each through remove_own_folder; nothing for the Windows kinds.
// Anything of such a name without the stamp is left, and the log says so.
void remove_stale_staging(const Target& target);

}  // namespace moriv::app::self_update
