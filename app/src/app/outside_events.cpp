#include "app/outside_events.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "moriv/base/log.h"
#include "moriv/base/overloaded.h"
#include "moriv/servers/games_cache.h"

#include "app/clipboard/paste.h"
#include "app/engine.h"
#include "app/feedback_submit.h"
#include "app/quit_guard.h"
#include "app/servers.h"
#include "app/setup_flow.h"
#include "app/translate_flow.h"
#include "app/windows/requests.h"
#include "clipboard/paste.h"
#include "describe.h"
#include "i18n/i18n.h"
#include "i18n/overlay.h"
#include "i18n/units.h"
#include "self_update/install.h"
#include "translate/overlays.h"
#include "updates/offers.h"
#include "windows/engine_setup/engine_tab.h"

namespace moriv::app::events {
namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::app::events";

std::string paste_failure_text(const document::LoadFailure& failure) {
    namespace lf = document::load_failure;
    std::string kind = "other";
    std::string line;
    std::visit(moriv::overloaded{[&](const lf::NoGames&) { kind = "no-games"; },
                                 [&](const lf::Unterminated& u) {
                                     kind = "unterminated";
                                     line = std::to_string(u.line);
                                 },
                                 [&](const lf::Unreadable&) { kind = "unreadable"; },
                                 [&](const auto&) {
                                 }},
               failure);
    return i18n::tr("files-paste-failed", {{"kind", kind}, {"line", line}});
}

}  // namespace

void on_setup_event(App& app, const engine_setup::SetupEvent& event) {
    namespace ph = engine_setup::phase;
    engine_setup::SetupState& s = app.shell.engine.setup;
    const bool was_testing = std::holds_alternative<ph::SmokeTesting>(s.phase);
    const bool was_ready = std::holds_alternative<ph::Ready>(s.phase);
    if (!engine_setup::on_job_event(s, event))
        return;
    // A bundled build that failed makes way for the next one.
    setup_flow::after_job_change(app);
    // An install the update strip started and that failed is reported as the bundle's are.
    if (app.updates.install_job != 0 && app.updates.install_job == s.job_id &&
        !engine_setup::job_running(s.phase)) {
        app.updates.install_job = 0;
        if (const auto* failed = std::get_if<ph::Failed>(&s.phase))
            setup_flow::report_failed_install(app, *failed, true);
    }
    // The test's own output is what the Logs tab shows from here on.
    if (!was_testing && std::holds_alternative<ph::SmokeTesting>(s.phase) && !s.model_only) {
        const auto pair = engine_setup::active_pair(s);
        engine::note_engine_paths(app, {pair.engine, pair.model});
    }
    const auto* ready = std::get_if<ph::Ready>(&s.phase);
    if (was_ready || ready == nullptr)
        return;
    if (s.model_only) {
        app.shell.notices.info(i18n::tr("wizard-model-downloaded",
                                        {{"id", s.plan.model ? s.plan.model->id : std::string()}}));
        return;
    }
    // The tested pair becomes the configured one, so that this and every later launch start
    // exactly what passed the test.
    moriv::log::info(LOG_TARGET, "the installed engine and model passed their test; switching");
    app.shell.settings.engine.executable = ready->engine;
    app.shell.settings.engine.model = ready->model;
    // What the update strip offered is installed now, or stale beside the new pair.
    app.updates.engine_offer.reset();
    const std::string has = s.plan.engine && s.plan.model ? "both"
                            : s.plan.model                ? "model"
                                                          : "engine";
    engine::relaunch_engine(app);
    app.shell.notices.info(i18n::tr("wizard-install-done", {{"has", has}}));
}

void on_asset_removed(App& app, event::AssetRemoved ev) {
    if (!ev.failure)
        return;
    app.shell.notices.warn(
        i18n::tr("wizard-remove-failed",
                 {{"kind", std::string(ev.kind == event::AssetKind::Engine ? "engine" : "model")},
                  {"id", ev.id},
                  {"error", *ev.failure}}));
}

std::optional<moriv::engine::install::PendingUpdate> engine_update_offer(
    const App& app,
    const std::optional<moriv::engine::manifest::EngineManifest>& engines,
    const std::optional<moriv::engine::manifest::ModelManifest>& models) {
    namespace install = moriv::engine::install;
    const engine_setup::SetupState& s = app.shell.engine.setup;
    if (!s.machine_known)
        return std::nullopt;
    const settings::Settings& set = app.shell.settings;
    const install::UpdatePrefs prefs{set.update.last_offered_model,
                                     windows::engine_setup::backend_of(set.engine.backend)};
    install::PendingUpdate offer =
        install::pending_engine_update(app.shell.data_dir, engines, models, s.machine, prefs);
    const std::vector<std::string>& ignored = set.update.ignored_engines;
    if (offer.engine &&
        std::find(ignored.begin(), ignored.end(), offer.engine->id) != ignored.end()) {
        offer.engine.reset();
        offer.device.reset();
    }
    if (!offer.engine && !offer.model)
        return std::nullopt;
    return offer;
}

namespace {

// The catalogues of the check: the update strip's offer, and the Engine & Model window's
// lists when it has none fresher. A check whose catalogues both failed keeps the offer it had.
void take_catalogs(App& app, event::UpdateCheckDone& ev) {
    std::optional<moriv::engine::manifest::EngineManifest> engines;
    std::optional<moriv::engine::manifest::ModelManifest> models;
    if (ev.engines && *ev.engines)
        engines = std::move(ev.engines->value());
    if (ev.models && *ev.models)
        models = std::move(ev.models->value());
    if (!engines && !models)
        return;
    updates::UpdateState& u = app.updates;
    u.engine_offer = engine_update_offer(app, engines, models);
    // Each recommended model is offered once: Dismiss leaves it unoffered at the next check.
    if (u.engine_offer && u.engine_offer->model)
        app.shell.settings.update.last_offered_model = u.engine_offer->model->id;
    engine_setup::SetupState& s = app.shell.engine.setup;
    if (engines)
        engine_setup::on_engine_catalog(s, std::move(engines->engines));
    if (models)
        engine_setup::on_model_catalog(s, std::move(models->models));
}

}  // namespace

void on_update_check(App& app, event::UpdateCheckDone ev) {
    namespace sc = std::chrono;
    const auto since = sc::duration_cast<sc::seconds>(sc::system_clock::now().time_since_epoch());
    app.shell.settings.update.last_check =
        since.count() > 0 ? static_cast<std::uint64_t>(since.count()) : 0;
    const bool asked = std::exchange(app.updates.asked_from_menu, false);
    for (const std::string* failure : {ev.engines && !*ev.engines ? &ev.engines->error() : nullptr,
                                       ev.models && !*ev.models ? &ev.models->error() : nullptr}) {
        if (failure != nullptr)
            moriv::log::warn(LOG_TARGET, "the update check's catalogue failed: " + *failure);
    }
    take_catalogs(app, ev);
    const bool engine_offer = app.updates.engine_offer.has_value();
    if (ev.release && !*ev.release)
        moriv::log::warn(LOG_TARGET, "the update check's release failed: " + ev.release->error());
    const bool has_release = ev.release && *ev.release;
    if (!has_release) {
        if (asked && !app.updates.app_offer && !engine_offer)
            app.shell.notices.warn(i18n::tr("wizard-update-check-failed"));
        return;
    }
    if (std::holds_alternative<self_update::state::Idle>(app.updates.self_update)) {
        // The copy replaces itself only where it may write beside itself.
        std::optional<updates::TargetKind> kind;
        if (const auto target =
                self_update::target_of_running_copy(self_update::install_environment());
            target && self_update::can_replace(*target))
            kind = target->kind;
        app.updates.app_offer = updates::app_update_offer(
            ev.release->value(), updates::RUNNING_VERSION,
            app.shell.settings.update.ignored_app_versions, kind, updates::this_system());
    }
    // A newer release whose downloads are all at addresses this copy may not use offers
    // nothing; that is a failed check, said in the log, never "up to date".
    const std::vector<std::string>& ignored = app.shell.settings.update.ignored_app_versions;
    const auto& release = ev.release->value();
    if (!app.updates.app_offer && updates::is_newer(release.version, updates::RUNNING_VERSION) &&
        std::find(ignored.begin(), ignored.end(), release.version) == ignored.end()) {
        const auto refused = updates::refused_addresses(release, updates::this_system());
        for (const std::string& address : refused) {
            moriv::log::warn(LOG_TARGET,
                             "the update check's release failed: " +
                                 i18n::tr("errors-download-address", {{"address", address}}));
        }
        if (!refused.empty()) {
            if (asked && !engine_offer)
                app.shell.notices.warn(i18n::tr("wizard-update-check-failed"));
            return;
        }
    }
    if (asked && !app.updates.app_offer && !engine_offer)
        app.shell.notices.note(i18n::tr("wizard-up-to-date"));
}

void on_self_update_progress(App& app, const event::SelfUpdateProgress& ev) {
    if (auto* d = std::get_if<self_update::state::Downloading>(&app.updates.self_update))
        d->progress = ev.progress;
}

void on_self_update_done(App& app, event::SelfUpdateDone ev) {
    if (!ev.result) {
        moriv::log::warn("moriv_app::app::self_update_flow", "update failed: " + ev.result.error());
        app.updates.self_update = self_update::state::Failed{std::move(ev.result.error())};
        app.updates.relaunch = false;
        return;
    }
    app.updates.self_update = self_update::state::Staged{std::move(ev.result.value())};
    // "Update and restart": the window closes by its usual road (which asks about unsaved
    // work) and the exit installs the update.
    if (app.updates.relaunch)
        quit_guard::request_quit(app.quit);
}

void on_paste_loaded(App& app, event::PasteLoaded ev) {
    if (auto* record = std::get_if<document::LoadedRecord>(&ev.result)) {
        clipboard::offer_pasted(app, std::move(*record));
        return;
    }
    app.shell.notices.warn(paste_failure_text(std::get<document::LoadFailure>(ev.result)));
}

void offer_server_game(App& app, document::LoadedRecord record, const event::ServerLocator& where) {
    windows::ReplaceSource source;
    source.origin = windows::ReplaceOrigin::ServerGame;
    source.server = where.server;
    source.black = where.black;
    source.white = where.white;
    source = windows::count_game(std::move(source), record.game);
    auto held = std::make_shared<document::LoadedRecord>(std::move(record));
    windows::offer(app, windows::PendingReplacement{
                            std::move(source), [held, where](App& a) {
                                engine::replace_game(
                                    a, std::move(held->game), std::move(held->stored),
                                    document::new_from_server(where.server, where.black,
                                                              where.white, held->warnings));
                            }});
}

void report_open_failure(App& app, const std::string& why) {
    // While a game of the Open from Server window is being opened, its failure is the
    // window's status line; else it is a notice.
    if (app.server_work && app.server_work->opening && !app.server_work->opening->failure) {
        app.server_work->opening->failure = why;
        return;
    }
    app.shell.notices.error(i18n::render::clauses({i18n::tr("servers-open-failed"), why}));
}

void on_server_record(App& app, event::ServerRecordLoaded ev) {
    namespace sv = moriv::servers;
    server_tasks::ServerWork& work = server_tasks::work_of(app);
    const bool opening = work.opening && !work.opening->failure && app.games_cache;
    const std::shared_ptr<const std::string> pending = std::exchange(work.pending_record, nullptr);
    if (auto* record = std::get_if<document::LoadedRecord>(&ev.result)) {
        if (opening) {
            // A fetched record is kept for the next time the game is opened.
            const sv::SourceKey key = sv::cache::key_of(work.opening->source);
            if (pending) {
                record_error(app, key,
                             sv::cache::store_record(*app.games_cache, key,
                                                     work.opening->game.locator, *pending));
            }
            work.opening.reset();
            // The game is on its way to the board: the window has done its work.
            work.window.open = false;
        }
        offer_server_game(app, std::move(*record), ev.locator);
        refresh_server_games(app);
        return;
    }
    const std::string& why = std::get<std::string>(ev.result);
    if (opening && !pending) {
        // A cached record that no longer reads is downloaded afresh the next time.
        const sv::SourceKey key = sv::cache::key_of(work.opening->source);
        record_error(app, key,
                     sv::cache::remove_record(*app.games_cache, key, work.opening->game.locator));
    }
    report_open_failure(app, why);
    refresh_server_games(app);
}

void on_link_loaded(App& app, event::LinkLoaded ev) {
    app.open_from_url.downloading = false;
    if (auto* got = std::get_if<event::LinkRecord>(&ev.result)) {
        offer_server_game(app, std::move(got->record), got->locator);
        return;
    }
    // The Open from URL window shows it on its failure line; no notice.
    app.open_from_url.error_line = std::move(std::get<std::string>(ev.result));
}

void on_feedback_game(App& app, event::FeedbackGameWritten ev) {
    auto& window = app.feedback.of(ev.report.kind);
    if (ev.failed) {
        window.sending = false;
        window.sent = false;
        window.open = true;
        window.text = ev.report.text;
        app.shell.notices.error(i18n::tr("files-feedback-game-failed", {{"error", ev.text}}));
        return;
    }
    ev.report.game = std::move(ev.text);
    feedback_submit::submit(app, ev.report);
}

void on_feedback_delivered(App& app, const event::FeedbackDelivered& ev) {
    feedback_flow::apply_delivery(app.feedback, app.shell.notices, ev.kind, ev.failure);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): its reply is moved out, below.
void on_server_result(App& app, event::ServerResult ev) {
    if (!ev.reply) {
        moriv::log::debug(LOG_TARGET, "an empty server answer dropped");
        return;
    }
    apply_server_reply(app, std::move(*ev.reply));
}

void on_translation_submitted(App& app, const event::TranslationSubmitted& ev) {
    translate::apply_submission_result(app, ev);
}

}  // namespace moriv::app::events
