#include "engine_boot.h"

#include <string_view>
#include <utility>
#include <variant>

#include "moriv/base/log.h"
#include "moriv/base/result.h"
#include "moriv/engine/process.h"

namespace moriv::app::engine_boot {
namespace {

namespace eng = moriv::engine;

constexpr std::string_view LOG_TARGET = "moriv_app::engine_boot";
// How often a watch whose time runs on a clock of its own looks at that clock.
constexpr std::chrono::milliseconds CLOCK_SLICE{20};

struct Forward {
    const runtime::EventSender& events;

    void operator()(const eng::Response&) const {}

    void operator()(const eng::output::Line& line) const {
        runtime::send_event(events, event::EngineLine{line.text});
    }

    void operator()(const eng::output::Status& s) const {
        runtime::send_event(events, event::EngineStatus{s.status});
    }

    void operator()(const eng::output::Restarting&) const {
        runtime::send_event(events, event::EngineRestarted{});
    }
};

// The engine's wait for readiness with its time on the limit's clock: on the steady clock one
// wait, on another one wait a slice at a time until that clock passes the deadline.
asio::awaitable<Result<void, eng::EngineStatus>> wait_ready_within(
    std::shared_ptr<eng::EngineBackend> engine, BootLimit limit) {
    if (!limit.clock)
        co_return co_await eng::process::wait_ready(std::move(engine), limit.timeout);
    const auto deadline = limit.clock() + limit.timeout;
    const std::weak_ptr<eng::EngineBackend> weak = engine;
    auto r = co_await eng::process::wait_ready(std::move(engine), CLOCK_SLICE);
    // A slice that ran out leaves the engine still starting; a failure ends the wait at once.
    while (!r && !std::holds_alternative<eng::status::Failed>(r.error()) &&
           limit.clock() < deadline) {
        auto again = weak.lock();
        if (!again)
            co_return fail(eng::EngineStatus(eng::status::Failed{"shut down"}));
        r = co_await eng::process::wait_ready(std::move(again), CLOCK_SLICE);
    }
    co_return r;
}

asio::awaitable<void> await_ready(std::shared_ptr<eng::EngineBackend> engine,
                                  runtime::EventSender events,
                                  std::uint64_t generation,
                                  BootLimit limit) {
    // Handed over whole: this frame keeps no hold on the engine while the wait is parked.
    const std::weak_ptr<eng::EngineBackend> weak = engine;
    auto r = co_await wait_ready_within(std::move(engine), limit);
    // A first start on a graphics card tunes KataGo for it, which can take minutes: while its
    // lines say it is tuning, the time limit does not fail it, and a later end of the tuning
    // leads to Ready (or to a failure that names its own cause) as any start does.
    while (!r) {
        const auto* starting = std::get_if<eng::status::Starting>(&r.error());
        if (starting == nullptr || starting->phase != eng::status::Phase::Tuning)
            break;
        auto again = weak.lock();
        if (!again)
            co_return;  // shut down meanwhile
        moriv::log::info(LOG_TARGET,
                         "the engine is still tuning at the end of its time to "
                         "start; it is given that time again");
        r = co_await wait_ready_within(std::move(again), limit);
    }
    if (r)
        co_return;
    const eng::EngineStatus& s = r.error();
    std::string message;
    if (const auto* failed = std::get_if<eng::status::Failed>(&s)) {
        message = failed->message;
    } else {
        message = "engine did not become ready in time (" + written_form(s) + ")";
    }
    runtime::send_event(events, event::BootReport{std::move(message), generation});
}

}  // namespace

runtime::TaskHandle watch_output(const runtime::Handle& rt,
                                 const runtime::EventSender& events,
                                 const std::shared_ptr<eng::EngineBackend>& engine) {
    // The process is already reading its output: what it reported before the receiver began
    // (a slow machine may have left the launch behind, and a tuning can last minutes) is
    // posted first, so the App's picture never waits for the next change to catch up.
    auto [now, rx] = engine->subscribe_with_status();
    runtime::send_event(events, event::EngineStatus{std::move(now)});
    return moriv::runtime::spawn(rt, "engine output",
                                 forward_output(std::move(rx), engine, events));
}

asio::awaitable<void> forward_output(moriv::runtime::BroadcastReceiver<eng::EngineOutput> rx,
                                     std::weak_ptr<eng::EngineBackend> engine,
                                     runtime::EventSender events) {
    for (;;) {
        auto item = co_await rx.recv();
        if (std::holds_alternative<moriv::runtime::Closed>(item))
            co_return;
        if (std::holds_alternative<moriv::runtime::Lagged>(item)) {
            if (auto e = engine.lock())
                runtime::send_event(events, event::EngineStatus{e->status()});
            continue;
        }
        std::visit(Forward{events}, std::get<eng::EngineOutput>(item));
    }
}

std::string written_form(const eng::EngineStatus& status) {
    if (const auto* s = std::get_if<eng::status::Starting>(&status)) {
        const char* phase = "Launching";
        switch (s->phase) {
            case eng::status::Phase::Launching:
                break;
            case eng::status::Phase::LoadingModel:
                phase = "LoadingModel";
                break;
            case eng::status::Phase::Tuning:
                phase = "Tuning";
                break;
        }
        return std::string("Starting { phase: ") + phase + " }";
    }
    if (std::holds_alternative<eng::status::Ready>(status))
        return "Ready";
    return "Dead";
}

runtime::TaskHandle spawn_await_ready(const runtime::Handle& rt,
                                      std::shared_ptr<eng::EngineBackend> engine,
                                      const runtime::EventSender& events,
                                      std::uint64_t generation,
                                      BootLimit limit) {
    return moriv::runtime::spawn(
        rt, "engine readiness",
        await_ready(std::move(engine), events, generation, std::move(limit)));
}

}  // namespace moriv::app::engine_boot
