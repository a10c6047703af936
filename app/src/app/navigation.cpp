#include "app/navigation.h"

#include <cstdlib>
#include <optional>

#include "app/engine.h"

namespace moriv::app::navigation {

void go_to(App& app, game::NodeKey target) {
    engine::go_to_node(app, target);
}

std::optional<game::NodeKey> step_forward(const OpenDocument& doc, game::NodeKey at) {
    const game::Game& game = doc.game();
    std::optional<game::NodeKey> next =
        doc.line_node ? game.step_toward(at, *doc.line_node) : std::nullopt;
    return next ? next : game.first_child(at);
}

void step(App& app, int count) {
    OpenDocument& doc = app.doc;
    game::NodeKey at = doc.current;
    for (int i = 0; i < std::abs(count); ++i) {
        const std::optional<game::NodeKey> next =
            count > 0 ? step_forward(doc, at) : doc.game().parent(at);
        if (!next)
            break;
        at = *next;
    }
    go_to(app, at);
}

void go_start(App& app) {
    go_to(app, app.doc.game().root());
}

void go_end(App& app) {
    OpenDocument& doc = app.doc;
    go_to(app, doc.game().line_end_via(doc.current, doc.line_node.value_or(doc.current)));
}

void next_sibling(App& app) {
    if (auto n = app.doc.game().next_sibling(app.doc.current))
        go_to(app, *n);
}

void previous_sibling(App& app) {
    if (auto n = app.doc.game().previous_sibling(app.doc.current))
        go_to(app, *n);
}

}  // namespace moriv::app::navigation
