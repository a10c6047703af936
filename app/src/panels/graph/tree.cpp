/*
 * Turns engine analyses into a tree of moves, folds that tree so that equal stones share one node,
 * and answers which nodes lie on a line through a given one. Data runs one way: apply_view sets
 * the levels and tail, build grows the raw tree depth first, merge consumes it, and the queries
 * read the result. Nodes refer to one another by index into the node vector, so the references
 * hold while that vector grows. Merging can leave child chains and links that lead back to an
 * earlier node, so the walks carry their own stopping rules.
 */
#include "panels/graph/tree.h"

#include <algorithm>
#include <limits>

#include "moriv/base/siphash.h"
#include "moriv/review/findings.h"

namespace moriv::app::panels::graph {

// A pass keeps x and y at zero, so two passes compare equal and hash alike.
PathMove path_move(const game::Vertex& v) {
    if (const auto p = v.point())
        return PathMove{1, p->x, p->y};
    return PathMove{};
}

game::Vertex vertex_of(const PathMove& m) {
    if (m.play == 1)
        return game::Vertex::at(game::Point{m.x, m.y});
    return game::Vertex::pass();
}

std::size_t MovePathHash::operator()(const MovePath& path) const {
    SipHasher13 h(0, 0);
    // The length goes in first, then three bytes a move; the fixed key gives equal paths the same
    // hash in every run.
    h.write_u64(path.size());
    for (const PathMove& m : path) {
        h.write_u8(m.play);
        h.write_u8(m.x);
        h.write_u8(m.y);
    }
    return static_cast<std::size_t>(h.finish());
}

void apply_view(GraphParams& params, const areas::ForceView& view) {
    params.levels.clear();
    const unsigned widths[3] = {std::min<unsigned>(view.first, MAX_FIRST),
                                std::min<unsigned>(view.second, MAX_LATER),
                                std::min<unsigned>(view.third, MAX_LATER)};
    for (const unsigned w : widths) {
        if (w == 0)
            break;
        params.levels.push_back(GraphLevel{w, static_cast<double>(view.loss)});
    }
    const std::size_t line =
        std::clamp<std::size_t>(view.line, static_cast<std::size_t>(LINE_LENGTH_LIMITS.lowest),
                                static_cast<std::size_t>(LINE_LENGTH_LIMITS.highest));
    params.tail = line > params.levels.size() ? line - params.levels.size() : 0;
}

namespace tree {

namespace {

// A candidate waiting to be added below its parent, with what its expansion needs.
struct Pending {
    // An index, not a pointer: the node vector may reallocate before this candidate comes off the
    // stack.
    std::size_t parent = 0;
    game::Color mover = game::Color::Black;
    review::ClassifiedCandidate candidate;
    float visit_share = 0.0F;
};

std::uint8_t colour_byte(game::Color c) {
    return static_cast<std::uint8_t>(c);
}

// Only the first child pushed is recorded, so the order of pushing decides which line continuation
// follows. The parent must already be in the tree.
void push_child(GraphTree& tree, std::size_t parent, GraphNode node) {
    const std::size_t index = tree.nodes.size();
    tree.nodes.push_back(std::move(node));
    if (!tree.nodes[parent].first_child)
        tree.nodes[parent].first_child = index;
}

}  // namespace

GraphTree build(const GraphParams& params, const Resolver& resolve) {
    GraphTree tree;
    const std::size_t levels = params.levels.size();
    tree.depth = levels + params.tail;
    GraphNode root;
    root.kind = GraphNodeKind::Root;
    root.mover = params.root_mover;
    root.move = params.root_move;
    tree.nodes.push_back(std::move(root));

    // Expands node n: either queues its candidates (in reverse, so they come off the stack in
    // order, each with its whole subtree before the next) or follows the expected line.
    std::vector<Pending> stack;
    const auto expand = [&](std::size_t n, game::Color colour, const review::NodeAnalysis* analysis,
                            const std::vector<review::CandidateMove>& expected) {
        const std::size_t d = tree.nodes[n].path.size();
        // An incomplete analysis marks the tree as waiting but is still branched on below; a null
        // one falls through to the expected line.
        if (d < levels && (analysis == nullptr || !analysis->complete))
            tree.waiting = true;
        if (d < levels && analysis != nullptr) {
            const GraphLevel& level = params.levels[d];
            std::vector<review::ClassifiedCandidate> all =
                review::classified_candidates(*analysis, colour, params.classes);
            // The sum covers all candidates, before width and threshold cut any: visits of 60, 30
            // and 10 at width 2 give shares of 0.6 and 0.3. It must be taken before the loop below
            // moves candidates out.
            double sum = 0.0;
            for (const auto& c : all)
                sum += c.visits;
            std::vector<review::ClassifiedCandidate> taken;
            for (auto& c : all) {
                if (taken.size() >= level.width)
                    break;
                // The first candidate is taken whatever its loss, so a node with candidates and a
                // width above 0 always branches. With a threshold of −2.0, a later one losing 1.5
                // stays and one losing 2.5 is left out.
                if (taken.empty() || c.loss <= -level.threshold)
                    taken.push_back(std::move(c));
            }
            if (!taken.empty()) {
                for (auto it = taken.rbegin(); it != taken.rend(); ++it) {
                    const float share = sum > 0.0 ? static_cast<float>(it->visits / sum) : 0.0F;
                    stack.push_back(Pending{n, colour, std::move(*it), share});
                }
                return;
            }
        }
        std::size_t prev = n;
        game::Color mover = colour;
        for (std::size_t i = 0; i < expected.size() && i < params.tail; ++i) {
            GraphNode stone;
            stone.parent = prev;
            stone.path = tree.nodes[prev].path;
            stone.path.push_back(path_move(expected[i]));
            stone.kind = GraphNodeKind::LineStone;
            stone.mover = colour_byte(mover);
            stone.move = path_move(expected[i]);
            // The index is read before the push, which appends the stone exactly there; the next
            // stone then hangs below it.
            const std::size_t index = tree.nodes.size();
            push_child(tree, prev, std::move(stone));
            prev = index;
            mover = game::opponent(mover);
        }
    };

    // The root has no expected line, so without candidates the tree stays a single node.
    expand(0, params.to_move, params.root_analysis, {});
    while (!stack.empty()) {
        // The entry is moved out before the pop because expand pushes onto this same stack.
        Pending p = std::move(stack.back());
        stack.pop_back();
        GraphNode node;
        node.parent = p.parent;
        node.path = tree.nodes[p.parent].path;
        node.path.push_back(path_move(p.candidate.mv));
        const review::NodeAnalysis* analysis = nullptr;
        // Only nodes that may still branch need an analysis. With two levels, a node one move deep
        // is resolved, while one two moves deep goes straight to its tail.
        if (node.path.size() < levels) {
            analysis = resolve ? resolve(node.path) : nullptr;
            if (analysis == nullptr)
                tree.requests.push_back(node.path);
        }
        node.kind = GraphNodeKind::Candidate;
        node.engine_first = p.candidate.order == 0;
        node.visit_share = p.visit_share;
        node.class_index = static_cast<std::size_t>(p.candidate.class_index);
        node.loss = p.candidate.loss;
        node.mover = colour_byte(p.mover);
        node.move = path_move(p.candidate.mv);
        const std::size_t index = tree.nodes.size();
        push_child(tree, p.parent, std::move(node));
        std::vector<review::CandidateMove> expected;
        // The first move of the line is skipped because this node already stands for it; the rest
        // starts with the opponent.
        if (p.candidate.pv.size() > 1)
            expected.assign(p.candidate.pv.begin() + 1, p.candidate.pv.end());
        expand(index, game::opponent(p.mover), analysis, expected);
    }
    return tree;
}

GraphTree merge(GraphTree built) {
    GraphTree out;
    out.requests = std::move(built.requests);
    out.depth = built.depth;
    out.waiting = built.waiting;
    const std::size_t n = built.nodes.size();
    std::vector<std::size_t> order(n);
    for (std::size_t i = 0; i < n; ++i)
        order[i] = i;
    // Shallow nodes go first, so a parent has its new index before its children look it up, and a
    // shared stone keeps its shortest path. The stable sort keeps build order within a depth.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return built.nodes[a].path.size() < built.nodes[b].path.size();
    });
    std::unordered_map<std::uint32_t, std::size_t> stones;
    std::vector<std::size_t> table(n, 0);
    for (const std::size_t old : order) {
        GraphNode& node = built.nodes[old];
        std::optional<std::size_t> parent;
        if (node.parent)
            parent = table[*node.parent];
        // Colour, x and y each get their own byte: mover 1 at x 3, y 15 gives 65536 + 768 + 15 =
        // 66319.
        const std::uint32_t key = (static_cast<std::uint32_t>(node.mover) << 16) |
                                  (static_cast<std::uint32_t>(node.move.x) << 8) | node.move.y;
        std::size_t merged = 0;
        // Passes and a root without a stone are not looked up, so each keeps its own node.
        const auto found = node.is_stone() ? stones.find(key) : stones.end();
        if (found != stones.end()) {
            merged = found->second;
            GraphNode& g = out.nodes[merged];
            // A candidate's figures replace those of a line stone, not the reverse; between two
            // candidates the first one met stays.
            if (g.kind == GraphNodeKind::LineStone && node.kind == GraphNodeKind::Candidate) {
                g.kind = node.kind;
                g.engine_first = node.engine_first;
                g.visit_share = node.visit_share;
                g.class_index = node.class_index;
                g.loss = node.loss;
            }
            // The extra route becomes a link unless it would join the node to itself, repeat its
            // parent edge or duplicate a link.
            if (parent && *parent != merged && g.parent != parent) {
                const std::pair<std::size_t, std::size_t> link{*parent, merged};
                if (std::find(out.links.begin(), out.links.end(), link) == out.links.end())
                    out.links.push_back(link);
            }
        } else {
            merged = out.nodes.size();
            GraphNode copy = node;
            copy.parent = parent;
            out.nodes.push_back(std::move(copy));
            if (node.is_stone())
                stones.emplace(key, merged);
        }
        table[old] = merged;
        // Every old path, including those of absorbed nodes, leads to the merged node. The path is
        // moved out last, after the copy above has taken its own.
        out.path_index.insert_or_assign(std::move(node.path), merged);
    }
    // Children are deeper than their parents, so their new indices are known only once the loop
    // above has finished.
    for (GraphNode& node : out.nodes) {
        if (node.first_child)
            node.first_child = table[*node.first_child];
    }
    return out;
}

// On a merged tree this follows the node's own path prefix by prefix, giving one entry more than
// the path has moves. If the index is empty or lacks a prefix, it climbs the parents instead, with
// the node count as a bound.
std::vector<std::size_t> ancestors(const GraphTree& tree, std::size_t node) {
    const MovePath& path = tree.nodes[node].path;
    if (!tree.path_index.empty()) {
        std::vector<std::size_t> out;
        MovePath prefix;
        bool all = true;
        for (std::size_t i = 0; i <= path.size(); ++i) {
            const auto it = tree.path_index.find(prefix);
            if (it == tree.path_index.end()) {
                all = false;
                break;
            }
            out.push_back(it->second);
            if (i < path.size())
                prefix.push_back(path[i]);
        }
        if (all)
            return out;
    }
    std::vector<std::size_t> out{node};
    std::size_t at = node;
    while (tree.nodes[at].parent && out.size() <= tree.nodes.size()) {
        at = *tree.nodes[at].parent;
        out.push_back(at);
    }
    std::reverse(out.begin(), out.end());
    return out;
}

std::vector<std::size_t> continuation(const GraphTree& tree, std::size_t node, std::size_t f) {
    std::vector<std::size_t> out{node};
    const std::size_t most = f < tree.depth ? tree.depth - f : 0;
    std::size_t at = node;
    for (std::size_t i = 0; i < most; ++i) {
        const auto next = tree.nodes[at].first_child;
        // Merged routes a-b-c and c-b-a can make b and c each other's first child; stopping at a
        // repeated node ends that loop.
        if (!next || std::find(out.begin(), out.end(), *next) != out.end())
            break;
        out.push_back(*next);
        at = *next;
    }
    return out;
}

std::vector<std::size_t> line_of(const GraphTree& tree, std::size_t node) {
    std::vector<std::size_t> out = ancestors(tree, node);
    const std::vector<std::size_t> rest = continuation(tree, node, tree.nodes[node].path.size());
    // The rest begins with the node itself, which already closes the ancestors, so its first entry
    // is dropped.
    out.insert(out.end(), rest.begin() + 1, rest.end());
    return out;
}

std::vector<std::size_t> line_through_link(const GraphTree& tree,
                                           std::size_t upper,
                                           std::size_t lower) {
    std::vector<std::size_t> out = ancestors(tree, upper);
    // The root and the upper node's path together count as many entries as the lower node's depth
    // by this route. An upper node one move deep gives 2, leaving two more nodes when the tree's
    // depth is 4.
    const std::vector<std::size_t> rest = continuation(tree, lower, out.size());
    for (const std::size_t n : rest) {
        if (std::find(out.begin(), out.end(), n) != out.end())
            break;
        out.push_back(n);
    }
    return out;
}

// Works in one pass because a parent's index is below its child's. If nodes 1 and 2 hang from the
// root and both lead to node 3, the counts are 1, 1, 1 and 2.
std::vector<std::uint32_t> line_counts(const GraphTree& tree) {
    const std::size_t n = tree.nodes.size();
    std::vector<std::uint32_t> counts(n, 1);
    std::vector<std::vector<std::size_t>> incoming(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (const auto p = tree.nodes[i].parent; p && *p < i)
            incoming[i].push_back(*p);
    }
    for (const auto& [u, l] : tree.links) {
        // Links to a lower index are left out: their source has no final count yet, and they could
        // close a loop.
        if (u < l && l < n)
            incoming[l].push_back(u);
    }
    for (std::size_t i = 1; i < n; ++i) {
        if (incoming[i].empty())
            continue;
        std::uint64_t sum = 0;
        for (const std::size_t s : incoming[i])
            sum += counts[s];
        counts[i] = static_cast<std::uint32_t>(
            std::min<std::uint64_t>(sum, std::numeric_limits<std::uint32_t>::max()));
    }
    return counts;
}

// A breadth-first climb over parents and links, so the first visit gives the fewest steps. Nodes
// already numbered are not entered again, which ends loops; an index out of range gives an
// all-empty result.
std::vector<std::optional<std::uint32_t>> steps_up(const GraphTree& tree, std::size_t node) {
    const std::size_t n = tree.nodes.size();
    std::vector<std::vector<std::size_t>> sources(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (const auto p = tree.nodes[i].parent)
            sources[i].push_back(*p);
    }
    for (const auto& [u, l] : tree.links) {
        if (l < n)
            sources[l].push_back(u);
    }
    std::vector<std::optional<std::uint32_t>> out(n);
    if (node >= n)
        return out;
    out[node] = 0;
    std::vector<std::size_t> frontier{node};
    for (std::uint32_t s = 1; s <= tree.depth && !frontier.empty(); ++s) {
        std::vector<std::size_t> next;
        for (const std::size_t at : frontier) {
            for (const std::size_t src : sources[at]) {
                if (!out[src]) {
                    out[src] = s;
                    next.push_back(src);
                }
            }
        }
        frontier = std::move(next);
    }
    return out;
}

MovePath moves_of(const GraphTree& tree, const std::vector<std::size_t>& list) {
    MovePath out;
    // Starts at 1 because the list must begin with the root, whose move, if it has one, was played
    // before the path starts.
    for (std::size_t i = 1; i < list.size(); ++i) {
        const GraphNode& node = tree.nodes[list[i]];
        if (node.mover != NO_MOVER)
            out.push_back(node.move);
    }
    return out;
}

}  // namespace tree
}  // namespace moriv::app::panels::graph
