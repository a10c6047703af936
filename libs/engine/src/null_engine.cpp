#include "moriv/engine/null_engine.h"

#include "moriv/engine/process.h"

namespace moriv::engine {

NullEngine::NullEngine(std::string reason)
    : reason_(std::move(reason)), output_(runtime::broadcast<EngineOutput>(OUTPUT_CAPACITY)) {}

Result<void, EngineError> NullEngine::send(EngineCommand /*command*/) {
    return fail(*refuses_every_query());
}

// The same refusal `send` gives: nothing in it depends on the command.
std::optional<EngineError> NullEngine::refuses_every_query() const {
    return EngineError(engine_error::NotRunning{reason_});
}

runtime::BroadcastReceiver<EngineOutput> NullEngine::subscribe() {
    return output_.subscribe();
}

EngineStatus NullEngine::status() const {
    return status::Failed{reason_};
}

// Nothing runs, so nothing stops; a later send still names the reason, not "shut down".
void NullEngine::shutdown() {}

EngineStats NullEngine::stats() const {
    return {};
}

std::optional<VersionInfo> NullEngine::version_info() const {
    return std::nullopt;
}

std::optional<std::uint32_t> NullEngine::process_id() const {
    return std::nullopt;
}

std::uint32_t NullEngine::generation() const {
    return 0;
}

namespace null_engine {

std::shared_ptr<NullEngine> make(std::string reason) {
    return std::make_shared<NullEngine>(std::move(reason));
}

std::pair<std::shared_ptr<Scheduler>, runtime::Receiver<SchedulerEvent>> start(
    const runtime::Handle& rt, std::string reason) {
    return scheduler::start(rt, make(std::move(reason)));
}

}  // namespace null_engine
}  // namespace moriv::engine
