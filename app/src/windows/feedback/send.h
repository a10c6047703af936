#pragma once
// Sending a problem report or a suggestion: one event of the crash-report service's kind
// "feedback", made fit to leave the machine as every report is (the scope's contexts and tags,
// the user's home folder written "~" in the texts, the game's included), written as an
// envelope with the game as an attachment when there is one, and handed to the crash-report
// client's transport. Its delivery is told to the caller later.
//
// Example: a suggestion "a darker theme" gives three lines: {"event_id":…}, the item header
// {"length":N,"type":"feedback"} and the event with contexts.feedback.message.
//
// Thread contract: send runs on the UI thread and does not wait for the network; the delivery
// callback runs on the transport's thread. envelope is pure.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "moriv/base/result.h"

#include "events/feedback_flow.h"

namespace moriv::app::feedback {

enum class FeedbackError : std::uint8_t { NoClient, Dropped };

// "this build does not report to Sentry" or "Sentry declined it".
std::string_view display(FeedbackError e);

struct FeedbackRequest {
    std::string message;
    std::optional<std::string> attachment;  // the game as SGF text
    feedback_flow::FeedbackKind kind = feedback_flow::FeedbackKind::Bug;
};

// A new random (version 4) identifier as 32 lower-case hexadecimal digits.
std::string new_event_id();

// The event of the request before it is made fit to leave: id, level, release, the kind's
// tag and the message.
nlohmann::json feedback_event(const FeedbackRequest& request,
                              std::string_view event_id,
                              const std::optional<std::string>& release);

// The event made fit to leave: the scope applied and the home folder (empty: none) redacted
// in the message, the log entry and the feedback text; none when the scope drops it.
std::optional<nlohmann::json> fit_to_leave(nlohmann::json event, std::string_view home, bool beta);

// The envelope's bytes: its header, the event item and, with an attachment, the game item,
// each part followed by a line feed; every object's members in byte order of their names.
std::string envelope(const nlohmann::json& event, const std::optional<std::string>& attachment);

// Builds and queues the report (see the top of this file); `delivered` hears of its delivery.
Result<void, FeedbackError> send(const FeedbackRequest& request,
                                 std::function<void(std::optional<std::string>)> delivered);

}  // namespace moriv::app::feedback
