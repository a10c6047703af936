#pragma once
// The Report a Bug and Make a Suggestion windows: a form with the typed text (and, for a bug
// report, whether to attach the open game), and after a delivery the thanks. Pressing Send
// answers the trimmed text; the draft itself stays until the report is delivered.
//
// Thread contract: UI thread only.
#include <optional>
#include <string>

#include "events/feedback_flow.h"

namespace moriv::app::feedback {

struct KindTexts {
    std::string title;
    std::string intro;
    std::string question;
};

// The window's title, intro and question of the kind, from the catalogue.
KindTexts kind_texts(feedback_flow::FeedbackKind kind);

struct FeedbackSubmission {
    std::string message;
    bool include_game = false;
};

// The form; answers the submission when Send was pressed (only with text beyond white space,
// and not while `sending`). A suggestion never carries the game.
std::optional<FeedbackSubmission> window_body(feedback_flow::FeedbackKind kind,
                                              const KindTexts& texts,
                                              std::string& draft,
                                              bool& include_game,
                                              bool sending);

// The thanks; true when Close was pressed.
bool window_sent(feedback_flow::FeedbackKind kind);

// The window of the kind while `open`; the thanks when the last report arrived. Closing the
// window (or Close in the thanks) shows the form the next time; Send marks it sending.
std::optional<FeedbackSubmission> open_window(feedback_flow::FeedbackWindowState& state,
                                              feedback_flow::FeedbackKind kind,
                                              bool& open);

}  // namespace moriv::app::feedback
