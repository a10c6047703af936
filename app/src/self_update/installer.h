#pragma once
// Putting a staged update in place as the program exits: the AppImage file or the install
// folder renamed to its ".old" name and the staged copy renamed into its place (the old copy
// renamed back when the second rename fails), then the new copy started when asked; for the
// Windows kinds a hidden PowerShell script that waits for this process, runs the installer and
// starts the program again.
//
// Example: "/opt/moriv" becomes "/opt/moriv.old", "/opt/moriv.update/moriv-0.7.0" becomes
// "/opt/moriv", and "/opt/moriv/moriv --new-instance game.sgf" starts.
//
// Thread contract: the UI thread inside the exit hook; processes are started, never waited
// for. windows_script is pure.
#include <filesystem>
#include <string>
#include <vector>

#include "moriv/base/result.h"

#include "events/update_state.h"

namespace moriv::app::self_update {

// Puts `update` in place (see the top of this file); with `relaunch` the new copy starts with
// `args`. The failure is a text for the log: the path and the system's words.
Result<void, std::string> launch_installer(const StagedUpdate& update,
                                           bool relaunch,
                                           const std::vector<std::string>& args);

// Starts `program` with `args` when `relaunch` holds, without waiting; the failure is
// "starting <program>: <system's words>".
Result<void, std::string> relaunch(bool relaunch,
                                   const std::vector<std::string>& args,
                                   const std::filesystem::path& program);

// The PowerShell command line of a Windows install: wait for this process, run the setup
// program silently (per-user) or the installer package with a progress bar (machine-wide),
// then, when asked, start the program again. The paths come from MORIV_PID, MORIV_INSTALLER
// and MORIV_EXE.
std::string windows_script(updates::TargetKind kind, bool relaunch);

}  // namespace moriv::app::self_update
