#include "app/board/edits.h"

#include <utility>

#include "app/app.h"
#include "app/board_views.h"
#include "app/engine.h"

namespace moriv::app::board_edits {

void apply_region(App& app, game::NodeKey node, const RegionEdit& edit) {
    game::NodeKey cursor = node;
    {
        ActionContext context = board_views::action_context(app, cursor);
        if (auto command = region_command(context.game, node, edit))
            apply_edit(context, std::move(*command));
    }
    engine::go_to_node(app, cursor);
}

}  // namespace moriv::app::board_edits
