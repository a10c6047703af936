#pragma once
// AppEvent: one result that background work posts to the UI thread. The frame applies each
// event at its start, in arrival order. Failures travel as error values; their words are
// made on the UI thread, by i18n::describe, in the language in force when they are shown.
//
// The first four variants are the engine's: how it comes up, restarts, what it says and why it
// did not start; then which engine is in use. Then the open, save and settings results; the setup,
// server, update and training results join this union as those paths are built.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "moriv/base/atomic_file.h"
#include "moriv/engine/backend.h"
#include "moriv/game/game.h"

#include "app/coach/reply.h"
#include "app/engine_resolution.h"
#include "app/launch_request.h"
#include "app/recovery_state.h"
#include "document.h"
#include "file_browser/details.h"
#include "io_error.h"

namespace moriv::app {

// What an open was asked for: the file and one option byte handed back with the result.
struct OpenRequest {
    std::filesystem::path path;
    std::uint8_t option = 0;
};

namespace event {

// The engine process's new state.
struct EngineStatus {
    moriv::engine::EngineStatus status;
};

// The engine ended unexpectedly and its process is starting it again.
struct EngineRestarted {};

// A line of text the engine wrote.
struct EngineLine {
    std::string text;
};

// The engine of this launch generation did not become ready: it died, or the time ran out.
struct BootReport {
    std::string message;
    std::uint64_t generation = 0;
};

// The engine in use, as the resolution numbered `request` found it.
struct EngineResolved {
    engine::EngineResolution record;
    std::uint64_t request = 0;
};

// The "load" task's result for a file.
struct RecordLoaded {
    OpenRequest request;
    std::variant<document::LoadedRecord, document::LoadFailure> result;
    std::uint64_t ticket = 0;  // the load's (record_loads.h); 0 from elsewhere
};

// Why a save of the open document failed: the write, or the task itself.
using SaveFailure = std::variant<moriv::files::WriteError, TaskFailure>;

// The "save" task's result: the path, the game's record text when the save began, the save
// request number and analysis count then, why it failed if it did, and the id of the
// document that was saved (a result for another document is of a replaced game).
struct DocumentSaved {
    std::filesystem::path path;
    std::string sgf_text;
    std::uint64_t request = 0;
    std::uint64_t analysis_count = 0;
    std::optional<SaveFailure> failure;
    std::uint64_t document_id = 0;
};

// The "save" task's result for Save Without Analysis: the path and why it failed if it did.
struct SavedWithoutAnalysis {
    std::filesystem::path path;
    std::optional<SaveFailure> failure;
};

// Why the settings could not be saved: the write, or the task itself.
using SettingsSaveFailure = std::variant<IoError, TaskFailure>;

// The "settings save" task's result.
struct SettingsSaved {
    std::optional<SettingsSaveFailure> failure;
};

// The "listing" task's result: the folder's entries or why it could not be read, for the
// listing of this request number.
struct ListingDone {
    std::uint64_t token = 0;
    Result<std::vector<file_browser::BrowserEntry>, std::string> result;
};

// What the prober read of one file of the listing of this request number; no path and no
// result when a prober ended.
struct PreviewDone {
    std::uint64_t token = 0;
    std::filesystem::path path;
    std::optional<file_browser::Probed> probed;
};

// The "copy" task's result: the record's text for the clipboard, or why it could not be made.
struct RecordCopied {
    std::optional<std::string> text;
    std::optional<std::string> failure;
};

// The "load" task's result for a recovery copy: the copy, and its record or why it could not
// be read (already worded).
struct RecoveryLoaded {
    recovery::RecoveryEntry entry;
    std::variant<document::LoadedRecord, std::string> result;
};

// The user has become idle (true) or is back (false), as the idle watcher saw it.
struct IdleChanged {
    bool idle = false;
};

// A later launch handed its request to this copy.
struct LaunchHandedOver {
    handover::LaunchRequest request;
};

// The coach's answer to one question: the coach generation and the node it was asked about,
// how many of the positions it reads were analysed then, and the reply or why there is none.
struct CoachAnswer {
    std::uint64_t generation = 0;
    game::NodeKey node;
    std::uint64_t stamp = 0;
    coach::CoachResult result;
};
}  // namespace event

using AppEvent = std::variant<event::EngineStatus,
                              event::EngineRestarted,
                              event::EngineLine,
                              event::BootReport,
                              event::EngineResolved,
                              event::RecordLoaded,
                              event::DocumentSaved,
                              event::SavedWithoutAnalysis,
                              event::SettingsSaved,
                              event::ListingDone,
                              event::PreviewDone,
                              event::RecordCopied,
                              event::RecoveryLoaded,
                              event::LaunchHandedOver,
                              event::IdleChanged,
                              event::CoachAnswer>;

}  // namespace moriv::app
