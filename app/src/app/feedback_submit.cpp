#include "app/feedback_submit.h"

#include "moriv/base/log.h"

#include "app/app.h"
#include "app/background.h"
#include "windows/feedback/send.h"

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

}  // namespace moriv::app::feedback_submit
