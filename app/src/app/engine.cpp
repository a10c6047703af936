#include "app/engine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <unistd.h>

#include "moriv/base/log.h"
#include "moriv/base/text.h"
#include "moriv/engine/null_engine.h"
#include "moriv/engine/option_helpers.h"
#include "moriv/engine/option_notes.h"
#include "moriv/engine/options.h"
#include "moriv/review/review.h"

#include "app/automation.h"
#include "app/background.h"
#include "app/engine_launch.h"
#include "app/windows/game_windows.h"
#include "coach/state.h"
#include "describe.h"
#include "engine_boot.h"
#include "i18n/glyph_demand.h"
#include "i18n/i18n.h"
#include "panels/record_panels.h"
#include "settings/settings_apply.h"

namespace moriv::app::engine {
namespace {

namespace eng = moriv::engine;
namespace fs = std::filesystem;

constexpr std::string_view LOG_TARGET = "moriv_app::app::engine";

std::optional<fs::path> non_empty(const std::optional<fs::path>& p) {
    if (!p || p->empty())
        return std::nullopt;
    return p;
}

std::vector<std::pair<std::string, std::string>> pairs(
    const std::map<std::string, std::string>& table) {
    return {table.begin(), table.end()};
}

// The launch keys that reach KataGo's command line: a humanSL* key would stop it at start-up,
// since the program loads no human model.
std::vector<std::pair<std::string, std::string>> launch_pairs(
    const std::map<std::string, std::string>& table) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& [key, value] : table) {
        if (eng::options::needs_human_model(key)) {
            moriv::log::debug(LOG_TARGET, "launch option \"" + key +
                                              "\" needs a human model, which is not loaded; "
                                              "not passed on");
            continue;
        }
        out.emplace_back(key, value);
    }
    return out;
}

void log_not_sent(const eng::EngineError& e) {
    moriv::log::debug(LOG_TARGET, "analysis request not sent: " + eng::display(e));
}

std::string figure(double v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 3);
    return ec == std::errc() ? std::string(buf, end) : std::string("—");
}

// The receiver of the results of the scheduler now in place, and the scheduler as the
// review's and the App's shared handle.
void install_scheduler(App& app,
                       std::shared_ptr<eng::Scheduler> scheduler,
                       moriv::runtime::Receiver<eng::SchedulerEvent> results) {
    review::rebind_scheduler(app.doc.review(), scheduler);
    app.work->scheduler = std::move(scheduler);
    app.work->results.emplace(std::move(results));
}

}  // namespace

void note_engine_paths(App& app, EnginePathPair pair) {
    auto& noted = app.shell.engine.noted_paths;
    if (noted && *noted == pair)
        return;
    if (app.work && app.work->engine_log)
        app.work->engine_log->clear();
    noted = std::move(pair);
}

std::optional<std::uint64_t> physical_memory() {
    static const std::optional<std::uint64_t> memory = []() -> std::optional<std::uint64_t> {
        const long pages = ::sysconf(_SC_PHYS_PAGES);
        const long size = ::sysconf(_SC_PAGE_SIZE);
        if (pages <= 0 || size <= 0)
            return std::nullopt;
        return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(size);
    }();
    return memory;
}

EngineConfig engine_config(const settings::EngineSection& section) {
    EngineConfig c;
    c.overrides = launch_pairs(section.launch_options);
    c.executable = non_empty(section.executable);
    c.model = non_empty(section.model);
    c.nn_cache_power = eng::resolve::nn_cache_size_power(
        settings_apply::cache_budget_bytes(section.cache_memory_mb, physical_memory()));
    return c;
}

LaunchSettings launch_settings(const settings::EngineSection& section) {
    LaunchSettings s;
    s.launch_overrides = launch_pairs(section.launch_options);
    s.memory_budget =
        settings_apply::cache_budget_bytes(section.cache_memory_mb, physical_memory());
    s.nn_cache_power = eng::resolve::nn_cache_size_power(s.memory_budget);
    s.query_overrides = pairs(section.query_options);
    return s;
}

EnginePaths engine_launch_config(const App& app) {
    const EngineConfig c = engine_config(app.shell.settings.engine);
    EnginePaths p;
    p.executable = eng::resolve::find_katago_from_env(c, app.shell.data_dir);
    p.model = eng::resolve::find_model(c.model, app.shell.data_dir);
    return p;
}

eng::json::Object query_table(const settings::EngineSection& section) {
    eng::json::Object table;
    for (const auto& [key, raw] : section.query_options) {
        if (!eng::options::is_overridable(true, key))
            continue;
        // KataGo would refuse every query for it: the program loads no human model.
        if (eng::options::needs_human_model(key)) {
            moriv::log::debug(LOG_TARGET, "query option \"" + key +
                                              "\" needs a human model, which is not loaded; "
                                              "not sent");
            continue;
        }
        const std::string value(moriv::text::trim(raw));
        if (value == "true" || value == "false") {
            table.push_back({key, eng::json::Value(value == "true")});
            continue;
        }
        double number = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
        if (ec == std::errc() && end == value.data() + value.size() && !value.empty()) {
            table.push_back({key, eng::json::Value(number)});
        } else {
            table.push_back({key, eng::json::Value(value)});
        }
    }
    return table;
}

Result<RunningEngine, std::string> spawn_engine(const runtime::Handle& rt,
                                                const runtime::EventSender& events,
                                                const EngineConfig& config,
                                                const fs::path& data_dir,
                                                std::uint64_t generation,
                                                std::shared_ptr<eng::EngineLog> log,
                                                const EngineKnobs& knobs) {
    EngineConfig run = config;
    run.cores = knobs.cores.value_or(eng::config::usable_cores());
    // The backend question, where there was one, was asked before, away from the UI thread.
    run.ask_backend = false;
    auto prepared = eng::resolve::prepare_analysis(run, data_dir);
    if (!prepared)
        return fail(eng::display(prepared.error()));
    const eng::LaunchSpec* spec = &prepared->spec;
    std::optional<fs::path> model_path;
    const auto& args = spec->args;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "-model") {
            if (i + 1 < args.size())
                model_path = fs::path(args[i + 1]);
            break;
        }
    }
    const fs::path executable(spec->program);
    const std::uint64_t log_from = log ? log->latest_seq() : 0;
    auto started = log ? eng::process::start_logged(rt, *spec, std::move(log), knobs.process)
                       : eng::process::start(rt, *spec, knobs.process);
    if (!started)
        return fail(eng::display(started.error()));
    std::shared_ptr<eng::KataGoProcess> process = *started;
    std::vector<runtime::TaskHandle> reporters;
    reporters.push_back(engine_boot::watch_output(rt, events, process));
    reporters.push_back(engine_boot::spawn_await_ready(rt, process, events, generation,
                                                       {knobs.boot_timeout, knobs.boot_clock}));
    auto [scheduler, scheduler_results] = eng::scheduler::start(rt, process);
    auto [tx, rx] = moriv::runtime::unbounded<eng::SchedulerEvent>();
    moriv::runtime::spawn(rt, "engine results",
                          moriv::runtime::forward_events(std::move(scheduler_results),
                                                         std::move(tx), events.repaint()));
    return RunningEngine{model_path,        executable,    process,           scheduler,
                         process,           std::move(rx), prepared->threads, std::move(reporters),
                         prepared->backend, log_from};
}

namespace {

// Asks an own KataGo met for the first time which backend it runs, on the blocking pool: its
// threads are fitted to the cores from its first start when it runs on the processor, and a
// launcher that holds its answer back would hold the window for the whole limit. The start
// follows the answer (`on_backend_answered`). False when nothing is to be asked.
bool ask_backend_first(App& app, const EngineConfig& config) {
    BackgroundWork& work = *app.work;
    EngineConfig run = config;
    run.cores = work.knobs.cores.value_or(eng::config::usable_cores());
    auto program = eng::resolve::backend_to_ask(run, app.shell.data_dir);
    if (!program)
        return false;
    moriv::log::info(LOG_TARGET, "asking " + moriv::text::path_to_utf8(*program) +
                                     " which backend it runs, before its first start");
    auto question = std::make_shared<eng::resolve::BackendQuestion>();
    work.backend_question = question;
    moriv::runtime::spawn_blocking(
        work.runtime->handle(), "engine backend question",
        [question, events = work.events, data_dir = app.shell.data_dir,
         program = std::move(*program), limit = work.knobs.backend_limit,
         generation = app.shell.engine.generation] {
            if (const auto cpu = question->ask(program, limit)) {
                // Noted, so that the program is asked once; its start-up lines still correct it.
                if (auto kept = eng::resolve::note_backend_seen(data_dir, program, *cpu); !kept)
                    moriv::log::warn(LOG_TARGET, "the engine's backend was not noted: " +
                                                     eng::display(kept.error()));
            }
            runtime::send_event(events, AppEvent(event::BackendAnswered{generation}));
        });
    return true;
}

}  // namespace

bool start_engine(App& app) {
    if (!app.work || !app.work->runtime)
        return false;
    BackgroundWork& work = *app.work;
    EngineView& view = app.shell.engine;
    // The start that follows a backend question keeps the number the question was asked under.
    const bool answered = std::exchange(work.backend_answered, false);
    if (!answered)
        view.generation += 1;
    // A question still out was asked for the start this one replaces: it ends now.
    if (auto question = std::exchange(work.backend_question, nullptr))
        question->cancel();
    std::optional<RunningEngine> previous = std::move(work.engine);
    work.engine.reset();
    const settings::EngineSection& section = app.shell.settings.engine;
    const EngineConfig config = engine_config(section);
    work.launch = launch_settings(section);
    const EnginePaths paths = engine_launch_config(app);
    review::Review& rv = app.doc.review();
    bool model_changed = false;
    if (view.model_in_use != paths.model) {
        if (view.model_in_use) {
            review::reset(rv);
            app.doc.change_counter += 1;
            view.model_check = false;
        }
        model_changed = true;
        view.model_in_use = paths.model;
        review::set_model_label(
            rv, paths.model
                    ? std::optional<std::string>(moriv::text::path_to_utf8(paths.model->filename()))
                    : std::nullopt);
    }
    note_engine_paths(app, {paths.executable, paths.model});
    const runtime::Handle rt = work.runtime->handle();
    if (!answered && ask_backend_first(app, config)) {
        // Until the answer there is no engine: the window draws on with "Starting engine", and
        // what is asked meanwhile is asked again of the engine that starts (the start that
        // follows the answer reports this start's change of network).
        work.deferred_model_change = work.deferred_model_change || model_changed;
        model_changed = false;
        review::rebind_scheduler(rv, nullptr);
        work.scheduler.reset();
        work.results.reset();
        view.indicator = indicator::Starting{};
    } else if (auto running = spawn_engine(rt, work.events, config, app.shell.data_dir,
                                           view.generation, work.engine_log, work.knobs);
               !running) {
        start_standby(app, running.error());
    } else {
        running->scheduler->set_settings(settings_apply::scheduler_settings(
            section, std::max<std::uint32_t>(1, view.visit_factor)));
        running->scheduler->replace_table(query_table(section));
        // A CPU build fitted to the cores gives its one deep search all of them, as KataGo
        // advises for a single position, rather than the 32 a graphics card batches.
        if (running->threads.source == moriv::engine::LaunchThreads::Source::Fitted)
            running->scheduler->set_focus_search_threads(running->threads.cores);
        // The results receiver moves to the App's drain; the record keeps the handles.
        install_scheduler(app, running->scheduler, std::move(running->results));
        work.engine.emplace(std::move(*running));
        view.indicator = indicator::Starting{};
    }
    view.tuning_since.reset();
    view.starting_since.reset();
    if (work.engine)
        view.starting_since = start_clock(app);
    // The replaced engine is stopped now rather than left to its own tasks.
    if (previous) {
        for (const auto& task : previous->reporters)
            task.abort();
        if (previous->engine)
            previous->engine->shutdown();
    }
    view.recent_lines.clear();
    view.told_refused.clear();
    if (!work.backend_question)
        model_changed = std::exchange(work.deferred_model_change, false) || model_changed;
    return model_changed;
}

void on_backend_answered(App& app, std::uint64_t generation) {
    // The answer of a question a later start cancelled, or one that comes after the exit began.
    if (!app.work || !app.work->runtime || !app.work->backend_question ||
        generation != app.shell.engine.generation) {
        moriv::log::debug(LOG_TARGET, "the backend answer of a replaced start ignored");
        return;
    }
    app.work->backend_question.reset();
    app.work->backend_answered = true;
    relaunch_engine(app);
}

void relaunch_engine(App& app) {
    if (!app.work || !app.work->runtime)
        return;
    const bool model_changed = start_engine(app);
    resume_analysis(app);
    review::Review& rv = app.doc.review();
    if (model_changed && rv.config.analyse_line) {
        if (auto r = review::refocus(rv); !r)
            log_not_sent(r.error());
    }
}

void start_standby(App& app, const std::string& reason) {
    if (!app.work || !app.work->runtime)
        return;
    auto [scheduler, results] = eng::null_engine::start(app.work->runtime->handle(), reason);
    install_scheduler(app, std::move(scheduler), std::move(results));
    app.shell.notices.info(i18n::tr("wizard-no-engine-available",
                                    {{"reason", i18n::describe::engine_failure(reason)}}));
    app.shell.engine.indicator = indicator::Absent{reason};
}

void shutdown_engine(App& app) {
    if (!app.work)
        return;
    if (auto question = std::exchange(app.work->backend_question, nullptr))
        question->cancel();
    if (app.work->engine) {
        for (const auto& task : app.work->engine->reporters)
            task.abort();
        if (app.work->engine->engine)
            app.work->engine->engine->shutdown();
    }
    review::rebind_scheduler(app.doc.review(), nullptr);
    app.work->scheduler.reset();
    app.work->results.reset();
    app.work->engine.reset();
}

std::chrono::steady_clock::time_point engine_clock(const App& app) {
    if (app.work && app.work->knobs.process.clock)
        return app.work->knobs.process.clock();
    return std::chrono::steady_clock::now();
}

bool still_tuning(const App& app) {
    if (!app.work || !app.work->engine || !app.work->engine->engine)
        return false;
    const eng::EngineStatus now = app.work->engine->engine->status();
    const auto* starting = std::get_if<eng::status::Starting>(&now);
    return starting != nullptr && starting->phase == eng::status::Phase::Tuning;
}

void cancel_tuning(App& app) {
    if (!still_tuning(app))
        return;
    // Its reporters go first, so that the shut-down's own report does not replace the reason.
    for (const auto& task : app.work->engine->reporters)
        task.abort();
    app.work->engine->engine->shutdown();
    app.shell.engine.tuning_since.reset();
    app.shell.engine.indicator = indicator::Failed{std::string(TUNING_CANCELLED)};
    moriv::log::info(LOG_TARGET, "the engine's tuning was cancelled");
}

std::chrono::steady_clock::time_point start_clock(const App& app) {
    if (app.work && app.work->knobs.start_clock)
        return app.work->knobs.start_clock();
    return std::chrono::steady_clock::now();
}

void stop_unanswered(App& app, std::string message) {
    EngineView& view = app.shell.engine;
    if (stopped_unanswered(view.indicator) || !app.work || still_tuning(app))
        return;
    const auto limit = std::chrono::ceil<std::chrono::seconds>(app.work->knobs.answer_limit);
    const auto seconds = static_cast<std::uint32_t>(std::max<std::int64_t>(0, limit.count()));
    // With no process to stop, the report is a failure as any other.
    if (!app.work->engine || !app.work->engine->engine) {
        app.shell.notices.info(i18n::tr("files-engine-failed",
                                        {{"message", i18n::describe::engine_failure(message)}}));
        view.indicator = indicator::Failed{std::move(message)};
        return;
    }
    // The readiness watch may have told the user of the late start already.
    const auto* failed = std::get_if<indicator::Failed>(&view.indicator);
    const bool told =
        failed != nullptr && failed->message.starts_with("engine did not become ready in time (");
    // Its reporters go first, so that the shut-down's own report does not replace the reason.
    for (const auto& task : app.work->engine->reporters)
        task.abort();
    app.work->engine->engine->shutdown();
    view.tuning_since.reset();
    view.starting_since.reset();
    moriv::log::warn(LOG_TARGET, "the engine has not answered in " + std::to_string(seconds) +
                                     " s; it was stopped (" + message + ")");
    if (!told)
        app.shell.notices.info(i18n::tr("files-engine-failed",
                                        {{"message", i18n::describe::engine_failure(message)}}));
    view.indicator = indicator::Failed{std::move(message), seconds};
}

std::optional<std::chrono::steady_clock::duration> tick_start_limit(App& app) {
    EngineView& view = app.shell.engine;
    if (!view.starting_since || !app.work || !app.work->engine)
        return std::nullopt;
    const auto* starting = std::get_if<indicator::Starting>(&view.indicator);
    const bool restarting = std::holds_alternative<indicator::Restarting>(view.indicator);
    // The readiness watch's report of a start past its time marks it failed but leaves it
    // running: it is still waited for, and stopped at the limit.
    const auto* failed = std::get_if<indicator::Failed>(&view.indicator);
    const bool reported_late = failed != nullptr && !failed->unanswered_seconds &&
                               failed->message.starts_with("engine did not become ready in time (");
    if (starting == nullptr && !restarting && !reported_late) {
        view.starting_since.reset();  // it answered, or failed on its own
        return std::nullopt;
    }
    // A first start on a graphics card tunes KataGo for it, which can take many minutes: the
    // tuning is its sign of life.
    if ((starting != nullptr && starting->phase == eng::status::Phase::Tuning) ||
        still_tuning(app)) {
        view.starting_since.reset();
        return std::nullopt;
    }
    const auto limit = app.work->knobs.answer_limit;
    const auto so_far = start_clock(app) - *view.starting_since;
    if (so_far < limit)
        return limit - so_far;
    const eng::EngineStatus now = app.work->engine->engine
                                      ? app.work->engine->engine->status()
                                      : eng::EngineStatus(eng::status::Starting{});
    const std::string form = engine_boot::written_form(now);
    stop_unanswered(app, "engine did not become ready in time (" + form + ")");
    return std::nullopt;
}

std::optional<std::chrono::steady_clock::duration> tick_stall(App& app) {
    EngineView& view = app.shell.engine;
    const bool ready = std::holds_alternative<indicator::Ready>(view.indicator);
    if (!ready || !app.work || !app.work->engine || !app.work->engine->process ||
        !app.work->engine->scheduler) {
        view.stall.reset();
        return std::nullopt;
    }
    eng::KataGoProcess& process = *app.work->engine->process;
    const auto bound = app.work->engine->scheduler->stall_bound();
    const eng::EngineStats stats = process.stats();
    const eng::StallLook look =
        view.stall.look(start_clock(app), stats.stdout_lines + stats.stderr_lines, bound);
    switch (look.act) {
        case eng::StallLook::Act::Wait:
            return look.left;
        case eng::StallLook::Act::Ask:
            // A refusal is the engine's death on its way, which takes its own road.
            if (auto asked = process.ask_alive(); !asked)
                moriv::log::debug(LOG_TARGET, "the engine was not asked whether it is there: " +
                                                  eng::display(asked.error()));
            return look.left;
        case eng::StallLook::Act::End:
            break;
    }
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(look.left).count();
    moriv::log::warn(LOG_TARGET, "the engine has said nothing for " + std::to_string(seconds) +
                                     (bound ? " s with queries outstanding"
                                            : " s and did not answer when asked for its version") +
                                     "; it is ended");
    app.shell.notices.warn(i18n::tr("wizard-banner-stopped-answering"));
    process.end_stalled();
    return std::nullopt;
}

bool tick_tuning(App& app) {
    auto* starting = std::get_if<indicator::Starting>(&app.shell.engine.indicator);
    const auto& since = app.shell.engine.tuning_since;
    if (starting == nullptr || starting->phase != eng::status::Phase::Tuning || !since)
        return false;
    const auto so_far =
        std::chrono::duration_cast<std::chrono::seconds>(engine_clock(app) - *since);
    starting->tuning_seconds =
        static_cast<std::uint32_t>(std::max<std::int64_t>(0, so_far.count()));
    return true;
}

void go_to_node(App& app, game::NodeKey node) {
    OpenDocument& doc = app.doc;
    review::Review& rv = doc.review();
    if (node == doc.current && node == rv.focus)
        return;
    CommandState& cs = app.commands;
    // Autoplay and the step after a guess go on only through the steps they make themselves:
    // any other navigation (a step key, a jump, a click in the tree) ends them.
    if (cs.autoplay_last_step != node) {
        cs.autoplay_deadline.reset();
        cs.guess.advance_deadline.reset();
    }
    cs.autoplay_last_step.reset();
    if (!doc.line_node || !doc.game().contains_below(*doc.line_node, node))
        doc.line_node = node;
    doc.current = node;
    if (auto r = review::focus_node(rv, node); !r)
        log_not_sent(r.error());
}

void resume_analysis(App& app) {
    // The counters of a new or restarted engine start again from zero: its graphs start over
    // with it, from a sample taken at once, rather than draw the old engine's history on.
    app.status_panels.engine.stats = engine_stats::StatsState{};
    if (auto r = review::focus_node(app.doc.review(), app.doc.current); !r)
        log_not_sent(r.error());
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): its analyses are moved out, below.
void restore_stored_analysis(review::Review& rv, review::sgf::LoadedAnalyses stored) {
    // A record's own analyses go over whole, with the facts made of them while they loaded.
    if (rv.analyses.empty()) {
        rv.analyses = std::move(stored.analyses);
    } else {
        for (auto& [node, analysis] : stored.analyses)
            review::analysis_entry(rv.analyses, node) = std::move(analysis);
    }
    for (auto& [node, lines] : stored.lines.analyses) {
        for (auto& [moves, analysis] : lines)
            review::store_loaded(rv.lines, node, moves, std::move(analysis));
    }
    review::add_models(rv, stored.models);
}

void reset_record_state(App& app) {
    CommandState& cs = app.commands;
    board::GuessState& guess = cs.guess;
    guess = board::GuessState{};
    guess.node = app.doc.current;
    guess.document = app.doc.document.id;
    cs.play = PlayState{};
    cs.autoplay_deadline.reset();
    cs.autoplay_last_step.reset();
    cs.dead_stone_mark.reset();
    cs.territory_done.clear();
    cs.counting = false;
    cs.count_start.reset();
    ModeState& mode = cs.mode;
    mode = ModeState{};
    mode.node = app.doc.review().focus;
    // The Play tool in hand on both sides of the tool's bookkeeping, so that neither hands the
    // old tool back to the other in the next frame.
    cs.tool = input::actions::Action::ToolPlay;
    cs.tool_before_count = input::actions::Action::ToolPlay;
    board::BoardInput& input = app.board_input;
    input.tool = board::tool::Play{};
    input.tool_after_count = board::tool::Play{};
    input.synced_command_tool = cs.tool;
    input.synced_command_before = cs.tool_before_count;
    input.gesture.reset();
    input.move_drag.reset();
    input.region_drag.reset();
    input.count_nodes.clear();
}

void replace_game(App& app,
                  game::Game game,
                  review::sgf::LoadedAnalyses stored,
                  document::Document doc,
                  std::optional<game::NodeKey> target) {
    // A new game reuses node keys: answers about the old one must not land on it.
    coach::reset(app.coach);
    review::Review& old = app.doc.review();
    if (old.scheduler)
        old.scheduler->cancel_all();
    // The find bar's matches are nodes of the old game: the bar closes with it.
    search::close(app.dialogs.search);
    const game::NodeKey at = target.value_or(game.line_end(game.root()));
    // Players' names, comments and labels may be in any script: the atlas gets their glyphs.
    ui::GlyphDemand& glyphs = ui::glyph_demand();
    for (const game::NodeKey key : game.all_nodes()) {
        for (const sgf::Property& p : game.entry(key).properties()) {
            for (std::size_t i = 0; i < p.values.size(); ++i)
                glyphs.want(p.values[i]);
        }
    }
    review::ReviewConfig config = old.config;
    config.focus_mode = review::FocusMode::Off;
    auto next =
        std::make_unique<review::Review>(review::make(std::move(game), old.scheduler, config));
    review::set_model_label(*next, old.model_label);
    const bool has_models = !stored.models.empty();
    std::set<game::NodeKey> unreadable = std::move(stored.unreadable);
    restore_stored_analysis(*next, std::move(stored));
    app.doc.replace_review(std::move(next));
    // The Game Info form was of the old game: it goes with it, whichever road replaced it.
    windows::game_windows::forget_game_info(app);
    app.doc.unreadable_analysis = std::move(unreadable);
    // The offer to recompute belonged to the record that was open.
    app.shell.notices.drop_command(input::actions::Action::RecomputeAnalysis);
    app.shell.engine.model_check = has_models;
    app.shell.engine.shown_query_failure.reset();
    app.doc.document = std::move(doc);
    app.doc.current = at;
    review::Review& rv = app.doc.review();
    if (auto r = review::focus_node(rv, at); !r)
        log_not_sent(r.error());
    if (rv.config.analyse_line) {
        if (auto r = review::refocus(rv); !r)
            log_not_sent(r.error());
    }
    reset_record_state(app);
}

void tell_refused_options(App& app, const eng::event::OptionsRefused& refused) {
    std::vector<std::string> fresh;
    for (const std::string& key : refused.keys) {
        if (app.shell.engine.told_refused.insert(key).second)
            fresh.push_back(key);
    }
    if (fresh.empty())
        return;
    const std::string names = eng::option_notes::key_list(fresh);
    if (app.work && app.work->engine_log) {
        const std::string note = "KataGo refused the query option(s) " + names + " (" +
                                 refused.message +
                                 "); the query went again without the per-query options, and "
                                 "later ones leave them out";
        app.work->engine_log->push(eng::LogSource::App, note);
    }
    app.shell.notices.warn(
        i18n::tr("katago-options-refused",
                 {{"options", names}, {"count", static_cast<double>(fresh.size())}}));
}

void apply_analysis_update(App& app, const review::ReviewUpdate& update) {
    automation::note_reply_news(app, update);
    for (const auto& refused : update.refused_options)
        tell_refused_options(app, refused);
    for (const auto& [node, text] : update.node_errors) {
        moriv::log::debug(LOG_TARGET, "analysis query failed: " + text);
        // The engine refusing the shown position (a komi or size it does not take) would
        // otherwise leave an empty board under "Engine ready" with no word why.
        // Nor does a query the player's own Cancel of the tuning ended, or the stop of an
        // engine that never answered (its own words say that): neither is news of the position.
        if (node == app.doc.current && app.shell.engine.shown_query_failure != text &&
            !tuning_cancelled(app.shell.engine.indicator) &&
            !stopped_unanswered(app.shell.engine.indicator)) {
            app.shell.engine.shown_query_failure = text;
            app.shell.notices.warn(i18n::tr("katago-query-failed",
                                            {{"error", i18n::describe::engine_query_error(text)}}));
        }
    }
    for (const auto& [node, text] : update.line_errors)
        moriv::log::debug(LOG_TARGET, "variation query failed: " + text);
    if (update.lines_changed || update.reset)
        ++app.graph.line_updates;
    if (update.changed.empty())
        return;
    const review::Review& rv = app.doc.review();
    for (const game::NodeKey node : update.changed) {
        if (node != app.doc.current)
            continue;
        auto it = rv.analyses.find(node);
        if (it == rv.analyses.end() || it->second == review::NodeAnalysis{} || !it->second.root)
            continue;
        const auto& root = *it->second.root;
        moriv::log::debug(LOG_TARGET,
                          "current node analysis updated current=" + std::to_string(node.index) +
                              " score=" + figure(root.score_lead) + " winrate=" +
                              figure(root.winrate) + " visits=" + std::to_string(root.visits));
    }
    // Only these nodes' analyses moved: the line passes kept read them again, not their lines.
    const std::uint64_t before = panels::pass_revision(app.doc);
    const std::uint64_t counted = app.doc.change_counter;
    app.doc.change_counter += 1;
    app.doc.lines.analysed(update.changed, before, panels::pass_revision(app.doc));
    app.graph.analysed(update.changed, counted, app.doc.change_counter);
}

}  // namespace moriv::app::engine
