/*
 * Joins the find bar to the open record. Both the frame step and the stepping command refresh the
 * matches before using them, and share their state through app.dialogs.search. A chosen match goes
 * to the tree panel's reveal request and to the engine's navigation alike.
 */
#include "app/panels/find_bar/find_app.h"

#include "app/app.h"
#include "app/bodies/tree.h"
#include "app/engine.h"
#include "panels/find_bar/find_bar.h"
#include "ui/interface_style.h"

namespace moriv::app::search {
namespace {

void go_to(App& app, game::NodeKey node) {
    app.record_panels.reveal = node;
    engine::go_to_node(app, node);
}

// The bar in the theme's overlay and accent colours.
find_bar::FindBarStyle bar_style() {
    const settings_sync::ThemeChrome chrome = settings_sync::chrome_in_force();
    return find_bar::FindBarStyle{chrome.raised, chrome.accent};
}

}  // namespace

void open_bar(App& app) {
    SearchState& s = app.dialogs.search;
    s.open = true;
    s.focus_requested = true;
}

std::uint64_t change_stamp(const App& app) {
    // One number stands for both counters only while neither goes down: 4 + 2 and 3 + 3 give the
    // same stamp.
    return app.commands.edit_revision + app.record_panels.tree_cache.rebuilds;
}

void refresh(App& app) {
    panels::tree::refresh_layout(app);
    SearchState& s = app.dialogs.search;
    // Read after the layout refresh, so that a rebuild made there is already counted and the
    // matches are stored under the stamp of the cells searched.
    const std::uint64_t stamp = change_stamp(app);
    if (up_to_date(s, stamp))
        return;
    const auto& cells = app.record_panels.tree_cache.layout->grid.cells;
    std::vector<game::NodeKey> nodes;
    nodes.reserve(cells.size());
    for (const panels::tree::TreeCell& c : cells)
        nodes.push_back(c.node);
    refresh_matches(s, app.doc.game(), nodes, stamp);
}

void find_next(App& app, int direction) {
    SearchState& s = app.dialogs.search;
    if (!s.open) {
        open_bar(app);
        return;
    }
    refresh(app);
    if (const auto node = step(s, direction))
        go_to(app, *node);
}

void close_bar(App& app) {
    close(app.dialogs.search);
}

void frame_step(App& app, ImVec2 reference) {
    SearchState& s = app.dialogs.search;
    if (!s.open)
        return;
    refresh(app);
    const find_bar::FindBarResponse r = find_bar::show(reference, s, bar_style());
    // Not exclusive with closing: one response can do both, the jump first.
    if (r.go_to)
        go_to(app, *r.go_to);
    if (r.close)
        close_bar(app);
}

}  // namespace moriv::app::search
