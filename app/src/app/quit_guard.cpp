#include "app/quit_guard.h"

#include <imgui.h>

#include "app/app.h"
#include "app/files.h"
#include "i18n/i18n.h"
#include "input/save_dialogs.h"
#include "panels/widgets/question.h"
#include "panels/widgets/spinner.h"

namespace moriv::app::quit_guard {
namespace {

namespace widgets = panels::widgets;

// Save and quit: the save goes to the document's own file. A game without one asks for a name
// first: the question waits for the save dialog, whose path starts the save (and moves the
// quit on to Saving) or whose cancel asks again.
bool start_quit_save(App& app) {
    if (!app.doc.document.path) {
        input::save_as_then_quit(app);
        return false;
    }
    files::start_save(app, *app.doc.document.path);
    return true;
}

// The keys answer as the buttons would: Escape cancels, Enter saves and quits.
std::optional<QuitAnswer> key_answer(widgets::KeyAnswer key) {
    switch (key) {
        case widgets::KeyAnswer::Escape:
            return QuitAnswer::Cancel;
        case widgets::KeyAnswer::Enter:
            return QuitAnswer::SaveAndQuit;
        case widgets::KeyAnswer::None:
            return std::nullopt;
    }
    return std::nullopt;
}

// Asks the Unsaved changes question and applies this frame's answer.
void ask(App& app, FrameIo& io) {
    if (app.quit.awaiting_path)
        return;
    const std::string title = i18n::tr("files-quit-title");
    std::optional<QuitAnswer> answer;
    const std::string text = unsaved_text(app.doc.document.unsaved_edits, false);
    const auto r =
        widgets::question("quit_unsaved", title, [&]() { question_body(title, text, answer); });
    if (!answer)
        answer = key_answer(widgets::question_key_answer(r));
    if (!answer)
        return;
    switch (*answer) {
        case QuitAnswer::Cancel:
            app.quit.state = QuitState::Idle;
            break;
        case QuitAnswer::DiscardAndQuit:
            app.quit.state = QuitState::Closing;
            io.repaint = true;
            break;
        case QuitAnswer::SaveAndQuit:
            if (!start_quit_save(app))
                return;  // no file yet: the save dialog answers first
            app.quit.state = QuitState::Saving;
            io.repaint = true;
            break;
    }
}

}  // namespace

void request_quit(QuitGuard& guard) {
    guard.requested = true;
}

std::string unsaved_text(bool unsaved_edits, bool analysis_unsaved) {
    if (unsaved_edits && !analysis_unsaved)
        return i18n::tr("files-unsaved-edits");
    if (unsaved_edits)
        return i18n::tr("files-unsaved-edits-and-analysis");
    if (analysis_unsaved)
        return i18n::tr("files-unsaved-analysis");
    return i18n::tr("files-unsaved-nothing");
}

void question_body(const std::string& title,
                   const std::string& text,
                   std::optional<QuitAnswer>& answer) {
    ImGui::TextUnformatted(title.c_str());
    ImGui::Dummy(ImVec2(0, 4));
    ImGui::TextUnformatted(text.c_str());
    ImGui::Dummy(ImVec2(0, 6));
    // Affirmative first, then the destructive choice, then cancel (the Linux order).
    if (ImGui::Button(i18n::tr("files-quit-save").c_str()))
        answer = QuitAnswer::SaveAndQuit;
    ImGui::SameLine();
    if (ImGui::Button(i18n::tr("files-quit-discard").c_str()) && !answer)
        answer = QuitAnswer::DiscardAndQuit;
    ImGui::SameLine();
    if (ImGui::Button(i18n::tr("files-quit-cancel").c_str()) && !answer)
        answer = QuitAnswer::Cancel;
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
            widgets::question("quit_unsaved", title, [&]() {
                ImGui::TextUnformatted(title.c_str());
                ImGui::Dummy(ImVec2(0, 4));
                widgets::spinner_line(i18n::tr("files-quit-saving"));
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
