#include "app/bodies/node_props.h"

#include <optional>
#include <utility>

#include "moriv/game/command.h"

#include "app/app.h"
#include "app/board_views.h"
#include "board/action_context.h"
#include "panels/node_props/panel.h"

namespace moriv::app::panels::node_props {

bool apply_edits(App& app, game::NodeKey node, const std::vector<PropertyEdit>& edits) {
    if (edits.empty() || !app.doc.game().is_attached(node))
        return false;
    std::optional<game::Command> command = edits_command(node, edits);
    // The edit starts and ends at the edited node; the board's own node is not moved.
    game::NodeKey cursor = node;
    ActionContext context = board_views::action_context(app, cursor);
    return apply_edit(context, std::move(*command));
}

void settle(App& app, game::NodeKey node) {
    NodePropsState& st = app.status_panels.props;
    if (st.node)
        (void)apply_edits(app, *st.node, collect_edits(st, app.doc.game()));
    point_at(st, node);
}

void body(App& app, ImVec2 min, ImVec2 max, ImGuiID id) {
    NodePropsState& st = app.status_panels.props;
    if (!st.node || *st.node != app.doc.current)
        settle(app, app.doc.current);
    const game::NodeKey node = app.doc.current;
    const game::Game& g = app.doc.game();
    PropsView view = node_view(g, node);
    // An imported record's header fields are shown under the root's own properties.
    if (node == g.root()) {
        view.format = app.doc.document.format;
        view.source_fields = &app.doc.document.imported_fields.header;
    }
    const std::vector<PropertyEdit> edits = show(min, max, id, st, view);
    if (!edits.empty())
        (void)apply_edits(app, node, edits);
}

}  // namespace moriv::app::panels::node_props
