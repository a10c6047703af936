#include "moriv/engine/smoke.h"

#include <utility>

#include "moriv/engine/process.h"
#include "moriv/engine/query.h"
#include "moriv/game/record.h"

namespace moriv::engine::smoke {

namespace {

using Clock = std::chrono::steady_clock;

// Waits are cut into slices so that a stopped job does not hold its caller.
constexpr auto SLICE = std::chrono::milliseconds(100);

bool stopped(const std::atomic<bool>* cancel) {
    return cancel != nullptr && cancel->load(std::memory_order_acquire);
}

Failure<SmokeError> canceled() {
    return fail(SmokeError(smoke_error::Engine{"canceled"}));
}

std::uint64_t millis_since(Clock::time_point t) {
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count());
}

// Waits for the answer with `id` on `rx` until the deadline; `accept` decides whether an
// answer of that id ends the wait (false: skipped).
template <typename Accept>
Result<Response, SmokeError> wait_for(runtime::BroadcastReceiver<EngineOutput>& rx,
                                      std::string_view id,
                                      Clock::time_point deadline,
                                      std::chrono::seconds limit,
                                      const std::atomic<bool>* cancel,
                                      Accept accept) {
    for (;;) {
        if (stopped(cancel))
            return canceled();
        const auto left = deadline - Clock::now();
        if (left <= Clock::duration::zero())
            return fail(SmokeError(smoke_error::Timeout{limit}));
        auto item = rx.recv_for(std::min<Clock::duration>(left, SLICE));
        if (!item)
            continue;
        if (std::holds_alternative<runtime::Closed>(*item))
            return fail(SmokeError(smoke_error::Timeout{limit}));
        const auto* out = std::get_if<EngineOutput>(&*item);
        if (out == nullptr)
            continue;  // lagged
        if (const auto* s = std::get_if<output::Status>(out)) {
            if (const auto* failed = std::get_if<status::Failed>(&s->status))
                return fail(SmokeError(smoke_error::Engine{"engine died: " + failed->message}));
            continue;
        }
        const auto* r = std::get_if<Response>(out);
        if (r == nullptr || r->id != id)
            continue;
        if (r->error)
            return fail(SmokeError(smoke_error::Engine{*r->error}));
        if (accept(*r))
            return *r;
    }
}

}  // namespace

std::string fmt_smoke_error(const SmokeError& e) {
    struct Text {
        std::string operator()(const smoke_error::Start& s) const {
            return "engine failed to start: " + s.message;
        }

        std::string operator()(const smoke_error::Timeout& t) const {
            return "engine did not answer within " + std::to_string(t.limit.count()) + "s";
        }

        std::string operator()(const smoke_error::Engine& s) const {
            return "engine error: " + s.message;
        }
    };

    return std::visit(Text{}, e);
}

Result<void, SmokeError> engine_result(const Result<void, EngineError>& r) {
    if (r)
        return {};
    return fail(SmokeError(smoke_error::Engine{display(r.error())}));
}

Result<SmokeReport, SmokeError> run(runtime::Handle rt,
                                    const LaunchSpec& launch,
                                    std::chrono::seconds limit,
                                    std::shared_ptr<EngineLog> log,
                                    const std::atomic<bool>* cancel) {
    const auto t0 = Clock::now();
    auto deadline = t0 + limit;
    auto started = log ? process::start_logged(std::move(rt), launch, std::move(log))
                       : process::start(std::move(rt), launch);
    if (!started)
        return fail(SmokeError(smoke_error::Start{display(started.error())}));
    std::shared_ptr<KataGoProcess> engine = std::move(*started);

    // Whatever happens from here, the process goes.
    struct Shutdown {
        std::shared_ptr<KataGoProcess>& engine;

        ~Shutdown() { engine->shutdown(); }
    } shutdown{engine};

    auto first = engine->subscribe();
    auto second = engine->subscribe();
    SmokeReport report;
    // Ready, or why not: the items seen on the way tell whether the engine tuned itself. A
    // graphics card's build may tune for longer than the limit on its first start: as on the
    // program's own start, a tuning engine is not out of time (a cancel still ends it), and the
    // rest of the test has the whole limit once it is ready.
    for (;;) {
        const EngineStatus now = engine->status();
        if (std::holds_alternative<status::Ready>(now))
            break;
        if (const auto* failed = std::get_if<status::Failed>(&now))
            return fail(SmokeError(smoke_error::Start{failed->message}));
        const auto* tuning = std::get_if<status::Starting>(&now);
        const bool tuning_now = tuning != nullptr && tuning->phase == status::Phase::Tuning;
        report.tuned = report.tuned || tuning_now;
        if (stopped(cancel))
            return canceled();
        auto left = deadline - Clock::now();
        if (left <= Clock::duration::zero() && !tuning_now)
            return fail(SmokeError(smoke_error::Timeout{limit}));
        if (left <= Clock::duration::zero())
            left = SLICE;
        auto item = first.recv_for(std::min<Clock::duration>(left, SLICE));
        if (!item)
            continue;
        const auto* out = std::get_if<EngineOutput>(&*item);
        const auto* s = out != nullptr ? std::get_if<output::Status>(out) : nullptr;
        const auto* starting = s != nullptr ? std::get_if<status::Starting>(&s->status) : nullptr;
        if (starting != nullptr && starting->phase == status::Phase::Tuning)
            report.tuned = true;
    }
    report.startup_ms = millis_since(t0);
    if (report.tuned)
        deadline = std::max(deadline, Clock::now() + limit);

    MORIV_TRY(engine_result(engine->send(command_kind::QueryVersion{std::string(VERSION_ID)})));
    auto version =
        wait_for(first, VERSION_ID, deadline, limit, cancel, [](const Response&) { return true; });
    if (!version)
        return fail(std::move(version).error());
    const bool plain = !version->warning && !version->no_results && !version->root_info;
    report.version = plain && version->version ? *version->version : "unknown";

    const game::Game game = game::new_game(9, 9, game::Rules(game::RulesKind::Japanese), 6.5);
    AnalysisRequest request;
    request.max_visits = 1;
    request.include_policy = false;
    request.include_pv_visits = false;
    auto q = query::build(game, game.root(), std::string(QUERY_ID), request);
    if (!q)
        return fail(SmokeError(smoke_error::Engine{display(q.error())}));
    const auto t1 = Clock::now();
    MORIV_TRY(engine_result(engine->query(std::move(*q))));
    auto answer = wait_for(second, QUERY_ID, deadline, limit, cancel, [](const Response& r) {
        return !r.warning && !r.no_results && r.root_info && !r.is_during_search;
    });
    if (!answer)
        return fail(std::move(answer).error());
    report.query_ms = millis_since(t1);
    return report;
}

}  // namespace moriv::engine::smoke
