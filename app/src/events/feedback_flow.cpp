/*
 * Turns the result of sending a feedback report into window flags, a log line and a notice. A send
 * passes through apply_outcome first; when that gives Queued, the window stays marked as sending
 * until apply_delivery settles it. A delivery without a failure text goes back through
 * apply_outcome as Sent, so both routes to success share one ending.
 */
#include "events/feedback_flow.h"

#include "moriv/base/log.h"

#include "i18n/i18n.h"
#include "notices.h"

namespace moriv::app::feedback_flow {
namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::app::feedback_flow";

}  // namespace

std::string_view kind_word(FeedbackKind kind) {
    switch (kind) {
        case FeedbackKind::Bug:
            return "bug";
        case FeedbackKind::Suggestion:
            return "suggestion";
    }
    // Reached only by a value outside the enumerators, which then counts as a bug report;
    // FeedbackWindows::of falls back the same way, so word and window agree.
    return "bug";
}

FeedbackWindowState& FeedbackWindows::of(FeedbackKind kind) {
    switch (kind) {
        case FeedbackKind::Bug:
            return bug;
        case FeedbackKind::Suggestion:
            return suggestion;
    }
    return bug;
}

std::optional<std::string_view> reason_word(SendOutcome outcome) {
    switch (outcome) {
        case SendOutcome::Sent:
            return std::nullopt;
        case SendOutcome::NoClient:
            return "no-client";
        case SendOutcome::Dropped:
            return "dropped";
        case SendOutcome::Queued:
            return std::nullopt;
    }
    return std::nullopt;
}

// Must give a text for every outcome that reason_word names, because apply_outcome dereferences
// this result after testing only reason_word.
std::optional<std::string_view> reason_text(SendOutcome outcome) {
    switch (outcome) {
        case SendOutcome::NoClient:
            return "this build does not report to Sentry";
        case SendOutcome::Dropped:
            return "Sentry declined it";
        case SendOutcome::Sent:
        case SendOutcome::Queued:
            return std::nullopt;
    }
    return std::nullopt;
}

void apply_outcome(FeedbackWindows& windows,
                   Notices& notices,
                   FeedbackKind kind,
                   SendOutcome outcome) {
    FeedbackWindowState& w = windows.of(kind);
    if (outcome == SendOutcome::Queued) {
        // Only a delivery empties the draft: a report that never arrives loses nothing.
        w.open = true;
        w.sending = true;
        return;
    }
    w.sending = false;
    const std::string word(kind_word(kind));
    // Dropped, for example, logs "Sentry declined it" while the notice receives the word
    // "dropped"; returning here keeps the draft from being cleared below.
    if (const auto reason = reason_word(outcome)) {
        w.open = true;
        moriv::log::warn(LOG_TARGET,
                         word + " feedback not sent: " + std::string(*reason_text(outcome)));
        notices.error(i18n::tr("files-feedback-not-sent",
                               {{"kind", word}, {"reason", std::string(*reason)}}));
        return;
    }
    w.text.clear();
    w.include_game = false;
    w.sent = true;
    notices.info(i18n::tr("files-feedback-sent", {{"kind", word}}));
}

void apply_delivery(FeedbackWindows& windows,
                    Notices& notices,
                    FeedbackKind kind,
                    const std::optional<std::string>& failure) {
    if (!failure) {
        apply_outcome(windows, notices, kind, SendOutcome::Sent);
        return;
    }
    // Handled here, not through apply_outcome, since no SendOutcome can carry the failure's own
    // text.
    FeedbackWindowState& w = windows.of(kind);
    w.sending = false;
    w.open = true;
    const std::string word(kind_word(kind));
    moriv::log::warn(LOG_TARGET, word + " feedback not delivered: " + *failure);
    notices.error(i18n::tr("files-feedback-not-delivered", {{"kind", word}, {"error", *failure}}));
}

}  // namespace moriv::app::feedback_flow
