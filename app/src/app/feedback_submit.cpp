#include "app/feedback_submit.h"

#include "moriv/base/log.h"

#include "app/app.h"
#include "app/background.h"
#include "app/files.h"
#include "windows/feedback/send.h"
#include "windows/feedback/window.h"

namespace moriv::app::feedback_submit {

void submit(App& app, const feedback_flow::Report& report) {
    const feedback_flow::FeedbackKind kind = report.kind;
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

void windows_step(App& app) {
    using feedback_flow::FeedbackKind;

    struct Window {
        FeedbackKind kind;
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
        if (!submission->include_game || !app.work) {
            submit(app, report);
            continue;
        }
        // The record's text is taken now, on the thread that owns the document; its event
        // submits it, as a game written in the background would.
        runtime::send_event(app.work->events,
                            event::FeedbackGameWritten{false, files::game_text(app.doc), report});
    }
}

}  // namespace moriv::app::feedback_submit
