#include "app/events.h"

#include "moriv/base/log.h"
#include "moriv/base/text.h"

#include "app/files.h"
#include "app/windows.h"
#include "i18n/describe.h"
#include "i18n/i18n.h"

namespace moriv::app::events {
namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::app::events";

std::string path_text(const std::filesystem::path& p) {
    return moriv::text::path_to_utf8(p);
}

void on_record_loaded(App& app, event::RecordLoaded ev) {
    if (auto* rec = std::get_if<document::LoadedRecord>(&ev.result)) {
        files::open_loaded(app, std::move(*rec), ev.request.path);
        return;
    }
    const auto& failure = std::get<document::LoadFailure>(ev.result);
    app.notices.error(i18n::describe::load_failure(failure, ev.request.path));
}

// 0 saved, 1 edits made since are missing, 2 analysis arrived since, 3 a replaced game's
// save, 4 failed.
std::uint8_t on_document_saved(App& app, const event::DocumentSaved& ev) {
    if (ev.failure) {
        app.notices.error_with_action(
            i18n::tr("files-save-failed", {{"path", path_text(ev.path)},
                                           {"error", i18n::describe::save_failure(*ev.failure)}}),
            i18n::tr("files-save-as"), actions::Action::SaveAs);
        return ev.request == app.save_requests ? 4 : 3;
    }
    if (ev.request != app.save_requests) {
        moriv::log::debug(LOG_TARGET, "a save of a replaced document finished at " +
                                          path_text(ev.path) + "; ignored");
        return 3;
    }
    const std::string now = files::game_text(app);
    app.document.path = ev.path;
    app.document.saved_state = document::SavedState{ev.request, ev.analysis_count};
    app.document.format.reset();
    app.document.origin.reset();
    app.document.unsaved_edits = ev.sgf_text != now;
    std::uint8_t outcome = 0;
    if (app.document.unsaved_edits) {
        outcome = 1;
    } else if (app.change_counter != ev.analysis_count) {
        outcome = 2;
    }
    if (outcome == 0) {
        app.notices.info(i18n::tr("files-saved", {{"path", path_text(ev.path)}}));
    } else {
        app.notices.warn_with_action(
            i18n::tr("files-saved-missed",
                     {{"path", path_text(ev.path)},
                      {"missed", std::string(outcome == 1 ? "edits" : "analysis")}}),
            i18n::tr("files-save-again"), actions::Action::Save);
    }
    return outcome;
}

}  // namespace

void drain(App& app) {
    if (!app.receiver)
        return;
    while (auto ev = app.receiver->try_recv())
        handle(app, std::move(*ev));
}

void handle(App& app, AppEvent event) {
    if (auto* loaded = std::get_if<event::RecordLoaded>(&event)) {
        on_record_loaded(app, std::move(*loaded));
    } else if (auto* saved = std::get_if<event::DocumentSaved>(&event)) {
        windows::quit_after_save(app, on_document_saved(app, *saved));
    } else if (auto* settings_saved = std::get_if<event::SettingsSaved>(&event)) {
        if (settings_saved->failure) {
            app.notices.error(i18n::tr(
                "files-settings-save-failed",
                {{"error", i18n::describe::settings_save_failure(*settings_saved->failure)}}));
        }
    }
}

}  // namespace moriv::app::events
