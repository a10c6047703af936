#include "app/panels/summary/filter_change.h"

#include "moriv/review/findings.h"
#include "moriv/review/review.h"

#include "app/app.h"
#include "app/navigation.h"
#include "panels/summary/walk.h"

namespace moriv::app::panels::summary {

void filter_changed(App& app, const review::FindingsFilter& before) {
    RecordPanelsState& state = app.record_panels;
    const review::FindingsFilter& now = state.findings_filter;
    if (now == before)
        return;
    if (!review::filter_narrows(now)) {
        const bool still_there = state.filter_jumped_to == app.doc.current;
        if (still_there && state.before_filter && app.doc.game().is_attached(*state.before_filter))
            navigation::go_to(app, *state.before_filter);
        state.before_filter.reset();
        state.filter_jumped_to.reset();
        return;
    }
    // The place to come back to is where the user stood before the filter took the board:
    // kept from an earlier filter only while the board is still where that filter's jump left
    // it; after a walk of the user's own, where the walk ended.
    const bool on_last_jump = state.filter_jumped_to == app.doc.current;
    if (!review::filter_narrows(before) || !state.before_filter || !on_last_jump)
        state.before_filter = app.doc.current;
    const FindingsWalk walk = findings_walk(app.doc.review(), now, app.doc.current);
    if (const auto first = walk_to(walk, 1))
        navigation::go_to(app, *first);
    state.filter_jumped_to = app.doc.current;
}

}  // namespace moriv::app::panels::summary
