#pragma once
// Preparing a downloaded update beside the running copy: an AppImage copied next to the old
// one, a tarball unpacked into its staging folder (every entry kept inside that folder, links
// included) with the user's own files of the install folder carried over, and for the Windows
// kinds the installer file itself. The running copy is never touched here.
//
// Example: staging "moriv-0.7.0.tar.gz" for "/opt/moriv/moriv" unpacks into
// "/opt/moriv.update", finds "/opt/moriv.update/moriv-0.7.0/moriv", copies the user's
// "/opt/moriv/notes.txt" into the new folder and stages that folder.
//
// Thread contract: stage and keep_user_files block on file work (and, on macOS, a child
// process); run them on the blocking pool. step_word and stage_error are pure.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

#include "moriv/base/result.h"

#include "events/update_state.h"
#include "self_update/install.h"

namespace moriv::app::self_update {

// The failed step of an Io error; its word is the message's selector.
enum class StageStep : std::uint8_t {
    Copying,
    OpeningDownload,
    ReadingArchive,
    ReadingEntry,
    Unpacking,
    KeepingFiles,
    Executable,
    StagingFolder,
    UnpackedFolder
};

// "copying", "opening-download", ... "unpacked-folder".
std::string_view step_word(StageStep step);

namespace stage_failure {
struct NoPlace {
    bool operator==(const NoPlace&) const = default;
};

struct Io {
    std::string detail;
    StageStep step = StageStep::Copying;
    bool operator==(const Io&) const = default;
};

struct NoBinary {
    bool operator==(const NoBinary&) const = default;
};

struct DittoNotStarted {
    std::string detail;
    bool operator==(const DittoNotStarted&) const = default;
};

struct DittoFailed {
    std::string status;
    bool operator==(const DittoFailed&) const = default;
};

struct NoApplication {
    bool operator==(const NoApplication&) const = default;
};

// The disk of the staging place filled up while the new copy was written (the unpack, or
// the user's files carried into it); what was staged is gone again.
struct DiskFull {
    bool operator==(const DiskFull&) const = default;
};
}  // namespace stage_failure

using StageError = std::variant<stage_failure::NoPlace,
                                stage_failure::Io,
                                stage_failure::NoBinary,
                                stage_failure::DittoNotStarted,
                                stage_failure::DittoFailed,
                                stage_failure::NoApplication,
                                stage_failure::DiskFull>;

// The Io error of a step, with the system's text.
StageError stage_error(StageStep step, const std::error_code& ec);
StageError stage_error(StageStep step, std::string detail);

// "Io { step: unpacking, detail: … }" and the like, for the log.
std::string display(const StageError& e);

// Stages the downloaded file for the target (see the top of this file). `download_folder` is
// where the download lies, the Windows kinds' staging place. A staging that fails after its
// folder was made removes that folder again (it is the update's own), so no part of a copy
// stays to be taken for a whole one. The result lists the new copy's files with their sizes.
Result<StagedUpdate, StageError> stage(const Target& target,
                                       const std::filesystem::path& downloaded,
                                       const std::filesystem::path& download_folder);

// Unpacks a gzip-compressed tar archive into `folder` (which must exist). An entry whose name
// is absolute or climbs out with "..", a hard link, and a symbolic link whose target would
// point outside `folder` (or at it, or at a folder holding the link) are refused with
// Unpacking; nothing is written outside `folder`. Every write is checked: a failed or short
// one, a warning that carries a system error, or a file whose size on disk is not its
// entry's ends the unpack (DiskFull when the disk is full, else Unpacking). The result is
// every regular file written, relative to `folder`, with the size its entry gives.
Result<std::vector<StagedFile>, StageError> unpack_tarball(const std::filesystem::path& archive,
                                                           const std::filesystem::path& folder);

// Carries the user's own files of the old install folder into the new top folder: everything
// not listed in the old folder's MANIFEST and not already in the new copy. Plain files are
// copied, symbolic links are made again with the same target (never followed), and folders
// (empty ones too) are made. Stops at the first failure.
Result<void, std::error_code> keep_user_files(const std::filesystem::path& install_folder,
                                              const std::filesystem::path& top_folder);

}  // namespace moriv::app::self_update
