#pragma once
// Scheduler: tracks the analysis queries in flight for one engine, gives each its id and
// priority, routes the engine's answers back by id as events on an unbounded results
// channel, and cancels stale work. It keeps no queue: queries go to the engine at once, and
// the engine orders them by their "priority".
//
// Thread contract: every member is safe from any thread. The state is reachable only under
// its lock (Guarded), which is never held while calling the engine or sending an event. `on_output`
// and `fail_in_flight` are called by the scheduler's own task only. The task holds a weak
// reference, so dropping every handle ends it at the engine's next output item.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include "moriv/base/guarded.h"
#include "moriv/base/result.h"
#include "moriv/engine/backend.h"
#include "moriv/engine/json.h"
#include "moriv/engine/option_notes.h"
#include "moriv/engine/protocol.h"
#include "moriv/engine/scheduler_types.h"
#include "moriv/game/game.h"
#include "moriv/game/point.h"
#include "moriv/runtime/channel.h"
#include "moriv/runtime/runtime.h"

namespace moriv::engine {

class Scheduler : public std::enable_shared_from_this<Scheduler> {
public:
    struct FocusQuery {
        std::string id;
        game::NodeKey node;
        Query query;
    };

    // A query that carried the user's per-query options, as it goes again without them if
    // KataGo refuses its settings: once, so a refusal of the query itself ends it.
    struct Retry {
        Query query;
        std::vector<std::string> user_keys;
    };

    struct InFlightQuery {
        RequestTag tag;
        game::NodeKey node;
        std::uint64_t generation = 0;
        std::uint32_t visits = 0;
        PriorityClass priority_class = PriorityClass::Sweep;
        std::shared_ptr<const Retry> retry;  // none: nothing of the user's to leave out
        // The longest a working engine may say nothing while it searches this query.
        std::chrono::steady_clock::duration quiet = std::chrono::seconds(0);
    };

    // ---- settings and read-only views ----
    SchedulerSettings settings() const;
    void set_settings(const SchedulerSettings& s);
    // The search threads of the continuous focus query (FOCUS_SEARCH_THREADS until set): a
    // graphics card's build batches many; a CPU build runs its one deep search best on as
    // many threads as it has cores.
    void set_focus_search_threads(std::uint32_t threads);
    // Replaces the extra engine settings merged into every query. Keys a user may never set
    // per query (reportAnalysisWinratesAs, maxVisits, ...) are dropped with a warning: every
    // stored value is from Black's side, and a flipped perspective would corrupt analysis.
    // A key KataGo refused, or warned a query of as unknown, is left out for as long as the
    // table holds the value it would not take.
    void replace_table(json::Object table);
    // What this engine said of its options so far: the keys it does not use (the engine's own
    // notes), and those it refused a query for.
    OptionNotes option_notes() const;
    std::uint64_t generation() const;
    std::size_t pending_count() const;
    // Nothing in flight and no focus query: no cancelling can find anything. Only a sender
    // makes it false, and the task only ever makes it true, so the thread that sends may skip
    // work that only feeds a cancel while it holds.
    bool idle() const;
    NodeSet pending_keys() const;
    // The nodes of the queries in flight and of the focus query. As with `idle`, only a sender
    // adds to them: the thread that sends may decide on this snapshot what a cancel of its own
    // keeps, since whatever the task ended meanwhile is gone either way.
    NodeSet nodes_at_work() const;
    bool is_pending(game::NodeKey node) const;
    // How long the engine may say nothing while the queries in flight are outstanding before
    // it has stopped answering (`scheduler::stall_bound` of their pace); none when nothing is
    // in flight.
    std::optional<std::chrono::steady_clock::duration> stall_bound() const;
    std::unordered_map<game::NodeKey, std::uint32_t> pending_snapshot() const;
    std::optional<std::uint32_t> only_pending_for(game::NodeKey node, PriorityClass c) const;
    bool still_wanted(const SchedulerEvent& e) const;

    // ---- sending ----
    // Sends a bounded query; its id, priority, visits and defaults are filled in here.
    Result<std::string, EngineError> submit(game::NodeKey node,
                                            RequestTag tag,
                                            PriorityClass c,
                                            Query query);
    // Keeps one long-running query on the node; none when the same focus is already running.
    Result<std::optional<std::string>, EngineError> focus(game::NodeKey node, Query query);

    // ---- cancelling ----
    void cancel_all();
    void cancel_position(game::NodeKey node);
    void cancel_matching(game::NodeKey node, PriorityClass c);
    void cancel_matching_focus(const NodeSet& keep);
    void cancel_matching_line(game::NodeKey node);
    void cancel_focus();

    // ---- the task's side ----
    void on_output(EngineOutput item);
    void fail_in_flight(std::uint64_t lost);

    const std::shared_ptr<EngineBackend>& engine() const { return engine_; }

    Scheduler(std::shared_ptr<EngineBackend> engine, runtime::Sender<SchedulerEvent> results);

private:
    struct State {
        std::optional<FocusQuery> focus;
        std::unordered_map<game::NodeKey, std::uint64_t> key_generations;
        std::unordered_map<std::string, InFlightQuery> in_flight;
        std::uint64_t next_id = 0;
        std::uint64_t generation = 0;
        std::uint64_t last_generation = 0;
        std::uint64_t priority_epoch = 0;
        SchedulerSettings settings;
        json::Object query_options;
        std::set<std::string> refused;  // the keys KataGo refused a query for
        json::Object refused_values;    // the user's values of them it refused, by key
        json::Object unknown_values;    // the user's values of keys it warned it does not know
        std::int64_t focus_search_threads = FOCUS_SEARCH_THREADS;
    };

    std::uint64_t effective_generation(const State& s, game::NodeKey node) const;
    std::string next_id(State& s) const;
    void complete(const std::string& id);
    // Leaves the user's keys that a warning answer names unknown out of later queries.
    void leave_out_unknown(const Response& warning, const InFlightQuery& entry);
    // Sends the query again without the user's options after KataGo refused its settings;
    // false when it had none to leave out or was sent again already.
    bool retry_without_options(const std::string& id,
                               const InFlightQuery& entry,
                               const std::string& error);
    void terminate_query(const std::string& id);
    template <typename Pred, typename FocusRule>
    void cancel_where(Pred pred, FocusRule focus_rule);
    void fail_everything(const std::string& message, bool terminate_focus);
    void emit(SchedulerEvent e) const;

    std::shared_ptr<EngineBackend> engine_;
    runtime::Sender<SchedulerEvent> results_;
    Guarded<State> state_;
};

namespace scheduler {

// Creates the scheduler for an engine, subscribes to its output and starts its task on the
// runtime. Returns the handle and the receiving side of the results channel.
std::pair<std::shared_ptr<Scheduler>, runtime::Receiver<SchedulerEvent>> start(
    const runtime::Handle& rt, const std::shared_ptr<EngineBackend>& engine);

// The base priority of a class (-100, 0, 100, 500, 11000, 2000, 13000): the focus node's
// passes (classes 4 and 6) outrank every background pass; continuous focus queries get 10100.
std::int64_t base_priority(PriorityClass c);

// Fills the scheduler's defaults into a query (exposed for tests): a missing
// overrideSettings gets reportAnalysisWinratesAs "BLACK"; table entries the query lacks are
// added; maxTime (when asked) and wideRootNoise fill only what is missing.
void apply_query_defaults(Query& q,
                          double wide_root_noise,
                          bool with_time_limit,
                          double max_time,
                          const json::Object& table);

// Equality of two focus queries, setting aside the fields the scheduler fills itself.
bool same_query(const Query& stored, const Query& fresh);

// The pace of a query as its fields make it plain: the longest a working engine may rightly
// say nothing while it searches it. Its reports come every `report_every` seconds, and the
// search ends by `max_time` seconds or after its visits at the slowest rate an engine searches
// (a large network on an old processor); none or zero leaves a bound out.
inline constexpr double SLOWEST_VISITS_PER_SECOND = 5.0;
std::chrono::steady_clock::duration quiet_limit(std::uint32_t visits,
                                                std::optional<double> report_every,
                                                std::optional<double> max_time);
std::chrono::steady_clock::duration quiet_limit(const Query& q);

// The silence past which an engine with outstanding queries has stopped answering: a few
// times the longest quiet of their pace, and never under the floor (the engine answers them
// one after another, each within its own quiet, however many wait).
inline constexpr std::chrono::seconds STALL_FLOOR{30};
inline constexpr int STALL_FACTOR = 3;
std::chrono::steady_clock::duration stall_bound(std::chrono::steady_clock::duration longest_quiet);

// "engine events dropped (3); re-request this position"
std::string lost_output_message(std::uint64_t lost);

}  // namespace scheduler
}  // namespace moriv::engine
