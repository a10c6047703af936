#pragma once
// The Help Translate window's road through the application: opening it (the editor is made
// the first time), drawing it in the window step and refreshing what the interface derives
// from message texts after a change, starting a submission after the window asked for one,
// sending it on the background runtime, and applying its answer.
//
// Thread contract: everything but `post_submission` on the UI thread; `post_submission`
// blocks on the background runtime and touches only its arguments.
#include <chrono>
#include <string>
#include <vector>

#include "events/app_event.h"

namespace moriv::app {
struct App;
struct FrameIo;
}  // namespace moriv::app

namespace moriv::app::translate {

// Flips the window's open flag; the first opening makes the editor in the interface language
// (the catalogue's active one when the setting is empty or not a tag). When no editor can be
// made the failure is logged and the window stays closed.
void toggle_window(App& app);

// The window step: draws the window while an editor exists, refreshes the derived texts after
// a change, then starts a submission the window asked for.
void show_window(App& app, FrameIo& io);

// Takes `submit_requested`; builds, sizes and starts the submission.
void request_submission(App& app);

// One POST of the body with "Content-Type: application/json" through the program's HTTP client,
// ended after `timeout`: Sent for a 2xx answer, Refused with any other status, Unreachable when
// nothing answered.
struct PostOutcome {
    event::SubmitOutcome outcome = event::SubmitOutcome::Unreachable;
    int status = 0;
};

PostOutcome post_submission(const std::string& url,
                            const std::string& body,
                            std::chrono::milliseconds timeout);

// The answer of a submission: failures show in the foot while the window is open on that
// language; a success stamps the messages that still read as sent (whether or not the window
// is open) and reloads the editor when it is on that language.
void apply_submission_result(App& app, const event::TranslationSubmitted& ev);

}  // namespace moriv::app::translate
