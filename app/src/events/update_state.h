#pragma once
// What the program keeps of updates between frames: the offer of a newer Moriv.AI, the state of
// its download, and the marks the update check and the update strip leave for each other.
//
// Thread contract: UI thread only (owned by App); the download's progress arrives as events.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "moriv/engine/pending_update.h"

namespace moriv::app::updates {

// How far a download has come; `known` when the total is.
struct DownloadProgress {
    bool known = false;
    std::uint64_t total = 0;
    std::uint64_t received = 0;
    bool operator==(const DownloadProgress&) const = default;
};

// How the running copy was installed, which decides what an update downloads.
enum class TargetKind : std::uint8_t {
    AppImage,
    DesktopFile,
    MacBundle,
    WindowsUser,
    WindowsMachine
};

// What "Update and restart" downloads: the address, SHA-256 and (when the catalogue names it)
// size of the chosen artifact.
struct UpdatePart {
    TargetKind target = TargetKind::AppImage;
    std::string url;
    std::string sha256;
    std::optional<std::uint64_t> size;
    bool operator==(const UpdatePart&) const = default;
};

// A newer Moriv.AI: what to download in place of the running copy, and where a person would
// download it by hand; at least one of the two.
struct AppUpdateOffer {
    std::optional<UpdatePart> update;
    std::string version;
    std::optional<std::string> download_page;
    bool operator==(const AppUpdateOffer&) const = default;
};

}  // namespace moriv::app::updates

namespace moriv::app::self_update {

// One regular file of a staged copy as the release lists it: its path below the new copy
// (empty for a copy that is one file) and its size in bytes.
struct StagedFile {
    std::filesystem::path path;
    std::uint64_t size = 0;
    bool operator==(const StagedFile&) const = default;
};

// An update ready to be put in place at exit: the kind and path of the running copy, the
// new copy (the AppImage beside it, the unpacked top folder or bundle, or the Windows
// installer file), and the files the new copy must hold whole before it takes the old
// one's place.
struct StagedUpdate {
    updates::TargetKind kind = updates::TargetKind::AppImage;
    std::filesystem::path target;
    std::filesystem::path staged;
    std::vector<StagedFile> files;
    bool operator==(const StagedUpdate&) const = default;
};

namespace state {
struct Idle {
    bool operator==(const Idle&) const = default;
};

struct Downloading {
    updates::DownloadProgress progress;
    bool operator==(const Downloading&) const = default;
};

// Installs when the program exits.
struct Staged {
    StagedUpdate update;
    bool operator==(const Staged&) const = default;
};

struct Failed {
    std::string message;
    bool operator==(const Failed&) const = default;
};
}  // namespace state

using SelfUpdateState = std::variant<state::Idle, state::Downloading, state::Staged, state::Failed>;

}  // namespace moriv::app::self_update

namespace moriv::app::updates {

struct UpdateState {
    // Help › Check for Updates… asked for the check that is running: its answer is shown even
    // when it finds nothing.
    bool asked_from_menu = false;
    // A newer KataGo build and/or a new recommended model for this computer, with the GPU a
    // faster build would run on; replaced by each check's answer.
    std::optional<moriv::engine::install::PendingUpdate> engine_offer;
    // Install… was pressed: the install waits for the metered-connection probe's answer.
    bool install_requested = false;
    // The setup job Install… started (0: none), whose failure is reported.
    std::uint64_t install_job = 0;
    std::optional<AppUpdateOffer> app_offer;
    self_update::SelfUpdateState self_update;
    // Start the program again once the staged update is installed at exit.
    bool relaunch = false;
};

}  // namespace moriv::app::updates
