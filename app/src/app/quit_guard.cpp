#include "app/quit_guard.h"

#include <imgui.h>

#include "moriv/review/review.h"

#include "app/analysis_modes.h"
#include "app/app.h"
#include "app/background.h"
#include "app/engine.h"
#include "app/files.h"
#include "app/input/save_dialogs.h"
#include "app/windows/pending_edits.h"
#include "app/windows/requests.h"
#include "i18n/i18n.h"
#include "widgets/question.h"
#include "windows/question.h"

namespace moriv::app::quit_guard {
namespace {

namespace widgets = panels::widgets;

// Save and quit: every analysis mode stops and the results that have arrived go in first, so
// the file holds every finished analysis; then the save goes to the document's own file. A
// game without one asks for a name first: the question waits for the save dialog, whose path
// starts the save (and moves the quit on to Saving) or whose cancel asks again.
bool start_quit_save(App& app) {
    review::Review& rv = app.doc.review();
    review::stop_all(rv);
    analysis_modes::reset_mode_state(app);
    if (app.work && app.work->results) {
        const review::ReviewUpdate merged = review::drain_results(rv, *app.work->results);
        engine::apply_analysis_update(app, merged);
    }
    windows::commit_pending_edits(app);
    if (!app.doc.document.path) {
        input::save_as_then_quit(app);
        return false;
    }
    if (!app.work || !app.work->runtime) {
        return false;
    }
    files::start_save(app, *app.doc.document.path);
    return true;
}

// The keys answer as the buttons would: Escape cancels, Enter saves and quits.
std::uint8_t key_answer(widgets::KeyAnswer key) {
    switch (key) {
        case widgets::KeyAnswer::Escape:
            return windows::QUIT_CANCEL;
        case widgets::KeyAnswer::Enter:
            return windows::QUIT_SAVE;
        case widgets::KeyAnswer::None:
            return windows::NO_ANSWER;
    }
    return windows::NO_ANSWER;
}

// Asks the Unsaved changes question and applies this frame's answer.
void ask(App& app, FrameIo& io) {
    if (app.quit.awaiting_path)
        return;
    const std::string title = i18n::tr("files-quit-title");
    std::uint8_t answer = windows::NO_ANSWER;
    const std::string text =
        windows::unsaved_text(app.doc.document.unsaved_edits, windows::analysis_unsaved(app));
    const auto r = widgets::question("quit_unsaved", title,
                                     [&]() { windows::quit_question_body(title, text, answer); });
    if (answer == windows::NO_ANSWER)
        answer = key_answer(widgets::question_key_answer(r));
    switch (answer) {
        case windows::QUIT_CANCEL:
            widgets::close_question("quit_unsaved");
            app.quit.state = QuitState::Idle;
            // Update and restart asked for this close: a staged update still installs when the
            // program closes, but a later close is the player's own and starts nothing again.
            app.updates.relaunch = false;
            return;
        case windows::QUIT_DISCARD:
            app.quit.state = QuitState::Closing;
            io.repaint = true;
            return;
        case windows::QUIT_SAVE:
            if (!start_quit_save(app)) {
                // No file yet: the save dialog answers first. The question goes down before
                // the dialog comes up, so the dialog is the one modal layer and takes the keys;
                // a cancel brings the question back.
                widgets::close_question("quit_unsaved");
                return;
            }
            app.quit.state = QuitState::Saving;
            io.repaint = true;
            return;
        default:
            return;  // no answer yet: asked again next frame
    }
}

}  // namespace

void request_quit(QuitGuard& guard) {
    guard.requested = true;
}

std::string unsaved_text(bool unsaved_edits, bool analysis_unsaved) {
    return windows::unsaved_text(unsaved_edits, analysis_unsaved);
}

void after_save(QuitGuard& guard, SaveOutcome outcome) {
    if (guard.state != QuitState::Saving)
        return;
    switch (outcome) {
        case SaveOutcome::Saved:
        case SaveOutcome::AnalysisMissed:
            guard.state = QuitState::Closing;
            return;
        case SaveOutcome::EditsMissed:
        case SaveOutcome::Superseded:
        case SaveOutcome::Failed:
            guard.state = QuitState::Asking;
            return;
    }
}

void handle_close_request(App& app, FrameIo& io) {
    if (app.shell.settings_reset_pending)
        return;
    const bool quit = app.quit.requested;
    app.quit.requested = false;
    QuitState& state = app.quit.state;

    // An edit still being typed in the Comment area, the SGF Properties grid or the Game
    // Info form counts among the unsaved edits: without it the window would close over it.
    if (io.os_close_requested || quit)
        windows::commit_pending_edits(app);
    if (io.os_close_requested) {
        if (state == QuitState::Closing || state == QuitState::Closed ||
            !app.doc.document.unsaved_edits) {
            io.close_window = true;
            return;
        }
        state = QuitState::Asking;
        io.cancel_close = true;
        ask(app, io);
        return;
    }
    if (quit &&
        (state == QuitState::Idle || state == QuitState::Asking || state == QuitState::Saving)) {
        state = app.doc.document.unsaved_edits ? QuitState::Asking : QuitState::Closing;
    }
    switch (state) {
        case QuitState::Asking:
            ask(app, io);
            break;
        case QuitState::Saving: {
            const std::string title = i18n::tr("files-quit-title");
            const std::string text = windows::unsaved_text(app.doc.document.unsaved_edits,
                                                           windows::analysis_unsaved(app));
            widgets::question("quit_unsaved", title, [&]() {
                windows::saving_form(title, {text}, i18n::tr("files-quit-saving"));
            });
            io.repaint = true;
            break;
        }
        case QuitState::Closing:
            state = QuitState::Closed;
            io.close_window = true;
            break;
        case QuitState::Idle:
        case QuitState::Closed:
            break;
    }
}

}  // namespace moriv::app::quit_guard
