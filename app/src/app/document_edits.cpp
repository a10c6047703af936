/*
 * Turns what was typed in the property cells into game commands, or throws it away. Applying goes
 * through each collected change in turn, skips those that would alter nothing, and runs the rest
 * as separate edits at the edited node. Both paths end by emptying the cells, so text not yet
 * applied is lost once the editor closes.
 */
#include "app/document_edits.h"

#include <imgui.h>
#include <imgui_internal.h>

#include "moriv/game/command.h"

#include "app/app.h"
#include "app/requests.h"
#include "panels/node_props/rows.h"

namespace moriv::app::document {
namespace {

namespace np = panels::node_props;

// Whether the node already holds exactly what the change would leave.
bool already_so(const game::Game& game, game::NodeKey node, const np::PropertyEdit& change) {
    const sgf::PropertyList& props = game.entry(node).properties();
    if (const auto* set = std::get_if<np::edit::Set>(&change)) {
        const sgf::ValueList* stored = sgf::node_values(props, set->key);
        if (stored == nullptr)
            return false;
        // Order and count matter: stored values a, b against a set of b, a count as a change.
        const std::vector<std::string> values(stored->begin(), stored->end());
        return values == set->values;
    }
    return sgf::node_values(props, std::get<np::edit::Remove>(change).key) == nullptr;
}

}  // namespace

void apply_property_edits(App& app) {
    np::NodePropsState& st = app.status_panels.props;
    if (!st.node)
        return;
    const game::NodeKey node = *st.node;
    const std::vector<np::PropertyEdit> changes = np::collect_edits(st, app.doc.game());
    for (const np::PropertyEdit& change : changes) {
        // Checked anew for each change, because an earlier one in the list may have altered the
        // game; a second identical set is skipped here.
        if (!app.doc.game().is_attached(node) || already_so(app.doc.game(), node, change))
            continue;
        game::Command command = std::holds_alternative<np::edit::Set>(change)
                                    ? game::Command(game::command::SetProperty{
                                          node, std::get<np::edit::Set>(change).key,
                                          std::get<np::edit::Set>(change).values})
                                    : game::Command(game::command::RemoveProperty{
                                          node, std::get<np::edit::Remove>(change).key});
        // The edit is made at the edited node; the board stays where it is.
        const game::NodeKey shown = app.doc.current;
        requests::BoardContext board(app, node);
        (void)apply_edit(board.ctx, std::move(command));
        // Must come before finish(), with the position read before the context was built.
        board.cursor = shown;
        board.finish();
    }
    // What was typed is in the game now (or refused): the cells start again from it.
    st.cells.clear();
}

void close_editor(App& app) {
    np::NodePropsState& st = app.status_panels.props;
    const std::optional<std::uint32_t> editor = st.focused_editor;
    st.focused_editor.reset();
    // ImGui reads its active ID through the current context, so the null test comes first; another
    // widget that is active keeps its input.
    if (editor && ImGui::GetCurrentContext() != nullptr && ImGui::GetActiveID() == *editor)
        ImGui::ClearActiveID();
    st.cells.clear();
    for (auto& [id, area] : st.areas) {
        area.pending_key.reset();
        area.focus_request.reset();
    }
}

}  // namespace moriv::app::document
