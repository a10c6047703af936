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

}  // namespace moriv::app::feedback_submit
