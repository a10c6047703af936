/*
 * Polls the two feedback windows and sends what the user submits, with or without the open game.
 * windows_step turns a submission into a report and passes it straight to submit, or to
 * submit_with_game, which has the record's text written in the background first. submit records in
 * app.feedback how the hand-over went; how the delivery itself ended comes later as an event
 * carrying the report's kind.
 */
#include "app/feedback_submit.h"

#include <exception>

#include "moriv/base/log.h"

#include "app/app.h"
#include "app/background.h"
#include "app/files.h"
#include "document.h"
#include "runtime.h"
#include "windows/feedback/send.h"
#include "windows/feedback/window.h"

namespace moriv::app::feedback_submit {

void submit(App& app, const feedback_flow::Report& report) {
    const feedback_flow::FeedbackKind kind = report.kind;
    // Stays empty without background work, as there is then no event channel to post to. The
    // lambda holds its own copy of the channel and the kind, so it needs neither app nor report
    // when it runs after submit has returned.
    std::function<void(std::optional<std::string>)> delivered;
    if (app.work) {
        delivered = [tx = app.work->events, kind](std::optional<std::string> failure) {
            runtime::send_event(tx, event::FeedbackDelivered{kind, std::move(failure)});
        };
    }
    const auto sent = feedback::send({report.text, report.game, kind}, std::move(delivered));
    if (!sent) {
        feedback_flow::apply_outcome(app.feedback, app.shell.notices, kind,
                                     sent.error() == feedback::FeedbackError::NoClient
                                         ? feedback_flow::SendOutcome::NoClient
                                         : feedback_flow::SendOutcome::Dropped);
        return;
    }
    feedback_flow::apply_outcome(app.feedback, app.shell.notices, kind,
                                 feedback_flow::SendOutcome::Queued);
}

void submit_with_game(App& app, const feedback_flow::Report& report) {
    // The record is copied here, on the thread that owns the document, with its analysis; the
    // blocking pool writes its text as a save would, and the event submits the report with it.
    moriv::runtime::spawn_blocking(
        app.work->runtime->handle(), "feedback game",
        [copy = files::record_copy(app), report, tx = app.work->events]() mutable {
            // A failure travels in the same event: text holds the record when failed is false and
            // the error message when it is true. Exceptions are caught for the same reason, so
            // that the report still comes back.
            event::FeedbackGameWritten written{false, {}, report};
            try {
                auto text = document::record_text(std::move(copy));
                written.failed = !text;
                written.text = text ? std::move(*text) : std::move(text.error());
            } catch (const std::exception& e) {
                written.failed = true;
                written.text = e.what();
            }
            runtime::send_event(tx, std::move(written));
        });
}

void windows_step(App& app) {
    using feedback_flow::FeedbackKind;

    struct Window {
        FeedbackKind kind;
        // A reference, so setting w.open below changes the app's own window flag although w is a
        // const copy.
        bool& open;
    };

    for (const Window w : {Window{FeedbackKind::Bug, app.commands.windows.report_bug},
                           Window{FeedbackKind::Suggestion, app.commands.windows.suggestion}}) {
        auto& state = app.feedback.of(w.kind);
        // A failed send opens the window again with its draft.
        if (state.open && !w.open)
            w.open = true;
        const auto submission = feedback::open_window(state, w.kind, w.open);
        if (!submission)
            continue;
        feedback_flow::Report report{w.kind, submission->message, std::nullopt};
        // Without background work nothing can write the record, so the report goes out without the
        // game even when the user asked to include it.
        if (!submission->include_game || !app.work) {
            submit(app, report);
            continue;
        }
        submit_with_game(app, report);
    }
}

}  // namespace moriv::app::feedback_submit
