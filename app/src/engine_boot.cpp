#include "engine_boot.h"

#include "moriv/engine/process.h"

namespace moriv::app::engine_boot {
namespace {

namespace eng = moriv::engine;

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

asio::awaitable<void> await_ready(std::shared_ptr<eng::EngineBackend> engine,
                                  runtime::EventSender events,
                                  std::uint64_t generation,
                                  std::chrono::steady_clock::duration timeout) {
    // Handed over whole: this frame keeps no hold on the engine while the wait is parked.
    const std::weak_ptr<eng::EngineBackend> weak = engine;
    auto r = co_await eng::process::wait_ready(std::move(engine), timeout);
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
        r = co_await eng::process::wait_ready(std::move(again), timeout);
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
                                      std::chrono::steady_clock::duration timeout) {
    return moriv::runtime::spawn(rt, "engine readiness",
                                 await_ready(std::move(engine), events, generation, timeout));
}

}  // namespace moriv::app::engine_boot
