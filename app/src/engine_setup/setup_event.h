#pragma once
// The six results the engine setup's background work posts: the two catalogues, a download's
// progress, one step's end, the job's end with the pair's test, and the metered-connection
// answer. Each names the catalogue request or the job it belongs to, so that the setup state
// drops what no longer counts. Every failure text is final: already worded for the user, or
// the error's plain text for network and smoke-test failures.
//
// Thread contract: values; made on any thread, applied on the UI thread.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "moriv/base/result.h"
#include "moriv/engine/download_error.h"
#include "moriv/engine/manifest/records.h"
#include "moriv/engine/smoke_report.h"

#include "engine_setup/install_phase.h"

namespace moriv::app::engine_setup {

// How a failed step's text was made: the network's own text (Message, retried and resumable),
// a damaged download (Download) or any other install error (Install).
enum class StepErrorKind : std::uint8_t { Message, Download, Install };

// The metered-connection probe's answer, in the engine library's order.
enum class MeteredAnswer : std::uint8_t { Metered, NotMetered, NoAnswer };

struct StepFailure {
    StepErrorKind kind = StepErrorKind::Install;
    std::string message;
    bool operator==(const StepFailure&) const = default;
};

namespace setup_event {

struct EngineCatalog {
    Result<moriv::engine::manifest::EngineManifest, std::string> result;
    std::uint64_t request = 0;
};

struct ModelCatalog {
    Result<moriv::engine::manifest::ModelManifest, std::string> result;
    std::uint64_t request = 0;
};

struct Progress {
    moriv::engine::DownloadProgress progress;
    std::uint64_t job_id = 0;
    AssetKind kind = AssetKind::Engine;
};

// The installed program's or model file's path, or why the step failed.
struct StepDone {
    AssetKind kind = AssetKind::Engine;
    std::uint64_t job_id = 0;
    Result<std::filesystem::path, StepFailure> result;
};

// The pair passed its test, or why the job ended without a tested pair.
struct Finished {
    Result<moriv::engine::smoke::SmokeReport, std::string> result;
    std::uint64_t job_id = 0;
};

struct Metered {
    MeteredAnswer answer = MeteredAnswer::NoAnswer;
};

}  // namespace setup_event

// What the check of the installer's bundle found, read off the UI thread at start-up: whether
// this bundle was tried at an earlier launch, why it could not be used, the items set aside,
// and the builds this machine runs (best first) with the bundle's model.
struct BundleCheck {
    std::filesystem::path folder;
    // The index's release tag, when bundle.json could be read.
    std::optional<std::string> index_tag;
    bool tried_before = false;
    // Why the bundle as a whole cannot be used.
    std::optional<std::string> failure;
    // Each item set aside, by its name, with why.
    std::vector<std::pair<std::string, std::string>> set_aside;
    std::vector<moriv::engine::manifest::EngineAsset> builds;
    std::optional<moriv::engine::manifest::ModelAsset> model;
    // The release tag of the checked builds, and the channel the failure reports name.
    std::string katago_tag;
    std::string channel = "stable";
};

// In this order, which is also their order inside AppEvent.
using SetupEvent = std::variant<setup_event::EngineCatalog,
                                setup_event::ModelCatalog,
                                setup_event::Progress,
                                setup_event::StepDone,
                                setup_event::Finished,
                                setup_event::Metered>;

}  // namespace moriv::app::engine_setup
