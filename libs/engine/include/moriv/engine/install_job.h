#pragma once
// One install plan carried out: the build with its components, then the model, each step
// retried after network failures (1, 2, 4 s by default) and resuming its partial file; then
// the pair smoke-tested and, when the plan installed a build, that build marked verified and
// the builds it supersedes pruned. Every result goes to the caller's JobEvents, in order;
// the job touches no interface state.
//
// Thread contract: run_job blocks its caller until the job ends (run it on the blocking pool
// or a thread of its own). Setting the cancel flag stops it at its next download piece or
// between steps; it then reports nothing more. The events are called on the job's own thread
// and on one progress thread per download attempt, never two at once.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <variant>

#include "moriv/base/result.h"
#include "moriv/engine/catalog.h"
#include "moriv/engine/download.h"
#include "moriv/engine/engine_log.h"
#include "moriv/engine/install_error.h"
#include "moriv/engine/install_record.h"
#include "moriv/engine/smoke.h"
#include "moriv/runtime/runtime.h"

namespace moriv::engine::install {

struct RetryPolicy {
    std::chrono::milliseconds base_delay{1000};
    std::uint32_t max_retries = 3;
    bool operator==(const RetryPolicy&) const = default;
};

// The delay before retry `n` (1-based): base × 2^(n-1), the largest duration on overflow.
std::chrono::milliseconds retry_delay(const RetryPolicy& p, std::uint32_t n);

enum class AssetKind : std::uint8_t { Engine, Model };

// "engine", "model".
std::string_view asset_name(AssetKind k);

// How a failed step is shown and whether it is retried: only Message (a network or HTTP
// failure, after which the partial file stays for the next attempt to resume) is.
enum class StepErrorKind : std::uint8_t { Message, Download, Install };
StepErrorKind classify(const InstallError& e);

// Why the job ended without a tested pair, for the caller to word.
namespace job_failure {
struct NoPair {
    bool operator==(const NoPair&) const = default;
};

// The launch could not be prepared, or it named another program or model than the job's
// pair (a file gone since its step): the resolver's plain text.
struct Command {
    std::string message;
    bool operator==(const Command&) const = default;
};

struct Smoke {
    smoke::SmokeError error;
    bool operator==(const Smoke&) const = default;
};

// The test passed but the record could not be marked verified.
struct Verify {
    IoError error;
    bool operator==(const Verify&) const = default;
};
}  // namespace job_failure

using JobFailure = std::
    variant<job_failure::NoPair, job_failure::Command, job_failure::Smoke, job_failure::Verify>;

class JobEvents {
public:
    virtual ~JobEvents() = default;
    virtual void progress(AssetKind kind, const DownloadProgress& p) = 0;
    // The installed program's or model's path, or why the step failed (the job's last event).
    virtual void step_done(AssetKind kind,
                           const Result<std::filesystem::path, InstallError>& r) = 0;
    virtual void finished(const Result<smoke::SmokeReport, JobFailure>& r) = 0;
};

struct JobInput {
    std::optional<manifest::EngineAsset> engine;
    std::optional<manifest::ModelAsset> model;
    CatalogSource source;
    // Paths an earlier attempt of the same plan installed: their steps are skipped.
    std::optional<std::filesystem::path> installed_engine;
    std::optional<std::filesystem::path> installed_model;
    // The pair in use when the job started: tested when the plan has no build or no model.
    std::optional<std::filesystem::path> active_engine;
    std::optional<std::filesystem::path> active_model;
    RetryPolicy retry;
    std::chrono::seconds smoke_timeout{300};
    std::shared_ptr<EngineLog> engine_log;
};

// Waits between retries; tests pass their own clock.
using Sleep = std::function<void(std::chrono::milliseconds)>;

void run_job(runtime::Handle rt,
             const JobInput& input,
             JobEvents& events,
             const Sleep& sleep,
             const std::atomic<bool>* cancel);

// One attempt of the engine step: the build downloaded beside the engines and unpacked (or
// the program itself downloaded) into its staging folder, its components installed and
// linked there, its unverified record written and read back; only then is the folder renamed
// to engines/<id>. A failure removes the staging folder and keeps a partial download for the
// next attempt; a kill leaves only what resolve::sweep_unfinished removes.
Result<InstalledEngine, InstallError> install_engine(
    const CatalogSource& source,
    const manifest::EngineAsset& build,
    const std::optional<runtime::Sender<DownloadProgress>>& progress,
    const std::atomic<bool>* cancel);

// One attempt of the model step: skipped when a matching record is in place.
Result<InstalledModel, InstallError> install_model(
    const CatalogSource& source,
    const manifest::ModelAsset& model,
    const std::optional<runtime::Sender<DownloadProgress>>& progress,
    const std::atomic<bool>* cancel);

// The bytes a build still needs: its size plus the components not yet installed.
std::uint64_t plan_download_size(const std::filesystem::path& data_dir,
                                 const manifest::EngineAsset& build);

}  // namespace moriv::engine::install

namespace moriv::engine::install {

// Runs install jobs one at a time on a thread of its own. Starting a job stops the one before
// it (its cancel flag) and waits until that job, its blocking unpacking included, has ended
// before the new one touches the data directory: two jobs never write the same folders or
// share a partial file. A stopped job reports nothing more.
//
// Thread contract: start, stop and the destructor may be called from any one thread at a time
// (the UI thread); they block only while a stopped job finishes the piece it is writing.
class JobRunner {
public:
    JobRunner() = default;
    ~JobRunner();
    JobRunner(const JobRunner&) = delete;
    JobRunner& operator=(const JobRunner&) = delete;

    // `events` must outlive the job; it is called on the job's threads.
    void start(runtime::Handle rt,
               JobInput input,
               std::shared_ptr<JobEvents> events,
               Sleep sleep = {});
    // Stops the running job, if any, and waits for it to end.
    void stop();
    bool running() const;

private:
    std::thread thread_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    std::shared_ptr<std::atomic<bool>> done_;
};

}  // namespace moriv::engine::install
