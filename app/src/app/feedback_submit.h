#pragma once
// The submit step of a problem report or a suggestion: the report goes to the crash-report
// client's transport, and its window waits, with the draft kept, until the delivery comes back
// as a FeedbackDelivered event.
//
// Thread contract: UI thread only; the delivery is posted from the transport's thread.
#include "events/feedback_flow.h"

namespace moriv::app {
struct App;
}

namespace moriv::app::feedback_submit {

void submit(App& app, const feedback_flow::Report& report);

// The report with the open game: the record and its analysis are copied now, its text
// written on the blocking pool as a save writes it and posted as FeedbackGameWritten, whose
// handler submits the report with it. Needs the background work (app.work).
void submit_with_game(App& app, const feedback_flow::Report& report);

// The two windows, each frame: a Send without the game submits at once; with the game the open
// record's text is written first and comes back as FeedbackGameWritten, which submits it.
void windows_step(App& app);

}  // namespace moriv::app::feedback_submit
