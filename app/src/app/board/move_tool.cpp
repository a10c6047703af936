/*
 * Keeps one drag of stones and regions alive between frames in app.board_input.move_drag, which is
 * empty when none is held. Each call runs start, ownership check, offset update and commit in that
 * order, so a single frame can pass through several of them.
 */
#include "app/board/move_tool.h"

#include "app/app.h"
#include "app/board_views.h"
#include "app/engine.h"

namespace moriv::app::move_tool {

void drag_step(App& app, const DragFrame& frame) {
    std::optional<MoveDrag>& held = app.board_input.move_drag;
    if (frame.started_at) {
        held = start(app.doc.game(), app.doc.current, app.doc.document.id, *frame.started_at);
        if (held && frame.regions_only) {
            held->stones.clear();
            if (held->regions.empty())
                held.reset();
        }
    }
    if (!held)
        return;
    // The next record opened may hand out the same key for another node: the document is
    // checked with it.
    if (held->document != app.doc.document.id || held->node != app.doc.current) {
        held.reset();
        return;
    }
    // The offset is measured from the press, not from the last frame: pressed at (3, 3) and now at
    // (5, 2), it asks for (2, -1) before clamping. Without a pointer the last offset stands.
    if (frame.pointer) {
        const auto position = app.doc.game().position(held->node);
        const auto [dx, dy] = clamp_offset(
            *held, app.doc.game().analysis_regions(), position->width(), position->height(),
            frame.pointer->x - held->press.x, frame.pointer->y - held->press.y);
        held->dx = dx;
        held->dy = dy;
    }
    if (!frame.stopped)
        return;
    const MoveDrag ended = std::move(*held);
    held.reset();
    game::NodeKey cursor = ended.node;
    {
        ActionContext context = board_views::action_context(app, cursor);
        move_selection(context, ended, ended.dx, ended.dy);
    }
    engine::go_to_node(app, cursor);
}

}  // namespace moriv::app::move_tool
