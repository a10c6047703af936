#pragma once
// The outcome of sending a problem report or a suggestion, applied to its feedback window and
// to the notices: a report that went empties its typed text; one that did not keeps the text
// for another try and says why.
//
// Thread contract: UI thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace moriv::app {
class Notices;
}  // namespace moriv::app

namespace moriv::app::feedback_flow {

enum class FeedbackKind : std::uint8_t { Bug, Suggestion };

// "bug" or "suggestion", as messages and logs write the kind.
std::string_view kind_word(FeedbackKind kind);

// One feedback window: what it shows and what a send changed.
struct FeedbackWindowState {
    std::string text;
    bool open = false;
    bool sending = false;
    bool sent = false;
    bool include_game = false;
};

// The problem-report window and the suggestion window.
struct FeedbackWindows {
    FeedbackWindowState bug;
    FeedbackWindowState suggestion;
    FeedbackWindowState& of(FeedbackKind kind);
};

// What a send came to: it was delivered, this build has no report client, the service
// dropped it, or it is queued for delivery (its delivery is reported later, apply_delivery).
enum class SendOutcome : std::uint8_t { Sent, NoClient, Dropped, Queued };

// "no-client" or "dropped"; none for Sent.
std::optional<std::string_view> reason_word(SendOutcome outcome);

// What the log says of a send that did not go: "this build does not report to Sentry" or
// "Sentry declined it"; none for Sent and Queued.
std::optional<std::string_view> reason_text(SendOutcome outcome);

// A report to send: its kind, the typed text and the copy of the game when one is attached.
struct Report {
    FeedbackKind kind = FeedbackKind::Bug;
    std::string text;
    std::optional<std::string> game;
};

// Applies the outcome to the window of the report's kind and to the notices. Sent: the text
// and the attach-the-game choice are emptied, the window stays open, marked sent, and an
// information line goes to the log. Not sent: the window opens with its text kept, a warning
// is logged and an error notice says why.
void apply_outcome(FeedbackWindows& windows,
                   Notices& notices,
                   FeedbackKind kind,
                   SendOutcome outcome);

// The delivery of a queued report: delivered, it is applied as Sent; not delivered (refused or
// unanswered), the window opens with its text and choice kept, a warning is logged and an
// error notice says why.
void apply_delivery(FeedbackWindows& windows,
                    Notices& notices,
                    FeedbackKind kind,
                    const std::optional<std::string>& failure);

}  // namespace moriv::app::feedback_flow
