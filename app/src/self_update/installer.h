#pragma once
// Putting a staged update in place as the program exits: the staged copy checked whole and its
// program checked to be one this computer runs, the install folder renamed to its ".old" name
// (an AppImage moved into a ".old" folder) and the staged copy renamed into its place (the old
// copy put back when the second rename fails), both ".old" forms stamped as the update's own,
// then the new copy started when asked; for the Windows kinds a hidden PowerShell script that
// waits for this process, runs the installer and starts the program again.
//
// Example: "/opt/moriv" becomes "/opt/moriv.old", "/opt/moriv.update/moriv-0.7.0" becomes
// "/opt/moriv", and "/opt/moriv/moriv --new-instance game.sgf" starts.
//
// Thread contract: the UI thread inside the exit hook; processes are started, never waited
// for. windows_script is pure. The pending-mark functions touch the data folder only; any
// thread.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "moriv/base/result.h"

#include "events/update_state.h"

namespace moriv::app::self_update {

// Why a staged update was not put in place.
enum class NotPlaced : std::uint8_t {
    InTheWay,   // the ".old" name is taken by something no update of this program made
    DiskFull,   // the disk had no room for the copy set aside or its stamp
    NotWhole,   // the staged copy lacks a file of its release or holds one of another size
    CannotRun,  // the staged program is no program this computer can start
    Failed      // another failure of the system
};

// "in-the-way", "disk-full", "not-whole", "cannot-run", "failed": the notice's selector.
std::string_view not_placed_word(NotPlaced why);

struct InstallFailure {
    // None when the new copy is in place and only its start failed.
    std::optional<NotPlaced> not_placed;
    std::filesystem::path path;  // what the failure is about
    std::string text;            // for the log: the path and the system's words
    bool operator==(const InstallFailure&) const = default;
};

// Whether every file the release lists for the staged copy is there as a regular file of its
// listed size; the first one that is not, with what is wrong with it, when not.
Result<void, std::string> staged_copy_whole(const StagedUpdate& update);

// Whether the staged program (the AppImage itself, or "moriv" in the unpacked folder) is one
// this computer can start: a regular file of its own (not a symbolic link, and no other name
// for the same file), executable, with an ELF header of an executable for this build's
// processor, word size and byte order. The reason when it is not: "<path> is a symbolic link".
// Copies of the other kinds are started by their system's own means and pass.
Result<void, std::string> staged_program_runs(const StagedUpdate& update);

// Told whether the update is in place, before any copy starts (a copy started first could
// read what is settled here before it is).
using Settled = std::function<void(const Result<void, InstallFailure>&)>;

// Puts `update` in place (see the top of this file) once the staged copy is whole and its
// program can run here; with `relaunch` the new copy starts with `args`, or, when the update
// could not be put in place, the copy that was kept.
Result<void, InstallFailure> launch_installer(const StagedUpdate& update,
                                              bool relaunch,
                                              const std::vector<std::string>& args,
                                              const Settled& settled = {});

// Starts `program` with `args` when `relaunch` holds, without waiting; the failure is
// "starting <program>: <system's words>".
Result<void, std::string> relaunch(bool relaunch,
                                   const std::vector<std::string>& args,
                                   const std::filesystem::path& program);

// The mark a staged update leaves in the data folder from its staging until it is put in
// place: "pending" while it waits, or why the exit could not put it in place. A mark still
// there at the next start (the exit could not say why on a full disk, or never came) is told
// as such. The file is "<data>/update-not-installed".
std::filesystem::path pending_mark(const std::filesystem::path& data_dir);

// Writes the waiting mark, whole or not at all; the failure is a text for the log.
Result<void, std::string> mark_pending(const std::filesystem::path& data_dir);

// After the exit's install: the mark goes when the update is in place, else it says why
// (kept as "pending" when even that cannot be written).
void settle_pending(const std::filesystem::path& data_dir,
                    const Result<void, InstallFailure>& outcome);

// What a mark left by an earlier run says, the mark removed: the selector word
// ("pending" or a not_placed_word), the path and the log text.
struct NotInstalled {
    std::string reason;
    std::string path;
    std::string detail;
    bool operator==(const NotInstalled&) const = default;
};

std::optional<NotInstalled> take_pending(const std::filesystem::path& data_dir);

// The PowerShell command line of a Windows install: wait for this process, run the setup
// program silently (per-user) or the installer package with a progress bar (machine-wide),
// then, when asked, start the program again. The paths come from MORIV_PID, MORIV_INSTALLER
// and MORIV_EXE.
std::string windows_script(updates::TargetKind kind, bool relaunch);

}  // namespace moriv::app::self_update
