/*
 * Merges the change records of an area, gives each frame its fresh start and records edits for the
 * bodies. Edits made through record_edit set stale flags and raise revisions in BodiesState;
 * begin_frame turns the views flag into a new views_revision, so it has to run before the areas
 * are drawn.
 */
#include "app/area_bodies.h"

#include <utility>

#include "app/app.h"
#include "app/bodies/table.h"
#include "areas.h"

namespace moriv::app::area_bodies {

void fill_unset_requests(AreaChanges& first, AreaChanges second) {
    // Tests the outer optional: a background set to none is engaged, so it stays and the second
    // record's background is dropped.
    auto fill = [](auto& mine, auto& theirs) {
        if (!mine)
            mine = std::move(theirs);
    };
    fill(first.editor, second.editor);
    fill(first.editor_preview, second.editor_preview);
    fill(first.view, second.view);
    fill(first.chart, second.chart);
    fill(first.force, second.force);
    fill(first.tree_orientation, second.tree_orientation);
    fill(first.tree, second.tree);
    fill(first.moves, second.moves);
    fill(first.candidates, second.candidates);
    fill(first.background, second.background);
    fill(first.background_preview, second.background_preview);
    fill(first.board_background, second.board_background);
    fill(first.board_theme, second.board_theme);
    fill(first.stone_theme, second.stone_theme);
    fill(first.last_move_mark, second.last_move_mark);
    fill(first.theme_preview, second.theme_preview);
    first.pick_background_image = first.pick_background_image || second.pick_background_image;
    first.pick_board_image = first.pick_board_image || second.pick_board_image;
    first.help_topic = first.help_topic || second.help_topic;
    first.commands.insert(first.commands.end(), second.commands.begin(), second.commands.end());
}

void begin_frame(BodiesState& state) {
    // Three edits in one frame set the flag three times but raise views_revision by one, at the
    // next call.
    if (state.views_stale) {
        ++state.views_revision;
        state.views_stale = false;
    }
    state.candidates_reset = false;
    state.moves_reset = false;
    state.graph_reset = false;
    state.chart_reset = false;
    state.board_foot.reset();
}

bool claim_reset(BodiesState& state, ResetKind kind) {
    bool* flag = nullptr;
    // There is no default case: a new ResetKind needs its own flag here, because the pointer is
    // dereferenced right after the switch.
    switch (kind) {
        case ResetKind::Candidates:
            flag = &state.candidates_reset;
            break;
        case ResetKind::Moves:
            flag = &state.moves_reset;
            break;
        case ResetKind::Graph:
            flag = &state.graph_reset;
            break;
        case ResetKind::Chart:
            flag = &state.chart_reset;
            break;
    }
    const bool first = !*flag;
    *flag = true;
    return first;
}

void record_edit(App& app) {
    app.doc.document.unsaved_edits = true;
    BodiesState& state = app.areas.bodies;
    state.views_stale = true;
    // The chart and tree flags are not cleared by begin_frame; they stay set until their rebuild
    // takes them.
    state.chart_stale = true;
    state.tree_stale = true;
    ++state.analysis_revision;
    ++state.document_revision;
}

void show_editor(
    App& app, const BodyRegion& region, ImGuiID id, const areas::Area& area, AreaChanges& changes) {
    bodies::body_of(area.editor)(app, region, id, area, changes);
}

}  // namespace moriv::app::area_bodies
