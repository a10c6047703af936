/*
 * Works out how the running copy was installed, and from that where an update is staged, whether
 * the copy may be replaced and which leftovers may go. The environment is gathered into an
 * InstallEnvironment, target_of_running_copy turns it into a Target, and the later functions
 * branch on that target's kind. Removal hangs on the stamp: write_update_stamp marks a folder, and
 * remove_own_folder deletes a marked one and reports anything else as foreign. The names built in
 * staging are spelled again in remove_stale_staging, so the two must change together.
 */
#include "self_update/install.h"

#include <array>
#include <cstdlib>
#include <system_error>

#include <unistd.h>

#include "moriv/base/atomic_file.h"
#include "moriv/base/log.h"
#include "moriv/base/text.h"

namespace moriv::app::self_update {
namespace {

namespace fs = std::filesystem;
using updates::TargetKind;

constexpr std::string_view LOG_TARGET = "moriv_app::self_update::install";

// Copied at once, because a later change of the environment may overwrite the text getenv points
// to.
std::optional<std::string> env_text(const char* name) {
    const char* v = std::getenv(name);
    if (v == nullptr)
        return std::nullopt;
    return std::string(v);
}

std::optional<fs::path> running_program() {
#if defined(__linux__)
    std::error_code ec;
    // The link leads to the running file. When that file has been deleted since the start,
    // canonical fails, and without a path target_of_running_copy finds no install kind.
    auto p = fs::canonical("/proc/self/exe", ec);
    if (ec)
        return std::nullopt;
    return p;
#else
    return std::nullopt;
#endif
}

// Picks the branch target_of_running_copy takes. Any system that is neither Windows nor macOS is
// called "linux" here, while running_program asks for Linux itself.
constexpr std::string_view BUILT_FOR =
#if defined(_WIN32)
    "windows";
#elif defined(__APPLE__)
    "macos";
#else
    "linux";
#endif

// Looks at the name itself, so a dangling link counts as present. A status that cannot be read
// counts as absent.
bool present(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

void remove_quietly(const fs::path& p) {
    std::error_code ec;
    fs::remove_all(p, ec);
}

// A file can be made (and removed again) in `folder`.
bool folder_writable(const fs::path& folder) {
    // Without this an empty folder would make the probe a relative name, and the current directory
    // would be tested instead.
    if (folder.empty())
        return false;
    std::string probe = (folder / ".moriv-write-probe-XXXXXX").string();
    // Making a real file also catches read-only mounts and access lists, which permission bits do
    // not show. mkstemp writes the final name over the six X's, so the buffer must be writable and
    // is the name to unlink afterwards.
    const int fd = ::mkstemp(probe.data());
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

}  // namespace

InstallEnvironment install_environment() {
    return {running_program(), env_text("APPIMAGE"), env_text("LOCALAPPDATA"),
            env_text("ProgramFiles"), std::string(BUILT_FOR)};
}

bool is_install_folder(const fs::path& folder,
                       const fs::path& root,
                       std::span<const std::string_view> names) {
    fs::path want = root;
    for (const auto name : names)
        want /= fs::path(name);
    // path's own comparison is component by component and exact.
    return folder.compare(want) == 0;
}

std::optional<Target> target_of_running_copy(const InstallEnvironment& env) {
    if (!env.exe)
        return std::nullopt;
    const fs::path& exe = *env.exe;
    const fs::path folder = exe.parent_path();
    if (env.os == "linux") {
        // Asked before the program's own path, because a program inside an AppImage runs from a
        // temporary mount; the file to replace is the image the variable names.
        if (env.appimage)
            return Target{TargetKind::AppImage, fs::path(*env.appimage)};
        // The desktop file beside the program is what tells an unpacked tarball from a bare
        // executable, such as one in a build folder.
        if (exe.filename() == "moriv" && present(folder / "moriv.desktop"))
            return Target{TargetKind::DesktopFile, exe};
        return std::nullopt;
    }
    if (env.os == "macos") {
        const fs::path contents = folder.parent_path();
        const fs::path bundle = contents.parent_path();
        // For /Applications/X.app/Contents/MacOS/moriv the three names checked are MacOS, Contents
        // and X.app, and the target is the bundle /Applications/X.app, not the program in it.
        if (folder.filename() == "MacOS" && contents.filename() == "Contents" &&
            bundle.extension() == ".app")
            return Target{TargetKind::MacBundle, bundle};
        return std::nullopt;
    }
    if (env.os == "windows") {
        constexpr std::array<std::string_view, 2> PER_USER{"Programs", "Moriv.AI"};
        constexpr std::array<std::string_view, 1> MACHINE{"Moriv.AI"};
        if (env.local_app_data && is_install_folder(folder, *env.local_app_data, PER_USER))
            return Target{TargetKind::WindowsUser, exe};
        if (env.program_files && is_install_folder(folder, *env.program_files, MACHINE))
            return Target{TargetKind::WindowsMachine, exe};
    }
    return std::nullopt;
}

// Appends to the whole name and keeps its extension: /a/moriv.AppImage with ".old" gives
// /a/moriv.AppImage.old.
fs::path with_suffix(const fs::path& path, std::string_view suffix) {
    fs::path name = path.filename();
    name += fs::path(suffix);
    return path.parent_path() / name;
}

std::optional<fs::path> install_folder(const fs::path& program) {
    // A bare file name has no parent, and the root is its own parent; neither has a folder that
    // could be swapped.
    if (!program.has_parent_path() || program.parent_path() == program)
        return std::nullopt;
    return program.parent_path();
}

std::optional<fs::path> staging(const Target& target, const fs::path& download_folder) {
    switch (target.kind) {
        case TargetKind::AppImage:
            return with_suffix(target.path, ".update");
        case TargetKind::DesktopFile: {
            const auto folder = install_folder(target.path);
            // A program at /moriv has the folder "/", whose file name is empty. It has no sibling
            // to stage in, and the suffix would give /.update inside it.
            if (!folder || folder->filename().empty())
                return std::nullopt;
            return with_suffix(*folder, ".update");
        }
        case TargetKind::MacBundle:
            if (!target.path.has_parent_path())
                return std::nullopt;
            return target.path.parent_path() / ".moriv-update";
        case TargetKind::WindowsUser:
        case TargetKind::WindowsMachine:
            return download_folder;
    }
    return std::nullopt;
}

bool can_replace(const Target& target) {
    switch (target.kind) {
        case TargetKind::WindowsUser:
        case TargetKind::WindowsMachine:
            return true;
        case TargetKind::AppImage:
        case TargetKind::MacBundle:
            return folder_writable(target.path.parent_path());
        case TargetKind::DesktopFile: {
            // The swap renames the install folder itself, inside its parent.
            const auto folder = install_folder(target.path);
            // For /opt/moriv/moriv the probe goes into /opt, not into /opt/moriv.
            return folder && folder_writable(folder->parent_path());
        }
    }
    return false;
}

// The errno travels under generic_category, which the installer's disk-full test relies on.
Result<void, std::error_code> write_update_stamp(const fs::path& folder) {
    // Whole or not at all: an empty stamp left by a full disk would still mark the folder.
    if (auto written = moriv::files::write_atomic(
            folder / fs::path(UPDATE_STAMP),
            "Made by Moriv.AI's update; the folder holding this file is removed at a later "
            "start.\n");
        !written)
        return fail(std::error_code(written.error().errno_value, std::generic_category()));
    return {};
}

bool has_update_stamp(const fs::path& folder) {
    std::error_code ec;
    // A link named like the folder is never followed: what it points to is not ours.
    if (!fs::is_directory(fs::symlink_status(folder, ec)))
        return false;
    // The stamp must be a regular file itself; a link of that name does not mark the folder.
    return fs::is_regular_file(fs::symlink_status(folder / fs::path(UPDATE_STAMP), ec));
}

// Absence is tested first, so that a missing folder is not reported as foreign. Removed says the
// stamp was found and deletion was tried, not that nothing is left.
Leftover remove_own_folder(const fs::path& folder) {
    if (!present(folder))
        return Leftover::Absent;
    if (!has_update_stamp(folder))
        return Leftover::Foreign;
    remove_quietly(folder);
    return Leftover::Removed;
}

namespace {

void remove_leftover_folder(const fs::path& folder) {
    if (remove_own_folder(folder) == Leftover::Foreign)
        moriv::log::info(LOG_TARGET, "left " + moriv::text::path_to_utf8(folder) +
                                         ": no update of this program made it");
}

}  // namespace

// The staging folder goes along with the old copy, so a call between staging and the swap would
// throw the prepared update away.
void remove_stale_staging(const Target& target) {
    switch (target.kind) {
        case TargetKind::AppImage:
            remove_leftover_folder(with_suffix(target.path, ".old"));
            remove_leftover_folder(with_suffix(target.path, ".update"));
            return;
        case TargetKind::DesktopFile:
            if (const auto folder = install_folder(target.path)) {
                remove_leftover_folder(with_suffix(*folder, ".old"));
                remove_leftover_folder(with_suffix(*folder, ".update"));
            }
            return;
        case TargetKind::MacBundle:
            remove_leftover_folder(with_suffix(target.path, ".old"));
            if (target.path.has_parent_path())
                remove_leftover_folder(target.path.parent_path() / ".moriv-update");
            return;
        case TargetKind::WindowsUser:
        case TargetKind::WindowsMachine:
            return;
    }
}

}  // namespace moriv::app::self_update
