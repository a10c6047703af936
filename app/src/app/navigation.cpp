#include "app/navigation.h"

#include <cstdlib>
#include <optional>

namespace moriv::app::navigation {

void go_to(OpenDocument& doc, game::NodeKey target) {
    if (!doc.line_node || !doc.game().contains_below(*doc.line_node, target))
        doc.line_node = target;
    doc.current = target;
}

void step(OpenDocument& doc, int count) {
    const game::Game& game = doc.game();
    game::NodeKey at = doc.current;
    for (int i = 0; i < std::abs(count); ++i) {
        std::optional<game::NodeKey> next;
        if (count > 0) {
            next = doc.line_node ? game.step_toward(at, *doc.line_node) : std::nullopt;
            if (!next)
                next = game.first_child(at);
        } else {
            next = game.parent(at);
        }
        if (!next)
            break;
        at = *next;
    }
    go_to(doc, at);
}

void go_start(OpenDocument& doc) {
    doc.current = doc.game().root();
}

void go_end(OpenDocument& doc) {
    go_to(doc, doc.game().line_end_via(doc.current, doc.line_node.value_or(doc.current)));
}

void next_sibling(OpenDocument& doc) {
    if (auto n = doc.game().next_sibling(doc.current))
        go_to(doc, *n);
}

void previous_sibling(OpenDocument& doc) {
    if (auto n = doc.game().previous_sibling(doc.current))
        go_to(doc, *n);
}

}  // namespace moriv::app::navigation
