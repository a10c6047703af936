#include "record_walks.h"

#include <algorithm>

#include "moriv/game/node_properties.h"
#include "moriv/review/review.h"

#include "open_document.h"
#include "panels/record_panels.h"

namespace moriv::app::record_walks {
namespace {

// The node a step forward goes to: toward the line's end the board came from, else the
// first child.
std::optional<game::NodeKey> next_on_line(const OpenDocument& doc) {
    const game::Game& g = doc.game();
    if (doc.line_node) {
        if (auto toward = g.step_toward(doc.current, *doc.line_node))
            return toward;
    }
    return g.first_child(doc.current);
}

// The walks that read only the tree: branches, forks and comments either way.
void walk_tree(Walks& out, const OpenDocument& doc) {
    const game::Game& g = doc.game();
    const game::NodeKey at = doc.current;
    const std::optional<game::NodeKey> next = next_on_line(doc);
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

// The facts of a node's way up: a variation beside a node above it on either side, a fork
// or a comment above it, and whether it lies on the main line.
constexpr std::uint8_t UP_KNOWN = 1;
constexpr std::uint8_t UP_PREVIOUS_BRANCH = 2;
constexpr std::uint8_t UP_NEXT_BRANCH = 4;
constexpr std::uint8_t UP_FORK = 8;
constexpr std::uint8_t UP_COMMENT = 16;
constexpr std::uint8_t UP_MAIN_LINE = 32;
// The facts of a node and its first children down: a comment, a fork.
constexpr std::uint8_t DOWN_COMMENT_KNOWN = 1;
constexpr std::uint8_t DOWN_COMMENT = 2;
constexpr std::uint8_t DOWN_FORK_KNOWN = 4;
constexpr std::uint8_t DOWN_FORK = 8;
// A slot whose node is not on the focus line.
constexpr std::uint32_t NOT_ON_LINE = 0xFFFFFFFF;

}  // namespace

std::uint8_t Memo::up_of(const game::Game& g, game::NodeKey node) {
    std::vector<std::uint8_t>& up = facts_.up;
    chain_.clear();
    above_.clear();
    std::optional<game::NodeKey> at = node;
    std::uint8_t flags = 0;  // the facts of the node above the chain's last
    while (at) {
        if ((up[at->index] & UP_KNOWN) != 0) {
            flags = up[at->index];
            break;
        }
        const game::Node& n = g.entry(*at);
        chain_.push_back(*at);
        above_.push_back(&n);
        at = n.parent();
    }
    // From the top down, each node's parent is the next one up the chain (or where it ended).
    for (std::size_t k = chain_.size(); k-- > 0;) {
        const game::Node* parent = k + 1 < chain_.size() ? above_[k + 1]
                                   : at                  ? &g.entry(*at)
                                                         : nullptr;
        const game::NodeKey here = chain_[k];
        if (parent == nullptr) {
            flags = UP_KNOWN | UP_MAIN_LINE;  // the top of its tree
        } else {
            const auto children = parent->children();
            std::uint8_t f =
                UP_KNOWN | (flags & (UP_PREVIOUS_BRANCH | UP_NEXT_BRANCH | UP_FORK | UP_COMMENT));
            if (children.front() != here)
                f |= UP_PREVIOUS_BRANCH;
            else if ((flags & UP_MAIN_LINE) != 0)
                f |= UP_MAIN_LINE;
            if (children.back() != here)
                f |= UP_NEXT_BRANCH;
            if (children.size() > 1)
                f |= UP_FORK;
            // A node holding its move alone has no comment to look for.
            const bool move_alone = parent->move() && parent->properties().size() == 1;
            if ((flags & UP_COMMENT) == 0 && !move_alone && game::comment_of(*parent).has_value())
                f |= UP_COMMENT;
            flags = f;
        }
        up[here.index] = flags;
    }
    return flags;
}

template <typename Holds>
bool Memo::below(
    const game::Game& g, game::NodeKey node, std::uint8_t known, std::uint8_t bit, Holds holds) {
    std::vector<std::uint8_t>& down = facts_.down;
    chain_.clear();
    bool found = false;
    for (std::optional<game::NodeKey> at = node; at; at = g.first_child(*at)) {
        if ((down[at->index] & known) != 0) {
            found = (down[at->index] & bit) != 0;
            break;
        }
        chain_.push_back(*at);
        if (holds(g.entry(*at))) {
            found = true;
            break;
        }
    }
    // A fact of a node below holds for every node above it on the way.
    for (const game::NodeKey n : chain_)
        down[n.index] = static_cast<std::uint8_t>(down[n.index] | known | (found ? bit : 0));
    return found;
}

void Memo::tree_answers(const OpenDocument& doc) {
    const game::Game& g = doc.game();
    const game::NodeKey at = doc.current;
    const std::optional<game::NodeKey> next = next_on_line(doc);
    walks_.has_next_move = next.has_value();
    walks_.has_next_fork =
        next && below(g, *next, DOWN_FORK_KNOWN, DOWN_FORK,
                      [](const game::Node& n) { return n.children().size() > 1; });
    const std::uint8_t up = up_of(g, at);
    walks_.has_previous_branch = (up & UP_PREVIOUS_BRANCH) != 0;
    walks_.has_next_branch = (up & UP_NEXT_BRANCH) != 0;
    walks_.has_previous_fork = (up & UP_FORK) != 0;
    walks_.has_previous_comment = (up & UP_COMMENT) != 0;
    walks_.off_main_line = (up & UP_MAIN_LINE) == 0;
    const std::optional<game::NodeKey> child = g.first_child(at);
    walks_.has_next_comment =
        child && below(g, *child, DOWN_COMMENT_KNOWN, DOWN_COMMENT,
                       [](const game::Node& n) { return game::comment_of(n).has_value(); });
}

std::optional<std::size_t> Memo::Found::place_of(game::NodeKey node) const {
    if (node.index >= places.size() || places[node.index] == NOT_ON_LINE)
        return std::nullopt;
    const std::size_t at = places[node.index];
    if ((*line)[at] != node)
        return std::nullopt;
    return at;
}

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
    const game::Game& g = doc.game();
    if (!facts_.valid || facts_.revision != key.revision || facts_.slots != g.stored_count()) {
        facts_.valid = true;
        facts_.revision = key.revision;
        facts_.slots = g.stored_count();
        facts_.up.assign(facts_.slots, 0);
        facts_.down.assign(facts_.slots, 0);
    }
    tree_answers(doc);

    const game::NodeKey line_end = g.line_end(rv.focus);
    if (!found_ || found_->revision != key.revision || found_->generation != key.generation ||
        found_->line_end != line_end || found_->filter != filter ||
        found_->classes != key.classes || found_->settings != key.settings) {
        ++findings_count_;
        Found next{key.revision, key.generation, line_end, filter,
                   key.classes,  key.settings,   {},       {},
                   std::nullopt, std::nullopt,   false};
        // From the pass over the line that the chart, the summary and the Moves table share.
        next.line = panels::line_pass(doc, line_end)->line;
        const std::vector<game::NodeKey>& line = *next.line;
        // Each node's place by its slot: a step finds the board's node in one read, where a
        // search of a long line read every node before it.
        next.places.assign(g.stored_count(), NOT_ON_LINE);
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i].index < next.places.size())
                next.places[line[i].index] = static_cast<std::uint32_t>(i);
        }
        const auto found = panels::line_findings(doc, line_end, filter);
        next.any = !found->empty();
        for (const review::Finding& f : *found) {
            if (const auto at = next.place_of(f.node)) {
                next.first_marked = std::min(next.first_marked.value_or(*at), *at);
                next.last_marked = std::max(next.last_marked.value_or(*at), *at);
            }
        }
        found_ = std::move(next);
    }
    // The board's node has a place on the focus line, or no finding lies either way of it.
    const std::optional<std::size_t> on = found_->place_of(doc.current);
    walks_.has_findings = found_->any;
    walks_.has_next_finding = on && found_->last_marked && *found_->last_marked > *on;
    walks_.has_previous_finding = on && found_->first_marked && *found_->first_marked < *on;
    return walks_;
}

}  // namespace moriv::app::record_walks
