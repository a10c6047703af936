#include "app/outside_events.h"

#include <chrono>
#include <utility>

#include "moriv/base/log.h"
#include "moriv/base/overloaded.h"

#include "app/clipboard/paste.h"
#include "app/engine.h"
#include "app/quit_guard.h"
#include "app/translate_flow.h"
#include "app/update_offers.h"
#include "app/windows/requests.h"
#include "clipboard/paste.h"
#include "describe.h"
#include "i18n/i18n.h"
#include "i18n/overlay.h"
#include "i18n/units.h"
#include "translate/overlays.h"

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

void on_setup_event(App& app, const AppEvent& event) {
    // No setup job runs in this build (the installer comes later): every result belongs to a
    // job or catalogue request that is not current, and changes nothing.
    std::visit(moriv::overloaded{
                   [&](const event::MeteredChecked& ev) { app.updates.metered = ev.answer; },
                   [&](const event::SetupEngineCatalog& ev) {
                       moriv::log::debug(LOG_TARGET, "an engine catalogue of request " +
                                                         std::to_string(ev.request) +
                                                         " dropped: no setup job asked for it");
                   },
                   [&](const event::SetupModelCatalog& ev) {
                       moriv::log::debug(LOG_TARGET, "a model catalogue of request " +
                                                         std::to_string(ev.request) +
                                                         " dropped: no setup job asked for it");
                   },
                   [&](const event::SetupDownloadProgress& ev) {
                       moriv::log::debug(LOG_TARGET, "download progress of setup job " +
                                                         std::to_string(ev.job) + " dropped");
                   },
                   [&](const event::SetupStepDone& ev) {
                       moriv::log::debug(LOG_TARGET, "the " + ev.step + " step of setup job " +
                                                         std::to_string(ev.job) + " dropped");
                   },
                   [&](const event::SetupJobDone& ev) {
                       moriv::log::debug(LOG_TARGET, "the end of setup job " +
                                                         std::to_string(ev.job) + " dropped");
                   },
                   [](const auto&) {
                   }},
               event);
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

void on_update_check(App& app, event::UpdateCheckDone ev) {
    namespace sc = std::chrono;
    const auto since = sc::duration_cast<sc::seconds>(sc::system_clock::now().time_since_epoch());
    app.shell.settings.update.last_check =
        since.count() > 0 ? static_cast<std::uint64_t>(since.count()) : 0;
    const bool asked = std::exchange(app.updates.asked_from_menu, false);
    // The engine and model catalogues make offers only through the installer, which this
    // build has not; their failures are the log's.
    for (const std::string* failure : {ev.engines && !*ev.engines ? &ev.engines->error() : nullptr,
                                       ev.models && !*ev.models ? &ev.models->error() : nullptr}) {
        if (failure != nullptr)
            moriv::log::warn(LOG_TARGET, "the update check's catalogue failed: " + *failure);
    }
    if (ev.release && !*ev.release)
        moriv::log::warn(LOG_TARGET, "the update check's release failed: " + ev.release->error());
    const bool has_release = ev.release && *ev.release;
    if (!has_release) {
        if (asked && !app.updates.app_offer)
            app.shell.notices.warn(i18n::tr("wizard-update-check-failed"));
        return;
    }
    if (std::holds_alternative<self_update::state::Idle>(app.updates.self_update)) {
        // The running copy's install kind is not known here, so the offer is a download page.
        app.updates.app_offer = updates::app_update_offer(
            ev.release->value(), updates::RUNNING_VERSION,
            app.shell.settings.update.ignored_app_versions, std::nullopt, updates::this_system());
    }
    if (asked && !app.updates.app_offer)
        app.shell.notices.note(i18n::tr("wizard-up-to-date"));
}

void on_self_update_progress(App& app, const event::SelfUpdateProgress& ev) {
    if (auto* d = std::get_if<self_update::state::Downloading>(&app.updates.self_update))
        d->progress = ev.progress;
}

void on_self_update_done(App& app, event::SelfUpdateDone ev) {
    if (!ev.result) {
        moriv::log::warn(LOG_TARGET, "the application update failed: " + ev.result.error());
        app.updates.self_update = self_update::state::Failed{std::move(ev.result.error())};
        app.updates.relaunch = false;
        return;
    }
    app.updates.self_update = self_update::state::Staged{ev.result.value()};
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
    windows::offer(
        app, windows::PendingReplacement{
                 std::move(source), [held, where](App& a) {
                     document::Document doc = document::new_document();
                     doc.origin = document::origin::Server{where.server, where.black, where.white};
                     doc.warnings = held->warnings;
                     engine::replace_game(a, std::move(held->game), std::move(held->stored),
                                          std::move(doc));
                 }});
}

void report_open_failure(App& app, const std::string& why) {
    // The Open-from-server window is not built, so no record request of its waits: the
    // failure is a notice.
    app.shell.notices.error(i18n::render::clauses({i18n::tr("servers-open-failed"), why}));
}

void on_server_record(App& app, event::ServerRecordLoaded ev) {
    if (auto* record = std::get_if<document::LoadedRecord>(&ev.result)) {
        offer_server_game(app, std::move(*record), ev.locator);
        return;
    }
    report_open_failure(app, std::get<std::string>(ev.result));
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
    window.sending = false;
    ev.report.game = std::move(ev.text);
    // No report client is set up in this build; the flow says so in its notice.
    feedback_flow::handle_result(app.feedback, app.shell.notices, std::nullopt, ev.report);
}

void on_server_result(App&, event::ServerResult ev) {
    // No source is followed in this build (the Open-from-server window comes later), so every
    // answer is of a source that is gone, or of a request the add form no longer waits for.
    moriv::log::debug(LOG_TARGET, "a server answer for " + ev.server + " player " + ev.player +
                                      " dropped: the source is not followed");
}

void on_translation_submitted(App& app, event::TranslationSubmitted ev) {
    translate::apply_submission_result(app, ev);
}

}  // namespace moriv::app::events
