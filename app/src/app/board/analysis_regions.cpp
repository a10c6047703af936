#include "app/board/analysis_regions.h"

#include <algorithm>
#include <utility>

#include "app/app.h"
#include "app/board_views.h"
#include "app/engine.h"

namespace moriv::app::regions {

bool carries_region(const App& app, const game::BoardGeometry& geometry, const GestureFrame& f) {
    if (!f.region_tool || f.add)
        return false;
    const auto p = game::geometry::point_at(geometry, f.press);
    if (!p)
        return false;
    const auto& includes = app.doc.game().analysis_regions();
    return std::any_of(includes.begin(), includes.end(),
                       [&](const game::Region& r) { return game::region::contains(r, *p); });
}

void gesture_step(App& app, const game::BoardGeometry& geometry, const GestureFrame& frame) {
    std::optional<RegionDrag>& drag = app.board_input.region_drag;
    // A drag belongs to the node and record it began on.
    if (drag && (drag->node != app.doc.current || drag->document != app.doc.document.id))
        drag.reset();
    game::NodeKey cursor = app.doc.current;
    bool acted = false;
    {
        ActionContext context = board_views::action_context(app, cursor);
        if (frame.double_clicked) {
            if (frame.exclude)
                clear_exclusions(context);
            else
                clear_all(context);
            acted = true;
        } else if (frame.clicked) {
            if (const auto p = game::geometry::point_at(geometry, frame.pointer)) {
                const game::Region one{p->x, p->y, p->x, p->y};
                if (frame.exclude)
                    add_exclusion(context, one);
                else
                    set_region(context, one, frame.add);
                acted = true;
            }
        }
        if (frame.drag_started && !carries_region(app, geometry, frame))
            drag = RegionDrag{frame.press, frame.add, frame.exclude, app.doc.current,
                              app.doc.document.id};
        if (frame.drag_stopped && drag) {
            const RegionDrag ended = *std::exchange(drag, std::nullopt);
            if (const auto r = pending(geometry, ended, frame.pointer)) {
                if (ended.exclude)
                    add_exclusion(context, *r);
                else
                    set_region(context, *r, ended.add);
                acted = true;
            }
        }
    }
    if (acted)
        engine::go_to_node(app, cursor);
}

}  // namespace moriv::app::regions
