#pragma once
// The offer of a newer Moriv.AI: comparing versions, picking the release's download for this
// computer, and building the offer the update strip shows.
//
// Example: a release "0.7.0-beta.1" against the running "0.6.2" is newer; with an AppImage
// artifact for linux/x64 at an https address the offer's download page is that address.
//
// Thread contract: pure functions; any thread.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "moriv/base/result.h"
#include "moriv/engine/manifest/records.h"

#include "events/update_state.h"

namespace moriv::app::updates {

// The running program's version.
inline constexpr std::string_view RUNNING_VERSION = "0.6.2";

// The computer an artifact must be made for, in the release manifest's words.
struct SystemDescription {
    std::string os;    // "linux", "macos", "windows"
    std::string arch;  // "x64", "arm64"
    // The operating system's version as dot-separated numbers, when it could be read.
    std::optional<std::string> os_version;
};

// This computer.
SystemDescription this_system();

// Whether `version` is a newer semantic version than `running` (major, minor, patch, then the
// pre-release by precedence, then the build metadata); false when either does not parse.
bool is_newer(std::string_view version, std::string_view running);

// A fetched (and already verified) release document read with every artifact's address made
// absolute against `address`, the document's own; or why not: the address, ": " and the JSON
// reader's text; ": unsupported manifest version N"; or the first address that resolves in
// neither way (the whole release is refused then).
Result<moriv::engine::manifest::LatestRelease, std::string> parse_release(std::string_view bytes,
                                                                          std::string_view address);

// Whether an update may be downloaded from `url`: an https address, or plain http only to
// "127.0.0.1" or "localhost" with a port ("http://localhost:8080/…"), as written, case and all.
bool download_address_allowed(std::string_view url);

// The release's artifact of `kind` for this system (its os, and its arch or "universal"), only
// at an address `download_address_allowed` takes.
std::optional<moriv::engine::manifest::Artifact> select_artifact(
    const moriv::engine::manifest::LatestRelease& release,
    moriv::engine::manifest::ArtifactKind kind,
    const SystemDescription& system);

// The download addresses of the release's artifacts for this system that may not be used
// (`download_address_allowed`). A newer release that offers nothing for
// these reasons is a failed check, not "up to date".
std::vector<std::string> refused_addresses(const moriv::engine::manifest::LatestRelease& release,
                                           const SystemDescription& system);

// The offer of the release: none unless it is newer than `running` and its version is not
// ignored, and unless it has a download for the target (when one is given) or a download page.
std::optional<AppUpdateOffer> app_update_offer(
    const moriv::engine::manifest::LatestRelease& release,
    std::string_view running,
    const std::vector<std::string>& ignored_versions,
    std::optional<TargetKind> target,
    const SystemDescription& system);

}  // namespace moriv::app::updates
