/*
 * Keeps one picture of the game tree for the application, draws it in an area and applies what the
 * user did there. The picture is brought up to date before it is drawn or searched for a
 * neighbouring branch, since both read the layout through it. The panel answers with one action,
 * which is applied after the drawing has ended: moves, folds, edits and clipboard commands act on
 * the application at once, while the area's own options go into its requests. The folds, the
 * menu's node and the last node seen are kept in the application's state between frames.
 */
#include "app/bodies/tree.h"

#include <variant>

#include "moriv/review/review.h"

#include "app/app.h"
#include "app/area_bodies.h"
#include "app/engine.h"
#include "app/navigation.h"
#include "app/opinion.h"
#include "app/requests.h"
#include "board/edits.h"
#include "board_style.h"
#include "panels/tree/menu.h"
#include "ui/interface_style.h"

namespace moriv::app::panels::tree {

namespace {

// A cheap summary to compare instead of the tree itself. The sizes of the histories are not
// enough: a step undone and replaced by a new one can leave them equal, but the sequence of the
// last step differs. An empty history counts as 0.
TreeStamp stamp_of(const OpenDocument& doc) {
    const game::Game& g = doc.game();
    TreeStamp s;
    s.game = &g;
    s.root = g.root();
    s.stored = g.stored_count();
    s.shape = g.shape_stamp();
    s.undo = doc.history.undo.size();
    s.redo = doc.history.redo.size();
    s.last_undo = doc.history.undo.empty() ? 0 : doc.history.undo.back().sequence;
    s.last_redo = doc.history.redo.empty() ? 0 : doc.history.redo.back().sequence;
    return s;
}

}  // namespace

void refresh_layout(App& app) {
    RecordPanelsState& state = app.record_panels;
    const TreeStamp now = stamp_of(app.doc);
    if (now != state.stamp) {
        // Keys name nodes of one game only: a new record starts with nothing folded.
        if (now.game != state.stamp.game || now.root != state.stamp.root) {
            state.collapsed.clear();
            state.context_node.reset();
            state.last_seen.reset();
        }
        // Stored after the test above, which needs the old game and root to tell a new record from
        // an edit.
        state.stamp = now;
        state.tree_cache.dirty = true;
    }
    refresh(state.tree_cache, app.doc.game(), state.collapsed, app.doc.current, app.doc.line_node);
}

// Refreshes the layout first, because the search dereferences it and edits may have come since the
// tree was last drawn.
bool branch_step(App& app, bool forward) {
    const game::NodeKey from = app.doc.current;
    refresh_layout(app);
    const auto to =
        branch_neighbour(app.doc.game(), *app.record_panels.tree_cache.layout, from, forward);
    if (!to)
        return false;
    navigation::go_to(app, *to);
    return true;
}

TreeResponse body(App& app,
                  ImVec2 min,
                  ImVec2 max,
                  areas::TreeOrientation orientation,
                  const areas::TreeOptions& options,
                  ImGuiID id,
                  areas::AreaRequests& requests,
                  const std::function<void()>& area_menu) {
    refresh_layout(app);
    RecordPanelsState& state = app.record_panels;
    OpenDocument& doc = app.doc;
    // An empty `last_seen`, as after a new record, differs from any node, so the first frame
    // recentres as well.
    const bool recentre = state.last_seen != doc.current;
    state.last_seen = doc.current;
    const board::BoardStyle& style = app.sync.board_style;
    const review::Review& rv = doc.review();
    // While the engine's opinion is held back the tree rings no move by its class, and the
    // next move is named without its point.
    static const review::Analyses NO_ANALYSES;
    const bool hidden = opinion::hidden(app) != opinion::Hidden::Visible;
    // Every edit counts, and every new layout (a new record, a fold).
    const std::uint64_t record_stamp = 1 + app.commands.edit_revision + state.tree_cache.rebuilds;
    // With an edit revision of 4 and 7 rebuilds the stamp is 1 + 4 + 7 = 12; a fold that causes
    // one more rebuild makes it 13.
    const TreeInput input{.game = doc.game(),
                          .analyses = hidden ? NO_ANALYSES : rv.analyses,
                          .layout = *state.tree_cache.layout,
                          .current = doc.current,
                          .matches = app.dialogs.search.matches,
                          .active_match = app.dialogs.search.current,
                          .reveal = state.reveal,
                          .hidden_move = hidden ? std::optional(doc.current) : std::nullopt,
                          .thresholds = rv.config.classes.thresholds,
                          .style = style,
                          .line_style = app.shell.settings.display.tree_line_style,
                          .orientation = orientation,
                          .options = options,
                          .recentre = recentre,
                          .accent = settings_sync::chrome_in_force().accent,
                          .record_stamp = record_stamp};
    // A reveal is asked for once: the input has taken it, and clearing it keeps the next frame
    // from repeating it.
    state.reveal.reset();
    ImGui::SetCursorScreenPos(min);
    const TreeResponse response =
        show(input, {max.x - min.x, max.y - min.y}, id, state.context_node, area_menu);
    state.tree_origin = response.origin;
    state.tree_vertical = response.vertical;

    // One overload for each kind of action the panel can answer; std::visit does not compile if
    // one is left without.
    struct Apply {
        App& app;
        areas::AreaRequests& requests;

        void operator()(const NoAction&) const {}

        void operator()(const GoTo& g) const { navigation::go_to(app, g.node); }

        void operator()(const ToggleCollapse& t) const {
            RecordPanelsState& s = app.record_panels;
            // `erase` returns 0 when the node was not folded, so the press folds it; otherwise the
            // erase has already unfolded it.
            if (s.collapsed.erase(t.node) == 0) {
                s.collapsed.insert(t.node);
                // Folding away the node on the board takes the board to the folded node.
                if (collapse_hides(app.doc.game(), t.node, app.doc.current))
                    navigation::go_to(app, t.node);
            }
            // A fold changes nothing in the stamp, so the rebuild has to be asked for here.
            s.tree_cache.dirty = true;
        }

        void operator()(const Edit& e) const {
            // Steps of the record and of the layout are numbered from one counter, so that
            // Undo takes back whichever came last.
            requests::link_histories(app);
            OpenDocument& d = app.doc;
            auto applied = apply_edit(d.game(), d.history, d.current, e.node, e.kind);
            // A refused edit leaves before anything is recorded, so the layout and the current
            // node stay as they are.
            if (!applied) {
                app.shell.notices.warn(board_edits::command_error_text(applied.error()));
                return;
            }
            area_bodies::record_edit(app);
            app.record_panels.tree_cache.dirty = true;
            // Goes to the node the edit answers with, not `e.node`, which a deletion may have
            // removed.
            engine::go_to_node(app, *applied);
        }

        void operator()(const Clipboard& c) const {
            // The clipboard commands act on the current node: the menu's node becomes it.
            engine::go_to_node(app, c.node);
            switch (c.kind) {
                case ClipboardKind::Cut:
                    requests::copy_and_cut_branch(app);
                    return;
                case ClipboardKind::Copy:
                    requests::copy_branch(app);
                    return;
                case ClipboardKind::Paste:
                    requests::paste_branch(app);
                    return;
            }
        }

        // Orientation and colours belong to the area, not the record, so they become requests and
        // add no undo step here.
        void operator()(const SetOrientation& o) const {
            requests.tree_orientation = o.orientation;
        }

        void operator()(const SetColors& c) const { requests.tree = c.options; }
    };

    std::visit(Apply{app, requests}, response.action);
    return response;
}

}  // namespace moriv::app::panels::tree
