#include "record_walks.h"

#include <algorithm>

#include "moriv/game/node_properties.h"
#include "moriv/review/review.h"

#include "open_document.h"
#include "panels/record_panels.h"
#include "panels/summary/walk.h"

namespace moriv::app::record_walks {
namespace {

// The walks that read only the tree: branches, forks and comments either way.
void walk_tree(Walks& out, const OpenDocument& doc) {
    const game::Game& g = doc.game();
    const game::NodeKey at = doc.current;
    std::optional<game::NodeKey> next =
        doc.line_node ? g.step_toward(at, *doc.line_node) : std::nullopt;
    if (!next)
        next = g.first_child(at);
    out.has_next_move = next.has_value();
    out.has_next_fork = false;
    for (auto n = next; n; n = g.first_child(*n)) {
        if (g.entry(*n).children().size() > 1) {
            out.has_next_fork = true;
            break;
        }
    }
    // One walk up from the board's node answers what lies before it: a variation beside it or
    // an ancestor (where the branch steps go), a fork or a comment above it. Each step reads
    // the parent's children once: a long line without any was walked once for each question.
    // Each node is looked up once, and a node holding its move alone has no comment to look for:
    // a long line is walked to its root when nothing lies above the node.
    out.has_previous_branch = false;
    out.has_next_branch = false;
    out.has_previous_fork = false;
    out.has_previous_comment = false;
    game::NodeKey below = at;
    for (std::optional<game::NodeKey> parent = g.parent(at);
         parent && !(out.has_previous_branch && out.has_next_branch && out.has_previous_fork &&
                     out.has_previous_comment);) {
        const game::Node& above = g.entry(*parent);
        const auto children = above.children();
        out.has_previous_branch = out.has_previous_branch || children.front() != below;
        out.has_next_branch = out.has_next_branch || children.back() != below;
        out.has_previous_fork = out.has_previous_fork || children.size() > 1;
        const bool move_alone = above.move() && above.properties().size() == 1;
        out.has_previous_comment =
            out.has_previous_comment || (!move_alone && game::comment_of(above).has_value());
        below = *parent;
        parent = above.parent();
    }
    out.has_next_comment = false;
    for (auto n = g.first_child(at); n; n = g.first_child(*n)) {
        if (game::comment_of(g.entry(*n))) {
            out.has_next_comment = true;
            break;
        }
    }
    out.off_main_line = !g.is_main_line(at);
}

}  // namespace

Walks walk(const OpenDocument& doc, const review::FindingsFilter& filter) {
    Walks out;
    walk_tree(out, doc);
    const review::Review& rv = doc.review();
    out.has_next_finding = review::next_finding(rv, doc.current, filter).has_value();
    out.has_previous_finding = review::previous_finding(rv, doc.current, filter).has_value();
    out.has_findings = !review::findings(rv, filter).empty();
    return out;
}

const Walks& Memo::walks(const OpenDocument& doc, const review::FindingsFilter& filter) {
    const review::Review& rv = doc.review();
    const Key key{panels::rows_revision(doc),
                  doc.review_generation,
                  doc.current,
                  doc.line_node,
                  rv.focus,
                  filter,
                  rv.config.classes,
                  rv.config.findings};
    if (key_ == key)
        return walks_;
    key_ = key;
    ++walk_count_;
    walk_tree(walks_, doc);

    const game::Game& g = doc.game();
    const game::NodeKey line_end = g.line_end(rv.focus);
    if (!found_ || found_->revision != key.revision || found_->generation != key.generation ||
        found_->line_end != line_end || found_->filter != filter ||
        found_->classes != key.classes || found_->settings != key.settings) {
        ++findings_count_;
        Found next{key.revision, key.generation, line_end, filter, key.classes, key.settings, {},
                   {},           false};
        // From the pass over the line that the chart, the summary and the Moves table share.
        next.line = panels::line_pass(doc, line_end)->line;
        const auto found = panels::line_findings(doc, line_end, filter);
        next.any = !found->empty();
        std::vector<game::NodeKey> nodes;
        nodes.reserve(found->size());
        for (const review::Finding& f : *found)
            nodes.push_back(f.node);
        next.marked = panels::summary::places_on(*next.line, nodes);
        std::sort(next.marked.begin(), next.marked.end());
        found_ = std::move(next);
    }
    // The board's node has a place on the focus line, or no finding lies either way of it.
    const std::vector<game::NodeKey>& line = *found_->line;
    const auto on = std::find(line.begin(), line.end(), doc.current);
    walks_.has_findings = found_->any;
    walks_.has_next_finding = false;
    walks_.has_previous_finding = false;
    if (on != line.end() && !found_->marked.empty()) {
        const auto p = static_cast<std::size_t>(on - line.begin());
        walks_.has_next_finding = found_->marked.back() > p;
        walks_.has_previous_finding = found_->marked.front() < p;
    }
    return walks_;
}

}  // namespace moriv::app::record_walks
