#pragma once
// What follows a change of the findings filter, wherever it was made (the summary's counts, the
// move controls' filter menu): the board goes to the position before the first finding the new
// filter keeps, or, when the filter no longer narrows (all findings of both players), back to
// where the user stood before the filter took the board, if the board still stands where the
// filter took it. A narrower filter chosen after a walk of the user's own returns to where the
// walk ended, not to the place before the earlier filter.
//
// Thread contract: UI thread only.
#include "moriv/review/classes.h"

namespace moriv::app {
struct App;
}

namespace moriv::app::panels::summary {

// Call after the App's filter changed from `before`; does nothing when it did not change.
void filter_changed(App& app, const review::FindingsFilter& before);

}  // namespace moriv::app::panels::summary
