#include "app/events.h"

#include "moriv/base/log.h"
#include "moriv/base/text.h"

#include "app/background.h"
#include "app/files.h"
#include "app/quit_guard.h"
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
    app.shell.notices.error(i18n::describe::load_failure(failure, ev.request.path));
}

SaveOutcome on_document_saved(App& app, const event::DocumentSaved& ev) {
    OpenDocument& doc = app.doc;
    Notices& notices = app.shell.notices;
    if (ev.failure) {
        notices.error_with_action(
            i18n::tr("files-save-failed", {{"path", path_text(ev.path)},
                                           {"error", i18n::describe::save_failure(*ev.failure)}}),
            i18n::tr("files-save-as"), input::actions::Action::SaveAs);
        return ev.request == doc.save_requests ? SaveOutcome::Failed : SaveOutcome::Superseded;
    }
    if (ev.request != doc.save_requests) {
        moriv::log::debug(LOG_TARGET, "a save of a replaced document finished at " +
                                          path_text(ev.path) + "; ignored");
        return SaveOutcome::Superseded;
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

    void operator()(event::RecordLoaded&& ev) const { on_record_loaded(app, std::move(ev)); }

    void operator()(event::DocumentSaved&& ev) const {
        quit_guard::after_save(app.quit, on_document_saved(app, ev));
    }

    void operator()(event::SettingsSaved&& ev) const {
        if (ev.failure) {
            app.shell.notices.error(
                i18n::tr("files-settings-save-failed",
                         {{"error", i18n::describe::settings_save_failure(*ev.failure)}}));
        }
    }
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

}  // namespace moriv::app::events
