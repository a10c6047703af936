#pragma once
// Background work: the runtime, the sending and receiving ends of the AppEvent channel and the
// pending save. Included only where tasks start or results are taken in, so that the runtime's
// headers stay out of everything else.
//
// Thread contract: UI thread only; tasks get clones of the runtime handle and the sender.
// The pending save is released before the runtime, and the runtime (joining its workers) before
// the channel goes.
#include <memory>
#include <optional>

#include "moriv/engine/engine_log.h"
#include "moriv/engine/install_job.h"
#include "moriv/engine/resolve.h"
#include "moriv/engine/scheduler.h"

#include "app/engine_launch.h"
#include "events/engine_resolution.h"
#include "runtime.h"
#include "updates/check.h"

namespace moriv::app {

struct BackgroundWork {
    // The most recently started save (document or settings); the next save waits for it.
    std::optional<runtime::TaskHandle> pending_save;
    runtime::EventSender events;
    std::optional<runtime::EventReceiver> receiver;
    // The running KataGo, when one runs; the shared scheduler handle (KataGo's or the
    // stand-by engine's) and the receiver of its results, drained each frame.
    std::optional<engine::RunningEngine> engine;
    std::shared_ptr<moriv::engine::Scheduler> scheduler;
    std::optional<moriv::runtime::Receiver<moriv::engine::SchedulerEvent>> results;
    engine::LaunchSettings launch;
    std::shared_ptr<moriv::engine::EngineLog> engine_log = moriv::engine::EngineLog::create();
    engine::EngineKnobs knobs;
    // The backend question out before the engine's start, when one is (see
    // `engine::start_engine`); cancelled when another start or the exit comes first. Set
    // meanwhile: the start that follows the answer keeps its start's number, and whether that
    // start changed the network.
    std::shared_ptr<moriv::engine::resolve::BackendQuestion> backend_question;
    bool backend_answered = false;
    bool deferred_model_change = false;
    // The number of the latest engine resolution asked for, and the answer kept for it (an
    // answer to an earlier request is dropped).
    std::uint64_t resolve_requests = 0;
    std::optional<engine::EngineResolution> resolved;
    // The engine setup's install jobs, one at a time; stopping it aborts the running job.
    std::unique_ptr<moriv::engine::install::JobRunner> setup_jobs;
    // The update check's thread, when this run checks (not in the screenshot mode, not
    // without a download server).
    std::unique_ptr<updates::Checker> update_check;
    // Declared last so that it is destroyed first.
    std::unique_ptr<moriv::runtime::Runtime> runtime;

    // An engine runs, or one is to start once its backend question is answered.
    bool engine_coming() const { return engine.has_value() || backend_question != nullptr; }

    BackgroundWork() = default;
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    ~BackgroundWork() {
        // A task handle keeps a strand of the runtime's io_context, so it must go before the
        // runtime does; then the runtime stops, joining its workers before the channel goes.
        pending_save.reset();
        // A setup job ends (its smoke test's engine with it) while the runtime still runs.
        setup_jobs.reset();
        update_check.reset();
        // A question out ends now, and its task with it, so that the runtime's pool is not held.
        if (backend_question)
            backend_question->cancel();
        // No child outlives the window: the engine is killed before its runtime stops.
        if (engine && engine->engine)
            engine->engine->shutdown();
        engine.reset();
        results.reset();
        scheduler.reset();
        runtime.reset();
    }
};

}  // namespace moriv::app
