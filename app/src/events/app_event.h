#pragma once
// AppEvent: one result that background work posts to the UI thread. The frame applies each
// event at its start, in arrival order. Failures travel as error values; their words are
// made on the UI thread, by i18n::describe, in the language in force when they are shown.
//
// The engine's variants say how it comes up, restarts, what it says and why it did not start,
// and which engine is in use; then the engine setup job's results, the update check and the
// application update's download; then the open, paste, server, link, save, settings and copy
// results; the recovery copy read back; the outside services' answers (servers, translation
// submissions, the coach) and the idle watch of the training contribution.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "moriv/base/atomic_file.h"
#include "moriv/engine/backend.h"
#include "moriv/engine/manifest/records.h"
#include "moriv/game/game.h"

#include "document.h"
#include "engine_setup/setup_event.h"
#include "events/coach_reply.h"
#include "events/engine_resolution.h"
#include "events/feedback_flow.h"
#include "events/launch_request.h"
#include "events/recovery_state.h"
#include "events/training_event.h"
#include "events/update_state.h"
#include "file_browser/details.h"
#include "io_error.h"

namespace moriv::app {

namespace server_tasks {
struct ServerReply;
}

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

// The backend question asked before the start of engine `generation` ended (answered, or its
// time ran out, or it was cancelled); the start follows unless another start replaced it.
struct BackendAnswered {
    std::uint64_t generation = 0;
};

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

// A recovery copy's write: none when it landed, else why it did not.
struct RecoveryWritten {
    std::optional<IoError> failure;
};

// ---- the engine setup job ------------------------------------------------------------------
// Its six results are engine_setup::SetupEvent's (engine_setup/setup_event.h), consecutive in
// AppEvent below in that type's order, so that the frame hands any of them on as one. The
// check of the installer's bundle at start-up (engine_setup::BundleCheck) follows them.

// An installed engine or model was removed, or could not be.
enum class AssetKind : std::uint8_t { Engine, Model };

struct AssetRemoved {
    AssetKind kind = AssetKind::Engine;
    std::string id;
    std::optional<std::string> failure;
};

// ---- updates -------------------------------------------------------------------------------

// The update check's answers; each absent when it was not fetched.
struct UpdateCheckDone {
    std::optional<Result<moriv::engine::manifest::EngineManifest, std::string>> engines;
    std::optional<Result<moriv::engine::manifest::ModelManifest, std::string>> models;
    std::optional<Result<moriv::engine::manifest::LatestRelease, std::string>> release;
};

// How far the application update's download has come.
struct SelfUpdateProgress {
    updates::DownloadProgress progress;
};

// The application update is staged and waits for the exit, or why the download or its
// staging failed (in the user's language).
struct SelfUpdateDone {
    Result<self_update::StagedUpdate, std::string> result;
};

// ---- records from elsewhere ----------------------------------------------------------------

// The clipboard's text read as a record, or why it could not be.
struct PasteLoaded {
    std::variant<document::LoadedRecord, document::LoadFailure> result;
};

// Where a game lies on a Go server, with the names its listing gave.
struct ServerLocator {
    std::string server;
    std::string game_id;
    std::string black;
    std::string white;
};

// A game of the Open-from-server window, read, or why it could not be.
struct ServerRecordLoaded {
    ServerLocator locator;
    std::variant<document::LoadedRecord, std::string> result;
};

// A record a web address led to, with the game it resolved to.
struct LinkRecord {
    document::LoadedRecord record;
    ServerLocator locator;
};

// The game a link named, or why it could not be read.
struct LinkLoaded {
    std::variant<LinkRecord, std::string> result;
};

// The game written for a problem report that attaches it, or why it could not be.
struct FeedbackGameWritten {
    bool failed = false;
    std::string text;  // the game's SGF, or the failure's text
    feedback_flow::Report report;
};

// A queued problem report or suggestion reached the service, or why it did not.
struct FeedbackDelivered {
    feedback_flow::FeedbackKind kind = feedback_flow::FeedbackKind::Bug;
    std::optional<std::string> failure;
};

// One answer of a Go server task: a refresh, an older page, a search, a preview, a login or a
// record fetch (the kinds of app/servers.h, which alone sees the servers' records). Shared
// only on its way: the UI thread takes it over.
struct ServerResult {
    std::shared_ptr<server_tasks::ServerReply> reply;
};

// A translation submission's outcome: sent, nothing answered, or refused with an HTTP status.
enum class SubmitOutcome : std::uint8_t { Sent, Unreachable, Refused };

struct TranslationSubmitted {
    std::string language;
    std::vector<std::string> ids;
    std::string time;  // the submission's time, as the overlay's "@submitted" line writes it
    SubmitOutcome outcome = SubmitOutcome::Sent;
    int status = 0;  // with Refused
    // The hash of each message's text as it was sent, beside `ids`: only messages that still
    // read so are stamped. Empty: every message of `ids` is.
    std::vector<std::string> hashes;
};

// The user has become idle (true) or is back (false), as the idle watcher saw it.
struct IdleChanged {
    bool idle = false;
};

// What the training contribution's background work reports.
struct Training {
    training::TrainingEvent event;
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

// The 37 kinds, in this order. The training contribution's events come last: the idle watch's
// change, then everything its tasks report.
using AppEvent = std::variant<event::EngineStatus,
                              event::EngineRestarted,
                              event::EngineLine,
                              event::BootReport,
                              engine_setup::setup_event::EngineCatalog,
                              engine_setup::setup_event::ModelCatalog,
                              engine_setup::setup_event::Progress,
                              engine_setup::setup_event::StepDone,
                              engine_setup::setup_event::Finished,
                              engine_setup::setup_event::Metered,
                              event::EngineResolved,
                              event::BackendAnswered,
                              event::AssetRemoved,
                              engine_setup::BundleCheck,
                              event::UpdateCheckDone,
                              event::SelfUpdateProgress,
                              event::SelfUpdateDone,
                              event::RecordLoaded,
                              event::ListingDone,
                              event::PreviewDone,
                              event::DocumentSaved,
                              event::PasteLoaded,
                              event::ServerRecordLoaded,
                              event::LinkLoaded,
                              event::LaunchHandedOver,
                              event::RecordCopied,
                              event::FeedbackGameWritten,
                              event::FeedbackDelivered,
                              event::SettingsSaved,
                              event::SavedWithoutAnalysis,
                              event::RecoveryLoaded,
                              event::RecoveryWritten,
                              event::ServerResult,
                              event::TranslationSubmitted,
                              event::CoachAnswer,
                              event::IdleChanged,
                              event::Training>;
static_assert(std::variant_size_v<AppEvent> == 37);

// The setup events sit at SETUP_FIRST and on, in SetupEvent's order.
inline constexpr std::size_t SETUP_FIRST = 4;

namespace detail {
template <std::size_t... I>
constexpr bool setup_events_in_order(std::index_sequence<I...>) {
    return (std::is_same_v<std::variant_alternative_t<SETUP_FIRST + I, AppEvent>,
                           std::variant_alternative_t<I, engine_setup::SetupEvent>> &&
            ...);
}
}  // namespace detail

static_assert(detail::setup_events_in_order(
    std::make_index_sequence<std::variant_size_v<engine_setup::SetupEvent>>{}));

}  // namespace moriv::app
