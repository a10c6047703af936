/*
 * Looks up a board area's switches in the docking trees and lends them, with the document's and
 * the shell's state, to the actions that edit the board. The lookups return references or pointers
 * into App's own state, so a change made through the mutable ones lands directly in the area's
 * record or in the spare view. Building an action context also settles the redo side of the game
 * and layout histories, whose steps are compared by sequence number.
 */
#include "app/board_views.h"

#include <algorithm>
#include <utility>

#include "moriv/docking/tree.h"

#include "app/app.h"
#include "areas.h"

namespace moriv::app::board_views {
namespace {

namespace dk = moriv::docking;

// The board view of the area, when it is a board leaf of its window's tree.
board::ViewOptions* board_of(App& app, const dk::AreaRef& ref) {
    dk::DockTree* tree = docking_state::tree_of(app.docking, ref.window);
    // A reference can name an area that has since left the tree, so the key is checked before the
    // lookup.
    if (tree == nullptr || !tree->nodes.contains(ref.key))
        return nullptr;
    // Looked at first, taken for writing only when it is a board area.
    const dk::Area* area = std::as_const(*tree).area(ref.key);
    const auto* record = area != nullptr ? area->as<areas::Area>() : nullptr;
    if (record == nullptr || record->editor != areas::Editor::Board)
        return nullptr;
    return &tree->area(ref.key)->as<areas::Area>()->view;
}

std::optional<std::uint64_t> newest(std::optional<std::uint64_t> a,
                                    std::optional<std::uint64_t> b) {
    if (a && b)
        return std::max(*a, *b);
    // At most one is set here; with neither, the result is empty.
    return a ? a : b;
}

std::optional<std::uint64_t> top_number(const std::vector<game::HistoryEntry>& steps) {
    if (steps.empty())
        return std::nullopt;
    return steps.back().sequence;
}

// Drops redo steps older than the newest undo step of either history: something was done
// after they were undone.
void prune_stale_redo(App& app) {
    game::History& game_history = app.doc.history;
    dk::LayoutHistory& layout = app.docking.ui.history;
    auto n = newest(top_number(game_history.undo), layout.newest_undo());
    // With undo tops 7 (game) and 9 (layout), n is 9: a game redo top of 8 clears that redo list,
    // a top of 10 keeps it. With no undo step in either history n is empty and nothing is dropped.
    if (auto redo = top_number(game_history.redo); redo && n && *redo < *n)
        game::history::clear_redo(game_history);
    n = newest(top_number(game_history.undo), layout.newest_undo());
    if (auto redo = layout.newest_redo(); redo && n && *redo < *n)
        layout.redo.clear();
}

}  // namespace

board::ViewOptions& current(App& app) {
    dk::DockTree& tree = app.docking.layout;
    for (const dk::DockNodeKey key : dk::tree::leaves(tree)) {
        // Read through the const tree, so that leaves passed over on the way are not taken for
        // writing.
        const dk::Area* area = std::as_const(tree).area(key);
        const auto* record = area != nullptr ? area->as<areas::Area>() : nullptr;
        if (record != nullptr && record->editor == areas::Editor::Board)
            return tree.area(key)->as<areas::Area>()->view;
    }
    return app.board_view;
}

ActionContext action_context(App& app, game::NodeKey& cursor) {
    // Must come before the context is filled, since the layout redo top below is read from the
    // pruned history.
    prune_stale_redo(app);
    board::ViewOptions* view = nullptr;
    if (app.docking.ui.current_area)
        view = board_of(app, *app.docking.ui.current_area);
    if (view == nullptr)
        view = &current(app);
    board::BoardInput& input = app.board_input;
    return ActionContext{
        .layout_undo_top = app.docking.ui.history.newest_undo(),
        .layout_redo_top = app.docking.ui.history.newest_redo(),
        .game = app.doc.game(),
        .cursor = cursor,
        .history = app.doc.history,
        .document = app.doc.document,
        .view = *view,
        .views_stale = input.marks.views_stale,
        .notices = app.shell.notices,
        .tree_stale = input.marks.tree_stale,
        .analysis_revision = input.marks.analysis_revision,
        .document_revision = app.doc.change_counter,
        .key_taken = input.marks.key_taken,
        .keymap = app.shell.keymap,
        .preferred_child = app.doc.line_node,
        .counting = app.count.choice,
    };
}

// Walks the leaves in the same order as the mutable overload, so both settle on the same board;
// keep the two in step.
const board::ViewOptions& current(const App& app) {
    const dk::DockTree& tree = app.docking.layout;
    for (const dk::DockNodeKey key : dk::tree::leaves(tree)) {
        const dk::Area* area = tree.area(key);
        const auto* record = area != nullptr ? area->as<areas::Area>() : nullptr;
        if (record != nullptr && record->editor == areas::Editor::Board)
            return record->view;
    }
    return app.board_view;
}

void set_view(App& app, const dk::AreaRef& ref, const board::ViewOptions& view) {
    dk::DockTree* tree = docking_state::tree_of(app.docking, ref.window);
    if (tree == nullptr)
        return;
    dk::Area* area = tree->area(ref.key);
    // Takes the record for writing even when the view is unchanged, so callers should pass only
    // one that differs.
    if (auto* record = area != nullptr ? area->as<areas::Area>() : nullptr)
        record->view = view;
}

}  // namespace moriv::app::board_views
