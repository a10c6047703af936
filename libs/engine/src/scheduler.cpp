/*
 * Turns requests for board positions into engine queries and the engine's output stream into
 * events for one receiver. submit() and focus() fill in defaults, book the query in in_flight
 * under a fresh id and then send it; a background task hands each output item to on_output(),
 * which looks the id up, retries, finishes or drops the query, and emits an event. The books live
 * in one locked state, and the lock is released before the engine is called. Cancelling removes
 * entries first and tells the engine afterwards, so a late answer finds no entry and is ignored.
 * Generation numbers let the receiver discard events that were queued before a cancel.
 */
#include "moriv/engine/scheduler.h"

#include <algorithm>
#include <array>

#include "moriv/base/log.h"
#include "moriv/engine/options.h"
#include "moriv/runtime/broadcast.h"

namespace moriv::engine {

namespace {

constexpr std::string_view SCHEDULER_LOG_TARGET = "moriv_engine::scheduler";

template <typename T>
bool status_holds(const EngineStatus& s) {
    return std::holds_alternative<T>(s);
}

// Used by submit() when the query names no visit count of its own. The switch has no default
// label, so a compiler can warn here when a new priority class is added without a case.
std::uint32_t default_visits(const SchedulerSettings& s, PriorityClass c) {
    switch (c) {
        case PriorityClass::GraphLine:
            return s.short_visits;
        case PriorityClass::Findings:
        case PriorityClass::CoachLine:
        case PriorityClass::Focus:
            return s.full_visits;
        case PriorityClass::Sweep:
        case PriorityClass::LineQueue:
        case PriorityClass::QuickFocus:
            return s.fast_visits;
    }
    MORIV_UNREACHABLE();
}

// The queries a new focus line makes stale: those that follow the focus and its line.
bool follows_the_focus(PriorityClass c) {
    switch (c) {
        case PriorityClass::CoachLine:
        case PriorityClass::GraphLine:
        case PriorityClass::Focus:
        case PriorityClass::QuickFocus:
            return true;
        case PriorityClass::Sweep:
        case PriorityClass::Findings:
        case PriorityClass::LineQueue:
            return false;
    }
    MORIV_UNREACHABLE();
}

// Continuous focus queries are booked under class 2.
constexpr PriorityClass FOCUS_CLASS = PriorityClass::CoachLine;

// What the user looks at comes first: the queries on the focus node sit this far above every
// background pass (the whole-game passes reach 2000 + epoch), so a CPU engine that answers one
// position at a time answers the shown position next, not after the whole game. The background
// classes keep their order among themselves, and so do the focus ones: the quick opinion, then
// the full pass, then the endless focus query.
constexpr std::int64_t FOCUS_LEAD = 10000;

// The continuous focus query ranks below the focus node's bounded passes: with one position
// at a time, an endless query started first would keep them waiting for ever.
constexpr std::int64_t CONTINUOUS_FOCUS_PRIORITY = FOCUS_LEAD + 100;

bool extra_has(const json::Object& extra, std::string_view key) {
    return std::any_of(extra.begin(), extra.end(),
                       [&](const json::Member& m) { return m.key == key; });
}

json::Object::iterator member_of(json::Object& table, std::string_view key) {
    return std::find_if(table.begin(), table.end(),
                        [&](const json::Member& m) { return m.key == key; });
}

// Moves the key's entry from the options sent with every query into `left_out`, which keeps
// the value as it was when the engine would not take it.
void leave_out(json::Object& options, json::Object& left_out, std::string_view key) {
    // The key may already be gone, because several queries in flight can be refused for the same
    // option; the first refusal moved it and the later ones return here, leaving the remembered
    // value as it is.
    auto it = member_of(options, key);
    if (it == options.end())
        return;
    if (auto old = member_of(left_out, key); old != left_out.end())
        old->value = it->value;
    else
        left_out.push_back(*it);
    // The erase comes last because the lines above still read the value through this iterator.
    options.erase(it);
}

// The keys of the user's table that the defaults would add to the query: those it does not
// set itself.
std::vector<std::string> user_keys_added(const Query& q, const json::Object& table) {
    // An empty result means the query is the same with or without the user's table, so the callers
    // then keep no copy for a retry.
    std::vector<std::string> keys;
    for (const auto& entry : table) {
        if (!q.override_settings || !extra_has(q.override_settings->extra, entry.key))
            keys.push_back(entry.key);
    }
    return keys;
}

}  // namespace

namespace scheduler {

// submit() adds the priority epoch to this value, and cancel_all() raises the epoch, so newer
// queries of a class outrank older ones. At epoch 3 a LineQueue query goes out at 2003, the
// continuous focus query at 10103, Focus at 11003 and QuickFocus at 13003.
std::int64_t base_priority(PriorityClass c) {
    switch (c) {
        case PriorityClass::Sweep:
            return -100;
        case PriorityClass::Findings:
            return 0;
        case PriorityClass::CoachLine:
            return 100;
        case PriorityClass::GraphLine:
            return 500;
        case PriorityClass::Focus:
            return FOCUS_LEAD + 1000;
        case PriorityClass::LineQueue:
            return 2000;
        case PriorityClass::QuickFocus:
            return FOCUS_LEAD + 3000;
    }
    MORIV_UNREACHABLE();
}

void apply_query_defaults(Query& q,
                          double wide_root_noise,
                          bool with_time_limit,
                          double max_time,
                          const json::Object& table) {
    // The BLACK viewpoint is set just when the query came without override settings; a query that
    // brings its own block keeps whatever viewpoint that block has.
    if (!q.override_settings) {
        OverrideSettings o;
        o.report_analysis_winrates_as = "BLACK";
        q.override_settings = std::move(o);
    }
    auto& o = *q.override_settings;
    // The query's own keys win over the user's table. If the query sets a key and the table holds
    // the same key with another value, the query's value stays and the table's entry is skipped.
    for (const auto& entry : table) {
        if (!extra_has(o.extra, entry.key))
            o.extra.push_back(entry);
    }
    // submit() passes true so that bounded queries get the time limit from the settings. focus()
    // passes false: its query is meant to run on until it is ended, though a max_time already in
    // the query is kept.
    if (with_time_limit && !o.max_time)
        o.max_time = max_time;
    if (!o.wide_root_noise)
        o.wide_root_noise = wide_root_noise;
}

// Compares what is being asked and ignores how it is booked. The id and priority differ on each
// send, and the visit count and report interval do not change the question, so a new report
// interval alone does not restart a running focus query. Both sides must already have their
// defaults filled in, as focus() does.
bool same_query(const Query& stored, const Query& fresh) {
    Query a = stored;
    Query b = fresh;
    for (Query* q : {&a, &b}) {
        q->id.clear();
        q->priority.reset();
        q->max_visits.reset();
        q->report_during_search_every.reset();
    }
    return a == b;
}

// The longest silence to expect from a query: the time its visits take at the slowest assumed
// speed, cut down by the time limit and by the report interval. With a limit of 10 s and a report
// every 0.5 s, the result is at most 0.5 s. Zero or negative limits are skipped, since they would
// otherwise shrink the result to nothing.
std::chrono::steady_clock::duration quiet_limit(std::uint32_t visits,
                                                std::optional<double> report_every,
                                                std::optional<double> max_time) {
    double seconds = static_cast<double>(visits) / SLOWEST_VISITS_PER_SECOND;
    if (max_time && *max_time > 0)
        seconds = std::min(seconds, *max_time);
    if (report_every && *report_every > 0)
        seconds = std::min(seconds, *report_every);
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(seconds));
}

// Call it after the defaults are applied, because the time limit is often filled in by them. A
// query without a visit count gives zero, which leaves the decision to the floor in stall_bound().
std::chrono::steady_clock::duration quiet_limit(const Query& q) {
    const std::optional<double> max_time =
        q.override_settings ? q.override_settings->max_time : std::nullopt;
    return quiet_limit(q.max_visits.value_or(0), q.report_during_search_every, max_time);
}

std::chrono::steady_clock::duration stall_bound(std::chrono::steady_clock::duration longest_quiet) {
    // The floor keeps very short queries from making the bound so tight that an ordinary pause
    // looks like a stall.
    return std::max<std::chrono::steady_clock::duration>(STALL_FLOOR, longest_quiet * STALL_FACTOR);
}

std::string lost_output_message(std::uint64_t lost) {
    return "engine events dropped (" + std::to_string(lost) + "); re-request this position";
}

}  // namespace scheduler

// ---- the task ----

namespace {

// Holds the scheduler weakly, so the task does not keep it alive. A strong reference exists just
// while one item is handled; the task ends when the stream closes, or at the first item that
// arrives after the scheduler is gone.
asio::awaitable<void> scheduler_task(runtime::BroadcastReceiver<EngineOutput> rx,
                                     std::weak_ptr<Scheduler> weak) {
    for (;;) {
        auto item = co_await rx.recv();
        if (std::holds_alternative<runtime::Closed>(item))
            co_return;
        auto s = weak.lock();
        if (!s)
            co_return;
        // A lag means the receiver fell behind and that many items were lost. Nothing tells which
        // answers were among them, so everything in flight is failed rather than left waiting for
        // an answer that may never come.
        if (auto* lag = std::get_if<runtime::Lagged>(&item)) {
            s->fail_in_flight(lag->count);
        } else {
            s->on_output(std::move(std::get<EngineOutput>(item)));
        }
    }
}

}  // namespace

namespace scheduler {
std::pair<std::shared_ptr<Scheduler>, runtime::Receiver<SchedulerEvent>> start(
    const runtime::Handle& rt, const std::shared_ptr<EngineBackend>& engine) {
    auto [tx, rx] = runtime::unbounded<SchedulerEvent>();
    auto s = std::make_shared<Scheduler>(engine, std::move(tx));
    // The subscription is taken before the scheduler is handed to the caller, so no query can be
    // submitted before its output has a listener.
    auto sub = engine->subscribe();
    runtime::spawn(rt, "scheduler", scheduler_task(std::move(sub), s));
    return {std::move(s), std::move(rx)};
}
}  // namespace scheduler

Scheduler::Scheduler(std::shared_ptr<EngineBackend> engine, runtime::Sender<SchedulerEvent> results)
    : engine_(std::move(engine)), results_(std::move(results)) {}

// ---- bookkeeping helpers ----

std::uint64_t Scheduler::effective_generation(const State& s, game::NodeKey node) const {
    // A node cancelled on its own has its own number; the others share the general one. The caller
    // holds the state lock. Say the last number given out is 4: cancel_position(A) gives A 5 and
    // leaves the rest alone, and a following cancel_all() gives everyone 6 and clears A's entry.
    auto it = s.key_generations.find(node);
    return it != s.key_generations.end() ? it->second : s.generation;
}

// Queries and terminate requests draw from the same counter, so their ids do not collide. The
// caller must hold the state lock, as the counter is part of the state.
std::string Scheduler::next_id(State& s) const {
    return "q" + std::to_string(++s.next_id);
}

void Scheduler::emit(SchedulerEvent e) const {
    results_.send(std::move(e));  // dropped when the review's receiver is gone
}

// ---- settings and views ----

SchedulerSettings Scheduler::settings() const {
    auto state = state_.lock();
    return state->settings;
}

void Scheduler::set_settings(const SchedulerSettings& s) {
    // Applies to queries sent from now on; those in flight keep the visits, noise and time limit
    // they were booked with.
    auto state = state_.lock();
    state->settings = s;
}

void Scheduler::set_focus_search_threads(std::uint32_t threads) {
    auto state = state_.lock();
    // Zero is raised to 1. The value is read at the next focus() call, and a focus query already
    // running is not touched here.
    state->focus_search_threads = std::max<std::int64_t>(1, threads);
}

// Puts the user's new option table in place for later queries. Keys the program reserves are
// dropped, duplicates are merged, and values this engine has already turned down are held back.
// Given b=1, a=2, b=3, the table becomes a=2, b=3.
void Scheduler::replace_table(json::Object table) {
    json::Object kept;
    for (auto& m : table) {
        if (!options::is_overridable(true, m.key)) {
            log::warn(SCHEDULER_LOG_TARGET,
                      "query option \"" + m.key + "\" is set by the program; ignored");
            continue;
        }
        // One entry per key, the last one winning, in key order.
        auto it = std::find_if(kept.begin(), kept.end(),
                               [&](const json::Member& k) { return k.key == m.key; });
        if (it != kept.end()) {
            it->value = std::move(m.value);
        } else {
            kept.push_back(std::move(m));
        }
    }
    std::sort(kept.begin(), kept.end(),
              [](const json::Member& a, const json::Member& b) { return a.key < b.key; });
    auto state = state_.lock();
    // A value refused, or warned of as unknown, is not sent again; a value the user changed
    // since is.
    const auto still_left_out = [&kept](json::Object& left_out, std::string_view why) {
        json::Object still;
        for (auto& left : left_out) {
            auto it = member_of(kept, left.key);
            // A key that is missing from the new table, or has a new value, is forgotten as
            // refused or unknown, so it will be tried again. Only an unchanged value is taken out
            // of the table and stays on the list.
            if (it == kept.end() || !(it->value == left.value))
                continue;
            log::debug(SCHEDULER_LOG_TARGET, "query option \"" + left.key + "\" was " +
                                                 std::string(why) + " by this engine; left out");
            kept.erase(it);
            still.push_back(std::move(left));
        }
        left_out = std::move(still);
    };
    still_left_out(state->refused_values, "refused");
    still_left_out(state->unknown_values, "not known");
    // The set of refused keys is rebuilt from the values still held back. A changed value
    // therefore loses its mark, and if it is refused too, retry_without_options() warns about it
    // as a new case.
    state->refused.clear();
    for (const auto& refused : state->refused_values)
        state->refused.insert(refused.key);
    state->query_options = std::move(kept);
}

OptionNotes Scheduler::option_notes() const {
    // The engine's own notes are fetched before the state lock is taken; the refused query options
    // are then filled in from the scheduler's books.
    OptionNotes notes = engine_->option_notes();
    auto state = state_.lock();
    notes.refused_query = state->refused;
    return notes;
}

std::uint64_t Scheduler::generation() const {
    auto state = state_.lock();
    return state->generation;
}

std::size_t Scheduler::pending_count() const {
    auto state = state_.lock();
    return state->in_flight.size();
}

std::optional<std::chrono::steady_clock::duration> Scheduler::stall_bound() const {
    auto state = state_.lock();
    // With nothing in flight there is no silence to judge, hence no bound. Otherwise the query
    // allowed the longest silence sets the bound for all of them.
    if (state->in_flight.empty())
        return std::nullopt;
    std::chrono::steady_clock::duration longest{0};
    for (const auto& [id, q] : state->in_flight)
        longest = std::max(longest, q.quiet);
    return scheduler::stall_bound(longest);
}

bool Scheduler::idle() const {
    auto state = state_.lock();
    return state->in_flight.empty() && !state->focus;
}

NodeSet Scheduler::pending_keys() const {
    auto state = state_.lock();
    NodeSet out;
    for (const auto& [id, q] : state->in_flight)
        out.insert(q.node);
    return out;
}

NodeSet Scheduler::nodes_at_work() const {
    auto state = state_.lock();
    NodeSet out;
    for (const auto& [id, q] : state->in_flight)
        out.insert(q.node);
    // The focus node is added separately because the focus slot and in_flight are two records, and
    // either can be cleared without the other.
    if (state->focus)
        out.insert(state->focus->node);
    return out;
}

bool Scheduler::is_pending(game::NodeKey node) const {
    auto state = state_.lock();
    return std::any_of(state->in_flight.begin(), state->in_flight.end(),
                       [&](const auto& kv) { return kv.second.node == node; });
}

std::unordered_map<game::NodeKey, std::uint32_t> Scheduler::pending_snapshot() const {
    auto state = state_.lock();
    std::unordered_map<game::NodeKey, std::uint32_t> out;
    for (const auto& [id, q] : state->in_flight) {
        // Counts bounded position queries alone. The continuous focus query carries another tag,
        // and its visit figure would drown the real ones. For a node with queries of 100 and 500
        // visits the map holds 500.
        if (!std::holds_alternative<tag::Position>(q.tag))
            continue;
        auto& v = out[q.node];
        v = std::max(v, q.visits);
    }
    return out;
}

std::optional<std::uint32_t> Scheduler::only_pending_for(game::NodeKey node,
                                                         PriorityClass c) const {
    auto state = state_.lock();
    std::optional<std::uint32_t> best;
    for (const auto& [id, q] : state->in_flight) {
        if (q.node != node || q.priority_class != c ||
            !std::holds_alternative<tag::Position>(q.tag))
            continue;
        // An empty result means no such query is pending, which differs from a pending query
        // booked with 0 visits.
        best = std::max(best.value_or(0), q.visits);
    }
    return best;
}

// For the receiver of the events: an event may sit in its queue while the node is cancelled, and
// the generation it carries then no longer matches. Cancels made through cancel_where() leave the
// generations alone, so events already queued from those still count as wanted.
bool Scheduler::still_wanted(const SchedulerEvent& e) const {
    auto check = [&](game::NodeKey node, std::uint64_t generation) {
        auto state = state_.lock();
        return effective_generation(*state, node) == generation;
    };
    return std::visit(
        [&](const auto& ev) -> bool {
            using E = std::decay_t<decltype(ev)>;
            // These events belong to no node and carry no generation, so they hold whatever has
            // been cancelled.
            if constexpr (std::is_same_v<E, event::Status> || std::is_same_v<E, event::Reset> ||
                          std::is_same_v<E, event::OptionsRefused>) {
                return true;
            } else {
                return check(ev.node, ev.generation);
            }
        },
        e);
}

// ---- sending ----

Result<std::string, EngineError> Scheduler::submit(game::NodeKey node,
                                                   RequestTag tag_value,
                                                   PriorityClass c,
                                                   Query query) {
    std::string id;
    {
        auto state = state_.lock();
        id = next_id(*state);
        query.id = id;
        query.priority =
            scheduler::base_priority(c) + static_cast<std::int64_t>(state->priority_epoch);
        if (!query.max_visits)
            query.max_visits = default_visits(state->settings, c);
        std::shared_ptr<const Retry> retry;
        if (auto keys = user_keys_added(query, state->query_options); !keys.empty()) {
            // The fallback copy is taken after the id, priority and visits are set but before the
            // user's table is merged in. A retry thus goes out under the same id and its answer
            // finds the same entry.
            Query bare = query;
            scheduler::apply_query_defaults(bare, state->settings.wide_root_noise, true,
                                            state->settings.max_time, {});
            retry = std::make_shared<const Retry>(Retry{std::move(bare), std::move(keys)});
        }
        scheduler::apply_query_defaults(query, state->settings.wide_root_noise, true,
                                        state->settings.max_time, state->query_options);
        // The entry is booked before the query is sent, since an answer may arrive on the
        // background task before engine_->query() returns; without the entry on_output() would
        // drop it.
        state->in_flight[id] =
            InFlightQuery{std::move(tag_value),         node, effective_generation(*state, node),
                          query.max_visits.value_or(0), c,    std::move(retry),
                          scheduler::quiet_limit(query)};
    }
    auto sent = engine_->query(std::move(query));
    if (sent)
        return id;
    auto state = state_.lock();
    // The query did not go out, so its entry is taken back; otherwise the node would look pending
    // with no answer to come.
    state->in_flight.erase(id);
    return fail(sent.error());
}

// Starts the endless query for a node in place of the running one. Success holds the new id, or
// nothing when the same question is already running for that node. The old query is ended before
// the new one is sent, so when sending fails no focus query is left.
Result<std::optional<std::string>, EngineError> Scheduler::focus(game::NodeKey node, Query query) {
    double noise = 0;
    double report = 0;
    std::int64_t threads = FOCUS_SEARCH_THREADS;
    json::Object table;
    {
        auto state = state_.lock();
        threads = state->focus_search_threads;
        noise = state->settings.wide_root_noise;
        report = state->settings.report_every;
        table = state->query_options;
    }
    query.max_visits = FOCUS_VISITS;
    query.report_during_search_every = report;
    const auto fill = [&](Query& q, const json::Object& options) {
        scheduler::apply_query_defaults(q, noise, false, 0.0, options);
        // Runs after the defaults, so a thread count from the query or from the user's table takes
        // precedence over the scheduler's own. The defaults have also made sure that
        // override_settings exists.
        if (!extra_has(q.override_settings->extra, "numSearchThreads")) {
            q.override_settings->extra.push_back({"numSearchThreads", json::Value(threads)});
        }
    };
    std::optional<Retry> retry;
    if (auto keys = user_keys_added(query, table); !keys.empty()) {
        // Copied before either fill, so that the fallback gets the program's defaults and thread
        // count but none of the user's options. Its id and priority are added once they are known.
        retry = Retry{query, std::move(keys)};
        fill(retry->query, {});
    }
    fill(query, table);
    std::optional<std::string> old_id;
    {
        auto state = state_.lock();
        if (state->focus) {
            if (state->focus->node == node && scheduler::same_query(state->focus->query, query)) {
                return std::optional<std::string>();
            }
            old_id = state->focus->id;
        }
    }
    // Done outside the lock because terminate_query() takes it itself. The old entry stays in
    // flight until its last answer; complete() compares ids, so that answer cannot clear the slot
    // of the new focus query.
    if (old_id)
        terminate_query(*old_id);
    RequestTag focus_tag =
        query.avoid_moves.empty() ? RequestTag(tag::Focus{}) : RequestTag(tag::FocusAvoiding{});
    std::string id;
    {
        auto state = state_.lock();
        id = next_id(*state);
        query.id = id;
        query.priority =
            static_cast<std::int64_t>(state->priority_epoch) + CONTINUOUS_FOCUS_PRIORITY;
        std::shared_ptr<const Retry> again;
        if (retry) {
            retry->query.id = id;
            retry->query.priority = query.priority;
            again = std::make_shared<const Retry>(std::move(*retry));
        }
        state->in_flight[id] = InFlightQuery{focus_tag,
                                             node,
                                             effective_generation(*state, node),
                                             FOCUS_VISITS,
                                             FOCUS_CLASS,
                                             std::move(again),
                                             scheduler::quiet_limit(query)};
        state->focus = FocusQuery{id, node, query};
    }
    auto sent = engine_->query(std::move(query));
    if (sent)
        return std::optional<std::string>(id);
    auto state = state_.lock();
    state->in_flight.erase(id);
    // The slot is cleared only if it still holds this id, since another call may have put a newer
    // focus query there after the lock was released.
    if (state->focus && state->focus->id == id)
        state->focus.reset();
    return fail(sent.error());
}

// ---- the return path ----

void Scheduler::complete(const std::string& id) {
    auto state = state_.lock();
    state->in_flight.erase(id);
    if (state->focus && state->focus->id == id)
        state->focus.reset();
}

void Scheduler::terminate_query(const std::string& id) {
    std::string request;
    {
        auto state = state_.lock();
        request = next_id(*state);
    }
    (void)engine_->terminate(request, id);  // errors are ignored: the books are what count
}

// A warning leaves the query running, so nothing is sent again here. The user's keys the engine
// did not know are just taken out of the table for later queries, and replace_table() holds them
// back while their value is unchanged.
void Scheduler::leave_out_unknown(const Response& warning, const InFlightQuery& entry) {
    if (!entry.retry)
        return;  // nothing of the user's in the query
    std::vector<std::string> unknown;
    for (const std::string& key : option_notes::unknown_query_keys(warning)) {
        if (std::find(entry.retry->user_keys.begin(), entry.retry->user_keys.end(), key) !=
            entry.retry->user_keys.end())
            unknown.push_back(key);
    }
    if (unknown.empty())
        return;
    auto state = state_.lock();
    for (const std::string& key : unknown)
        leave_out(state->query_options, state->unknown_values, key);
}

// Sends a refused query once more without the user's options. True means the refusal has been
// dealt with; false makes on_output() report it as a failure. With user keys a and b and an error
// naming a, only a is marked as refused, yet this retry goes without both; an error that names no
// key marks both.
bool Scheduler::retry_without_options(const std::string& id,
                                      const InFlightQuery& entry,
                                      const std::string& error) {
    if (!entry.retry)
        return false;
    std::vector<std::string> refused = option_notes::refused_keys(error, entry.retry->user_keys);
    Query again = entry.retry->query;
    if (refused.empty()) {
        // A refusal of what the query asks itself is no fault of the user's options; one that
        // names nothing may be any of them.
        std::vector<std::string> own;
        for (const auto& m : again.override_settings->extra)
            own.push_back(m.key);
        if (!option_notes::refused_keys(error, own).empty())
            return false;
        refused = entry.retry->user_keys;
    }
    bool wanted = false;
    bool first = false;  // a key not refused before: every query in flight meets the same
    {
        auto state = state_.lock();
        for (const std::string& key : refused) {
            // The insert stands to the left of the || so that it runs for every key. With the
            // operands swapped, the first new key would stop the later ones from being recorded.
            first = state->refused.insert(key).second || first;
            // Later queries go without it while the user's value stays the one refused.
            leave_out(state->query_options, state->refused_values, key);
        }
        if (auto it = state->in_flight.find(id); it != state->in_flight.end()) {
            // The fallback is used up: a second refusal of the same id finds no retry and ends as
            // a failure, so the query cannot go round in circles.
            it->second.retry.reset();
            wanted = true;
        }
        if (state->focus && state->focus->id == id)
            state->focus->query = again;
    }
    const std::string note = "the engine refused the query option(s) " +
                             option_notes::key_list(refused) + " (" + error +
                             "); the query goes again without the user's options";
    if (first)
        log::warn(SCHEDULER_LOG_TARGET, note);
    else
        log::debug(SCHEDULER_LOG_TARGET, note);
    emit(event::OptionsRefused{refused, error});
    if (!wanted)
        return true;  // cancelled meanwhile
    if (auto sent = engine_->query(std::move(again)); !sent) {
        complete(id);
        emit(event::Failed{display(sent.error()), entry.tag, entry.node, entry.generation});
    }
    return true;
}

void Scheduler::on_output(EngineOutput item) {
    if (std::holds_alternative<output::Line>(item))
        return;
    if (auto* st = std::get_if<output::Status>(&item)) {
        emit(event::Status{st->status});
        // A failure that is still the engine's status has no restart coming (the budget is
        // spent, a restart failed, or it was shut down): nothing in flight will ever be
        // answered, so give it all up rather than leave the review waiting.
        if (auto* failed = std::get_if<status::Failed>(&st->status)) {
            // The event may be older than the engine's present state, so the current status is
            // asked for as well. If a restart is already under way, the queries are left for the
            // Restarting item to clear.
            if (status_holds<status::Failed>(engine_->status()))
                fail_everything(failed->message, false);
        }
        return;
    }
    if (std::holds_alternative<output::Restarting>(item)) {
        // The generations move on before Reset is sent, so when the receiver reads it, earlier
        // events for nodes already fail still_wanted().
        cancel_all();
        emit(event::Reset{});
        return;
    }
    Response& r = std::get<Response>(item);
    InFlightQuery entry;
    std::uint64_t current = 0;
    {
        auto state = state_.lock();
        auto it = state->in_flight.find(r.id);
        if (it == state->in_flight.end())
            return;  // a terminate echo, or a finished query
        // Copied out so that the rest runs without the lock. The copy shares the retry data, so it
        // stays valid even if the entry is erased meanwhile.
        entry = it->second;
        current = effective_generation(*state, entry.node);
    }
    if (entry.generation != current) {
        auto state = state_.lock();
        state->in_flight.erase(r.id);
        return;
    }
    if (r.error) {
        if (option_notes::refuses_settings(r) && retry_without_options(r.id, entry, *r.error))
            return;
        complete(r.id);
        emit(event::Failed{*r.error, std::move(entry.tag), entry.node, entry.generation});
        return;
    }
    // A noResults answer ends the query even when it also carries a warning; only a
    // warning-only line is a side note that leaves the query running.
    if (r.no_results) {
        complete(r.id);
        emit(event::NoResults{std::move(entry.tag), entry.node, entry.generation});
        return;
    }
    if (r.warning) {
        leave_out_unknown(r, entry);
        return;
    }
    if (!r.root_info)
        return;
    bool during = r.is_during_search;
    // Reports made during the search leave the entry in place; the final one removes it before the
    // event goes out, so whoever reads the final answer no longer sees this query as pending.
    if (!during)
        complete(r.id);
    emit(event::Analysis{std::move(entry.tag), entry.node, std::move(r), entry.generation,
                         entry.visits, during});
}

void Scheduler::fail_everything(const std::string& message, bool terminate_focus) {
    std::optional<std::string> focus_id;
    std::unordered_map<std::string, InFlightQuery> taken;
    {
        auto state = state_.lock();
        if (state->focus)
            focus_id = state->focus->id;
        state->focus.reset();
        // The whole table is taken in one step under the lock and the events are sent after it.
        // Answers that still come for these ids find no entry and are dropped.
        taken.swap(state->in_flight);
    }
    // After lost output the engine is still running and would work on the endless query for good,
    // so it is ended. When the engine itself has failed there is nothing left to end.
    if (terminate_focus && focus_id)
        terminate_query(*focus_id);
    for (auto& [id, q] : taken)
        emit(event::Failed{message, std::move(q.tag), q.node, q.generation});
}

void Scheduler::fail_in_flight(std::uint64_t lost) {
    fail_everything(scheduler::lost_output_message(lost), true);
}

// ---- cancelling ----

void Scheduler::cancel_all() {
    std::string request;
    {
        auto state = state_.lock();
        // A number from the shared rising counter differs from every number given out before,
        // including those of single nodes. That makes it sound to clear the per-node table: no old
        // event can match again.
        state->generation = ++state->last_generation;
        state->key_generations.clear();
        ++state->priority_epoch;
        state->in_flight.clear();
        state->focus.reset();
        request = next_id(*state);
    }
    (void)engine_->terminate_all(request);
}

void Scheduler::cancel_position(game::NodeKey node) {
    std::vector<std::string> ids;
    {
        auto state = state_.lock();
        // Only this node gets a new generation, so queued events for it become stale while those
        // of other nodes stay good.
        state->key_generations[node] = ++state->last_generation;
        for (auto it = state->in_flight.begin(); it != state->in_flight.end();) {
            if (it->second.node == node) {
                ids.push_back(it->first);
                it = state->in_flight.erase(it);
            } else {
                ++it;
            }
        }
        if (state->focus && state->focus->node == node)
            state->focus.reset();
    }
    for (const auto& id : ids)
        terminate_query(id);
}

// The shared cancel step: pred picks the entries to remove and focus_rule decides separately about
// the focus slot. Ids are collected under the lock and terminated after it, since
// terminate_query() locks the state too. Generations do not change.
template <typename Pred, typename FocusRule>
void Scheduler::cancel_where(Pred pred, FocusRule focus_rule) {
    std::vector<std::string> ids;
    {
        auto state = state_.lock();
        for (auto it = state->in_flight.begin(); it != state->in_flight.end();) {
            if (pred(it->second)) {
                ids.push_back(it->first);
                it = state->in_flight.erase(it);
            } else {
                ++it;
            }
        }
        if (state->focus && focus_rule(*state->focus))
            state->focus.reset();
    }
    for (const auto& id : ids)
        terminate_query(id);
}

void Scheduler::cancel_matching(game::NodeKey node, PriorityClass c) {
    cancel_where(
        [&](const InFlightQuery& q) {
            // The tag test spares the continuous focus query, which is booked under CoachLine as
            // well and would otherwise be caught when that class is cancelled.
            return q.node == node && q.priority_class == c &&
                   std::holds_alternative<tag::Position>(q.tag);
        },
        [](const FocusQuery&) { return false; });
}

// Ends everything, background passes included, on nodes outside the given set. An empty set
// therefore cancels all nodes, but without the new generation that cancel_all() gives.
void Scheduler::cancel_matching_focus(const NodeSet& keep) {
    cancel_where([&](const InFlightQuery& q) { return !keep.count(q.node); },
                 [&](const FocusQuery& f) { return !keep.count(f.node); });
}

// For a move of the focus to this node: the focus-following queries of other nodes end, while the
// sweep, findings and line queue go on everywhere.
void Scheduler::cancel_matching_line(game::NodeKey node) {
    cancel_where(
        [&](const InFlightQuery& q) {
            return q.node != node && follows_the_focus(q.priority_class);
        },
        [&](const FocusQuery& f) { return f.node != node; });
}

void Scheduler::cancel_focus() {
    std::optional<std::string> id;
    {
        auto state = state_.lock();
        if (state->focus)
            id = state->focus->id;
        // Only the slot is cleared. The entry in in_flight remains, so an answer the engine still
        // gives for this id is delivered, and its last one removes the entry.
        state->focus.reset();
    }
    if (id)
        terminate_query(*id);
}

}  // namespace moriv::engine
