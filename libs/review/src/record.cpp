/*
 * Moves analysis data between a game record's node properties and the in-memory stores. Loading
 * visits each node of the game, tries the property families in a fixed order and collects
 * analyses, explored lines and per-node warnings. Saving goes the other way: it copies the game
 * into a fresh tree and writes, keeps or removes the analysis properties node by node, then sets
 * the root's own properties. The only state shared between calls is a counter of load runs.
 */
#include "moriv/review/sgf/record.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

#include "moriv/base/text.h"
#include "moriv/base/version.h"
#include "moriv/review/sgf/import.h"
#include "moriv/review/sgf/payload.h"

namespace moriv::review::sgf {

namespace {

namespace msgf = ::moriv::sgf;

std::atomic<std::uint64_t> load_runs{0};

std::string two_decimals(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

// True for an analysis that came from one of the families other than MVA. write_tree leaves the
// properties of such a node as they were copied, so imported data is not rewritten as MVA.
bool imported(const NodeAnalysis& a) {
    return a.source == source::KT || a.source == source::LZ || a.source == source::SBKV;
}

}  // namespace

// Has three outcomes: an error when a family is present but cannot be read, an empty optional when
// no family has anything, or the analysis. The first family that yields a result wins, and an
// error ends the search at once, so a damaged entry is never masked by a later family. Only MVA
// can supply explored lines.
Result<std::optional<NodeRead>, AnalysisReadError> read_node_analysis(
    const msgf::PropertyList& node,
    const msgf::PropertyList& root,
    std::uint8_t width,
    std::uint8_t height) {
    using Out = std::optional<NodeRead>;
    if (const auto value = msgf::node_first(node, "MVA")) {
        auto c = payload::decode_container(*value, width, height);
        if (!c)
            return fail(c.error());
        return Out(NodeRead{std::move(c->analysis), std::move(c->lines)});
    }
    if (msgf::node_has(node, "MVA")) {
        // An MVA without a value is damaged too; the other families are not consulted.
        return fail(AnalysisReadError::message("MVA: ends early"));
    }
    // The version is a property of the root, so it is looked up there even when another node is
    // being read.
    const auto version = msgf::node_first(root, "KTV");
    auto kt = katrain::read(node, width, height, version);
    if (!kt)
        return fail(kt.error());
    if (*kt)
        return Out(NodeRead{std::move(**kt), {}});
    auto lz = lz::read(node, width, height);
    if (!lz)
        return fail(lz.error());
    if (*lz)
        return Out(NodeRead{std::move(**lz), {}});
    auto sb = sbkv::read(node);
    if (!sb)
        return fail(sb.error());
    if (*sb)
        return Out(NodeRead{std::move(**sb), {}});
    return Out{};
}

// Walks with its own stack, so a very long record, which nests one level per move, cannot exhaust
// the call stack. The stored pointers stay valid because only properties are removed, never
// children.
void strip_analysis(msgf::SgfNode& tree) {
    std::vector<msgf::SgfNode*> stack = {&tree};
    while (!stack.empty()) {
        msgf::SgfNode* n = stack.back();
        stack.pop_back();
        for (const auto id : ANALYSIS_PROPERTIES) {
            // Repeats until nothing is taken, so a property that occurs more than once in a node
            // goes completely.
            while (msgf::node_take(*n, id)) {
            }
        }
        for (auto& child : n->children)
            stack.push_back(&child);
    }
}

std::uint64_t load_analyses_runs() {
    return load_runs.load(std::memory_order_relaxed);
}

LoadedAnalyses load_analyses(const game::Game& game) {
    load_runs.fetch_add(1, std::memory_order_relaxed);
    LoadedAnalyses out;
    const auto& root = game.entry(game.root()).properties();
    out.models = mva::read_models(root);
    for (const game::NodeKey key : game.all_nodes()) {
        auto r =
            read_node_analysis(game.entry(key).properties(), root, game.width(), game.height());
        // A node that fails is recorded and skipped, and the rest of the game still loads.
        if (!r) {
            out.warnings.emplace_back(key, display(r.error()));
            out.unreadable.insert(key);
            continue;
        }
        if (!*r)
            continue;
        out.analyses[key] = std::move((*r)->analysis);
        for (auto& [moves, analysis] : (*r)->lines) {
            (void)store_loaded(out.lines, key, std::move(moves), std::move(analysis));
        }
    }
    // Made here, on the loader's thread: the first walk along a long record then reads the
    // facts, not the analyses spread over the heap.
    out.analyses.index(game);
    return out;
}

namespace mva {

std::string application_value() {
    return std::string(APP_WORD) + ":" + std::string(APP_VERSION);
}

void write_node(msgf::PropertyList& node,
                const NodeAnalysis& analysis,
                std::span<const ExploredLine> lines,
                std::uint8_t width,
                std::uint8_t height,
                bool full) {
    msgf::node_set(
        node, "MVA",
        msgf::ValueList{payload::encode_container(analysis, lines, width, height, full)});
}

// Returns a vector holding one element, the root, with the other nodes nested under it. The game
// itself is not changed.
std::vector<msgf::SgfNode> write_tree(const game::Game& game,
                                      const Analyses& analyses,
                                      const LineStore& lines,
                                      const std::set<std::string>& models_used,
                                      bool full,
                                      const std::set<game::NodeKey>& keep_stored) {
    std::vector<msgf::SgfNode> out(1);
    bool wrote = false;
    // Top-down with a work list: a node's children are all placed (the array reserved first,
    // so no slot moves) before any of them is visited.
    std::vector<std::pair<game::NodeKey, msgf::SgfNode*>> stack = {{game.root(), &out[0]}};
    while (!stack.empty()) {
        const auto [key, target] = stack.back();
        stack.pop_back();
        const game::Node& node = game.entry(key);
        target->properties = node.properties();
        msgf::PropertyList& props = target->properties;
        const NodeAnalysis* a = analysis_of(analyses, key);
        // A stored property is kept only while there is nothing newer: an analysis with a real
        // source takes the normal path even if the key is listed.
        const bool keep =
            keep_stored.count(key) != 0 && (a == nullptr || a->source == source::NONE);
        if (keep) {
            // Its stored analysis could not be read: saving must not destroy it.
        } else if (a == nullptr) {
            msgf::node_take(props, "MVA");
            msgf::node_take(props, "SBKV");
            msgf::node_take(props, "SBKS");
        } else if (!imported(*a)) {
            auto node_line_list = node_lines(lines, key);
            // Sorting by moves makes the output independent of the order in which the store hands
            // out its lines.
            std::stable_sort(node_line_list.begin(), node_line_list.end(),
                             [](const ExploredLine& x, const ExploredLine& y) {
                                 return moves_less(x.first, y.first);
                             });
            write_node(props, *a, node_line_list, game.width(), game.height(), full);
            wrote = true;
            if (a->root) {
                // The win rate is scaled to a percentage: 0.534 is written as 53.40.
                msgf::node_set(props, "SBKV",
                               msgf::ValueList{two_decimals(a->root->winrate * 100.0)});
                msgf::node_set(props, "SBKS", msgf::ValueList{two_decimals(a->root->score_lead)});
            } else {
                msgf::node_take(props, "SBKV");
                msgf::node_take(props, "SBKS");
            }
        }
        const auto children = node.children();
        target->children.reserve(children.size());
        for (std::size_t i = 0; i < children.size(); ++i)
            target->children.emplace_back();
        // Pushed last to first, so the first child is popped, and its whole subtree written,
        // before its siblings.
        for (std::size_t i = children.size(); i-- > 0;) {
            stack.emplace_back(children[i], &target->children[i]);
        }
    }
    // Set after the walk, because visiting the root overwrites its properties with the game's.
    msgf::PropertyList& root = out[0].properties;
    msgf::node_set(root, "AP", msgf::ValueList{application_value()});
    msgf::node_set(root, "CA", msgf::ValueList{"UTF-8"});
    if (wrote && !models_used.empty()) {
        msgf::node_set(root, "MVN", msgf::ValueList(models_used.begin(), models_used.end()));
    } else {
        msgf::node_take(root, "MVN");
    }
    return out;
}

std::set<std::string> read_models(const msgf::PropertyList& root) {
    std::set<std::string> out;
    if (const msgf::ValueList* values = msgf::node_values(root, "MVN")) {
        for (const auto v : *values) {
            const auto t = moriv::text::trim(v);
            if (!t.empty())
                out.emplace(t);
        }
    }
    return out;
}

}  // namespace mva

}  // namespace moriv::review::sgf
