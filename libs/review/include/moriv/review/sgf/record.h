#pragma once
// Analysis inside SGF records: writing our properties (MVA, SBKV, SBKS on analysed nodes;
// MVN, AP and CA on the root), reading whichever analysis family a node carries (MVA, then
// KT with the root's KTV, then LZ or LZOP, then SBKV with SBKS), and stripping them all.
//
// Thread contract: stateless free functions; a Game is only read.
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "moriv/base/result.h"
#include "moriv/game/game.h"
#include "moriv/review/analyses.h"
#include "moriv/review/line_store.h"
#include "moriv/review/sgf/read_error.h"
#include "moriv/sgf/node.h"

namespace moriv::review::sgf {

// The eight analysis properties, in this order.
inline constexpr std::string_view ANALYSIS_PROPERTIES[] = {"MVA", "MVN",  "KT",   "KTV",
                                                           "LZ",  "LZOP", "SBKV", "SBKS"};

struct NodeRead {
    NodeAnalysis analysis;
    std::vector<ExploredLine> lines;  // only MVA carries them
};

// Nothing when the node carries no analysis property. The first family present decides,
// even when it fails.
Result<std::optional<NodeRead>, AnalysisReadError> read_node_analysis(
    const ::moriv::sgf::PropertyList& node,
    const ::moriv::sgf::PropertyList& root,
    std::uint8_t width,
    std::uint8_t height);

// Removes the eight analysis properties from every node of the tree.
void strip_analysis(::moriv::sgf::SgfNode& tree);

// What a record's stored analysis gave when it was opened.
struct LoadedAnalyses {
    Analyses analyses;
    LineStore lines;
    std::set<std::string> models;
    // One warning per node whose stored analysis could not be read; such nodes keep their
    // stored properties on save (see write_tree).
    std::vector<std::pair<game::NodeKey, std::string>> warnings;
    std::set<game::NodeKey> unreadable;
};

// Reads the stored analysis of every attached node of the game. Never fails: a node that
// cannot be read gets a warning and no analysis.
LoadedAnalyses load_analyses(const game::Game& game);

// How many times `load_analyses` has run in this process. Decoding a long analysed record
// costs milliseconds, so a record is decoded once on its way in and the result handed on;
// tests and benchmarks check that through this count.
std::uint64_t load_analyses_runs();

// Our own properties (the program's MVA family).
namespace mva {

// "moriv:" and the program's version.
std::string application_value();

// Sets the node's MVA to the container of its analysis and explored lines.
void write_node(::moriv::sgf::PropertyList& node,
                const NodeAnalysis& analysis,
                std::span<const ExploredLine> lines,
                std::uint8_t width,
                std::uint8_t height,
                bool full);

// The game as one SGF tree carrying the analysis. Nodes listed in `keep_stored` (their stored
// analysis could not be read) keep their MVA, SBKV and SBKS as they are unless they got an
// analysis of their own since.
std::vector<::moriv::sgf::SgfNode> write_tree(const game::Game& game,
                                              const Analyses& analyses,
                                              const LineStore& lines,
                                              const std::set<std::string>& models_used,
                                              bool full,
                                              const std::set<game::NodeKey>& keep_stored = {});

// The root's MVN values, trimmed, blanks dropped, in ascending order.
std::set<std::string> read_models(const ::moriv::sgf::PropertyList& root);

}  // namespace mva

}  // namespace moriv::review::sgf
