#include "app/events.h"

#include <cstdlib>

#include "moriv/base/log.h"
#include "moriv/base/text.h"
#include "moriv/engine/config.h"
#include "moriv/engine/resolve.h"

#include "app/background.h"
#include "app/crash/engine_report.h"
#include "app/engine.h"
#include "app/file_browser.h"
#include "app/files.h"
#include "app/handover.h"
#include "app/outside_events.h"
#include "app/quit_guard.h"
#include "app/record_loads.h"
#include "app/recovery.h"
#include "app/requests.h"
#include "app/settings_sync.h"
#include "app/setup_flow.h"
#include "app/training/app_training.h"
#include "app/update_strip.h"
#include "app/windows/requests.h"
#include "coach/state.h"
#include "describe.h"
#include "engine_resolve.h"
#include "i18n/i18n.h"

namespace moriv::app::events {
namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::app::events";
constexpr std::string_view KATAGO_TARGET = "katago";

bool has_engine(const App& app) {
    return app.work && app.work->engine.has_value();
}

// The readiness watch's report of a start that took too long (engine_boot::await_ready).
bool timed_out(std::string_view message) {
    return message.starts_with("engine did not become ready in time (");
}

void note_backend(App& app, std::string_view text);

// The start-up lines written before the output watch began reach the App only through the
// engine log (a loaded machine may leave the watch behind the launch): they are read there
// once the engine is ready, so that the backend they name is noted all the same.
void note_backend_from_log(App& app) {
    const engine::EngineView& view = app.shell.engine;
    if (view.backend_noted == view.generation || !has_engine(app) || !app.work->engine_log)
        return;
    const auto batch = app.work->engine_log->lines_since(app.work->engine->log_from);
    for (const auto& line : batch.lines) {
        if (line.source == moriv::engine::LogSource::App)
            continue;
        note_backend(app, line.text);
        if (view.backend_noted == view.generation)
            return;
    }
}

// The boot state follows the process's reports; a start after a failure is a restart, and
// keeps the failure's text. Reaching Ready resumes the analysis of the current node.
void on_engine_status(App& app, const moriv::engine::EngineStatus& status) {
    if (!has_engine(app))
        return;
    namespace ind = engine::indicator;
    engine::IndicatorState& state = app.shell.engine.indicator;
    // The user ended the engine while it tuned, or it was stopped for not answering: what it
    // says as it goes changes nothing.
    if (engine::tuning_cancelled(state) || engine::stopped_unanswered(state))
        return;
    const bool was_ready = std::holds_alternative<ind::Ready>(state);
    if (!std::holds_alternative<moriv::engine::status::Starting>(status))
        app.shell.engine.tuning_since.reset();
    if (const auto* s = std::get_if<moriv::engine::status::Starting>(&status)) {
        const bool tuning = s->phase == moriv::engine::status::Phase::Tuning;
        auto& since = app.shell.engine.tuning_since;
        if (tuning && !since)
            since = engine::engine_clock(app);
        const auto* f = std::get_if<ind::Failed>(&state);
        // A start the readiness watch called late is the same process going on, not a
        // restart (a restart is announced by its own event): it stays failed, and is still
        // stopped at the limit, unless it is tuning now, which is progress.
        if (f != nullptr && timed_out(f->message) && !tuning)
            return;
        // A failure the process starts again from is a restart. A start that ran out of time
        // before its tuning began is alive and tuning now: no failure, nothing to start again.
        if (f != nullptr && !timed_out(f->message)) {
            state = ind::Restarting{f->message};
        } else if (!std::holds_alternative<ind::Restarting>(state)) {
            state = ind::Starting{s->phase};
            engine::tick_tuning(app);
        }
    } else if (std::holds_alternative<moriv::engine::status::Ready>(status)) {
        state = ind::Ready{};
        if (!was_ready) {
            moriv::log::info(LOG_TARGET, "the engine is ready");
            crash::note_engine(app);
            note_backend_from_log(app);
            engine::resume_analysis(app);
        }
    } else {
        // A failure the process is already restarting from is a restart, not the end: the
        // engine is asked how it stands now, so the caption never flashes "Engine failed".
        std::string message = std::get<moriv::engine::status::Failed>(status).message;
        const auto now = app.work->engine->engine->status();
        if (std::holds_alternative<moriv::engine::status::Failed>(now)) {
            state = ind::Failed{std::move(message)};
        } else {
            state = ind::Restarting{std::move(message)};
        }
    }
}

// A restart begins: nothing is ready yet; the status reports that follow say when it is.
void on_engine_restarted(App& app) {
    if (!has_engine(app))
        return;
    namespace ind = engine::indicator;
    engine::IndicatorState& state = app.shell.engine.indicator;
    if (engine::tuning_cancelled(state) || engine::stopped_unanswered(state))
        return;
    // A restart is a start of its own: its time to answer runs afresh.
    app.shell.engine.starting_since = engine::start_clock(app);
    if (const auto* f = std::get_if<ind::Failed>(&state)) {
        state = ind::Restarting{f->message};
    } else if (!std::holds_alternative<ind::Restarting>(state)) {
        state = ind::Restarting{};
    }
    moriv::log::info(LOG_TARGET, "the engine is restarting");
}

// The first start-up line of a launch that names its backend is kept for the program's next
// start: a KataGo the program did not install says only so whether it runs on the processor,
// whose threads are then fitted to the cores.
void note_backend(App& app, std::string_view text) {
    engine::EngineView& view = app.shell.engine;
    if (view.backend_noted == view.generation || !app.work || !app.work->engine ||
        !app.work->runtime)
        return;
    const std::optional<bool> cpu = moriv::engine::config::names_cpu_backend(text);
    if (!cpu)
        return;
    view.backend_noted = view.generation;
    moriv::runtime::spawn_blocking(
        app.work->runtime->handle(), "engine backend note",
        [data_dir = app.shell.data_dir, program = app.work->engine->executable_path, cpu = *cpu] {
            if (auto noted = moriv::engine::resolve::note_backend_seen(data_dir, program, cpu);
                !noted)
                moriv::log::warn(LOG_TARGET, "the engine's backend was not noted: " +
                                                 moriv::engine::display(noted.error()));
        });
}

void on_engine_line(App& app, std::string text) {
    moriv::log::debug(KATAGO_TARGET, text);
    note_backend(app, text);
    engine_setup::push_tail_line(app.shell.engine.recent_lines, std::move(text));
}

void on_boot_report(App& app, event::BootReport ev) {
    if (ev.generation != app.shell.engine.generation) {
        moriv::log::debug(LOG_TARGET, "boot report for a replaced engine ignored: " + ev.message);
        return;
    }
    if (engine::tuning_cancelled(app.shell.engine.indicator)) {
        moriv::log::debug(LOG_TARGET,
                          "boot report after a cancelled tuning ignored: " + ev.message);
        return;
    }
    if (timed_out(ev.message) && engine::still_tuning(app)) {
        moriv::log::info(LOG_TARGET, "the engine is tuning past the start-up limit: " + ev.message);
        return;
    }
    // The report of an engine stopped for not answering (its shut-down, say) changes nothing.
    if (engine::stopped_unanswered(app.shell.engine.indicator)) {
        moriv::log::debug(LOG_TARGET,
                          "boot report after the stop of a silent engine ignored: " + ev.message);
        return;
    }
    app.shell.notices.info(
        i18n::tr("files-engine-failed", {{"message", i18n::describe::engine_failure(ev.message)}}));
    app.shell.engine.indicator = engine::indicator::Failed{std::move(ev.message)};
}

std::string path_text(const std::filesystem::path& p) {
    return moriv::text::path_to_utf8(p);
}

void on_record_loaded(App& app, event::RecordLoaded ev) {
    if (!record_loads::is_latest(app, ev.ticket)) {
        // Another record was asked for while this one was read: that one is what the user
        // wants now.
        moriv::log::info(LOG_TARGET, "dropped the load of " +
                                         moriv::text::path_to_utf8(ev.request.path) +
                                         ": another record was opened since");
        return;
    }
    record_loads::finish(app, ev.ticket);
    if (auto* rec = std::get_if<document::LoadedRecord>(&ev.result)) {
        windows::offer_record(app, std::move(*rec), ev.request.path);
        return;
    }
    const auto& failure = std::get<document::LoadFailure>(ev.result);
    app.shell.notices.error(i18n::describe::load_failure(failure, ev.request.path));
}

// What the save means for the quit guard; none for an earlier save of this same document
// that a later one overtook: the later one's result decides (Save, then Save and quit).
std::optional<SaveOutcome> on_document_saved(App& app, const event::DocumentSaved& ev) {
    OpenDocument& doc = app.doc;
    Notices& notices = app.shell.notices;
    const bool same_document = ev.document_id == doc.document.id;
    if (ev.failure) {
        notices.error_with_action(
            i18n::tr("files-save-failed", {{"path", path_text(ev.path)},
                                           {"error", i18n::describe::save_failure(*ev.failure)}}),
            i18n::tr("files-save-as"), input::actions::Action::SaveAs);
        if (!same_document)
            return SaveOutcome::Superseded;
        if (ev.request != doc.save_requests)
            return std::nullopt;
        return SaveOutcome::Failed;
    }
    if (!same_document) {
        moriv::log::debug(LOG_TARGET, "a save of a replaced document finished at " +
                                          path_text(ev.path) + "; ignored");
        return SaveOutcome::Superseded;
    }
    if (ev.request != doc.save_requests) {
        moriv::log::debug(LOG_TARGET, "an earlier save finished at " + path_text(ev.path) +
                                          "; the latest one decides");
        return std::nullopt;
    }
    const std::string now = files::game_text(doc);
    doc.document.path = ev.path;
    doc.document.saved_state = document::SavedState{ev.request, ev.analysis_count};
    doc.document.format.reset();
    doc.document.origin.reset();
    doc.document.unsaved_edits = ev.sgf_text != now;
    SaveOutcome outcome = SaveOutcome::Saved;
    if (doc.document.unsaved_edits) {
        outcome = SaveOutcome::EditsMissed;
    } else if (doc.change_counter != ev.analysis_count) {
        outcome = SaveOutcome::AnalysisMissed;
    }
    if (outcome == SaveOutcome::Saved) {
        notices.info(i18n::tr("files-saved", {{"path", path_text(ev.path)}}));
    } else {
        const bool edits = outcome == SaveOutcome::EditsMissed;
        notices.warn_with_action(
            i18n::tr("files-saved-missed", {{"path", path_text(ev.path)},
                                            {"missed", std::string(edits ? "edits" : "analysis")}}),
            i18n::tr("files-save-again"), input::actions::Action::Save);
    }
    return outcome;
}

// One handler per kind of event and no catch-all: an AppEvent alternative that is added
// without its handler here does not compile.
struct Apply {
    App& app;

    void operator()(event::EngineStatus&& ev) const { on_engine_status(app, ev.status); }

    void operator()(event::EngineRestarted&&) const { on_engine_restarted(app); }

    void operator()(event::EngineLine&& ev) const { on_engine_line(app, std::move(ev.text)); }

    void operator()(event::BootReport&& ev) const { on_boot_report(app, std::move(ev)); }

    void operator()(event::BackendAnswered&& ev) const {
        engine::on_backend_answered(app, ev.generation);
    }

    void operator()(event::RecordLoaded&& ev) const { on_record_loaded(app, std::move(ev)); }

    void operator()(event::DocumentSaved&& ev) const {
        if (auto outcome = on_document_saved(app, ev)) {
            quit_guard::after_save(app.quit, *outcome);
            windows::after_save(app, *outcome);
        }
    }

    // Only a file written: the document, its path and its saved state stay as they were.
    void operator()(event::SavedWithoutAnalysis&& ev) const {
        if (ev.failure) {
            app.shell.notices.error(
                i18n::tr("files-save-without-analysis-failed",
                         {{"path", path_text(ev.path)},
                          {"error", i18n::describe::save_failure(*ev.failure)}}));
            return;
        }
        app.shell.notices.info(
            i18n::tr("files-saved-without-analysis", {{"path", path_text(ev.path)}}));
    }

    void operator()(event::ListingDone&& ev) const {
        browser_session::on_listing(app, std::move(ev));
    }

    void operator()(event::PreviewDone&& ev) const {
        browser_session::on_preview(app, std::move(ev));
    }

    void operator()(event::RecordCopied&& ev) const {
        requests::record_copied(app, std::move(ev.text), ev.failure);
    }

    void operator()(event::RecoveryLoaded&& ev) const { recovery::on_loaded(app, std::move(ev)); }

    void operator()(event::RecoveryWritten&& ev) const { recovery::on_written(app, ev); }

    void operator()(event::EngineResolved&& ev) const {
        if (!app.work)
            return;
        if (ev.request != app.work->resolve_requests) {
            moriv::log::debug(LOG_TARGET, "an engine resolution of an earlier request dropped");
            return;
        }
        app.work->resolved = std::move(ev.record);
    }

    // The contribution's idle schedule waits for these.
    void operator()(event::IdleChanged&& ev) const {
        moriv::log::debug("moriv_app::idle", ev.idle ? "the user is idle" : "the user is back");
        training::on_idle(app, ev.idle);
    }

    void operator()(event::Training&& ev) const { training::on_event(app, std::move(ev.event)); }

    void operator()(event::CoachAnswer&& ev) const {
        coach::receive_answer(app.coach, std::move(ev));
    }

    void operator()(event::LaunchHandedOver&& ev) const {
        handover::on_request(app, std::move(ev.request));
    }

    void operator()(event::SettingsSaved&& ev) const { settings_sync::on_saved(app, ev); }

    void operator()(engine_setup::BundleCheck&& ev) const {
        setup_flow::on_bundle_checked(app, std::move(ev));
    }

    // The setup's six results go one road.
    void operator()(engine_setup::setup_event::EngineCatalog&& ev) const {
        on_setup_event(app, std::move(ev));
    }

    void operator()(engine_setup::setup_event::ModelCatalog&& ev) const {
        on_setup_event(app, std::move(ev));
    }

    void operator()(engine_setup::setup_event::Progress&& ev) const { on_setup_event(app, ev); }

    void operator()(engine_setup::setup_event::StepDone&& ev) const {
        on_setup_event(app, std::move(ev));
    }

    void operator()(engine_setup::setup_event::Finished&& ev) const {
        on_setup_event(app, std::move(ev));
    }

    // An install of the update strip's offer waited for this answer.
    void operator()(engine_setup::setup_event::Metered&& ev) const {
        on_setup_event(app, ev);
        update_strip::install_offered_update(app);
    }

    // The Engine & Model window's view of what is installed is out of date either way.
    void operator()(event::AssetRemoved&& ev) const {
        on_asset_removed(app, std::move(ev));
        spawn_engine_resolve(app);
    }

    void operator()(event::UpdateCheckDone&& ev) const { on_update_check(app, std::move(ev)); }

    void operator()(event::SelfUpdateProgress&& ev) const { on_self_update_progress(app, ev); }

    void operator()(event::SelfUpdateDone&& ev) const { on_self_update_done(app, std::move(ev)); }

    void operator()(event::PasteLoaded&& ev) const { on_paste_loaded(app, std::move(ev)); }

    void operator()(event::ServerRecordLoaded&& ev) const { on_server_record(app, std::move(ev)); }

    void operator()(event::LinkLoaded&& ev) const { on_link_loaded(app, std::move(ev)); }

    void operator()(event::FeedbackGameWritten&& ev) const { on_feedback_game(app, std::move(ev)); }

    void operator()(event::FeedbackDelivered&& ev) const { on_feedback_delivered(app, ev); }

    void operator()(event::ServerResult&& ev) const { on_server_result(app, std::move(ev)); }

    void operator()(event::TranslationSubmitted&& ev) const { on_translation_submitted(app, ev); }
};

}  // namespace

void drain(App& app) {
    if (!app.work || !app.work->receiver)
        return;
    while (auto ev = app.work->receiver->try_recv())
        handle(app, std::move(*ev));
}

void handle(App& app, AppEvent event) {
    std::visit(Apply{app}, std::move(event));
}

void spawn_engine_resolve(App& app) {
    if (!app.commands.windows.engine_setup || !app.work || !app.work->runtime)
        return;
    BackgroundWork& work = *app.work;
    work.resolve_requests += 1;
    const settings::EngineSection& e = app.shell.settings.engine;
    const auto given = [](const std::optional<std::filesystem::path>& p) {
        return p && !p->empty() ? p : std::nullopt;
    };
    engine::EngineChoice choice{given(e.executable), given(e.model)};
    std::optional<std::string> path_text;
    if (const char* path = std::getenv("PATH"))
        path_text = std::string(path);
    engine::resolve_task(work.runtime->handle(), work.events, work.resolve_requests,
                         std::move(choice), app.shell.data_dir, std::move(path_text));
}

}  // namespace moriv::app::events
