#pragma once
// NullEngine: the stand-by engine that takes KataGo's place when none can run, so that the
// scheduler, the review and every panel work unchanged. It refuses every command with the
// reason it was made with, reports itself failed with that reason and never says anything.
//
// Thread contract: nothing in it changes after construction; every operation is safe from any
// thread. `null_engine::start` must run where the runtime's context can be entered.
#include <memory>
#include <string>
#include <utility>

#include "moriv/engine/backend.h"
#include "moriv/engine/scheduler.h"
#include "moriv/runtime/broadcast.h"
#include "moriv/runtime/runtime.h"

namespace moriv::engine {

class NullEngine final : public EngineBackend {
public:
    explicit NullEngine(std::string reason);

    Result<void, EngineError> send(EngineCommand command) override;
    runtime::BroadcastReceiver<EngineOutput> subscribe() override;
    EngineStatus status() const override;
    void shutdown() override;
    EngineStats stats() const override;
    std::optional<VersionInfo> version_info() const override;
    std::optional<std::uint32_t> process_id() const override;
    std::uint32_t generation() const override;
    std::optional<EngineError> refuses_every_query() const override;

    const std::string& reason() const { return reason_; }

private:
    std::string reason_;
    // Nothing is ever sent; receivers see the end once the engine is gone.
    runtime::BroadcastSender<EngineOutput> output_;
};

namespace null_engine {

std::shared_ptr<NullEngine> make(std::string reason);

// The stand-by engine behind a started scheduler: the scheduler's handle and its results.
std::pair<std::shared_ptr<Scheduler>, runtime::Receiver<SchedulerEvent>> start(
    const runtime::Handle& rt, std::string reason);

}  // namespace null_engine
}  // namespace moriv::engine
