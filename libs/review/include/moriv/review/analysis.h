#pragma once
// One position's engine analysis (NodeAnalysis) and its candidate moves, with their ranking.
//
// Thread contract: plain values; no shared state.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "moriv/engine/response.h"
#include "moriv/game/point.h"

namespace moriv::review {

// A move without its colour: a pass or a point. Two passes are equal whatever else.
using CandidateMove = game::Vertex;

// Pass before every point; points by x, then by y.
bool move_less(const CandidateMove& a, const CandidateMove& b);

struct MoveOrder {
    bool operator()(const CandidateMove& a, const CandidateMove& b) const {
        return move_less(a, b);
    }
};

// Lexicographic in move order; a list sorts before its own extensions.
bool moves_less(const std::vector<CandidateMove>& a, const std::vector<CandidateMove>& b);

struct MovesOrder {
    bool operator()(const std::vector<CandidateMove>& a,
                    const std::vector<CandidateMove>& b) const {
        return moves_less(a, b);
    }
};

// The values of an analysed position as the engine reports them (win rates and score leads
// from Black's side).
using RootInfo = engine::RootInfo;

// The order of a candidate the engine gave no place.
inline constexpr std::uint32_t UNRANKED = 999;

// One candidate move of an analysed position; values from Black's side.
struct Candidate {
    std::optional<double> prior;
    std::vector<CandidateMove> pv;
    double winrate = 0.0;
    double score_lead = 0.0;
    std::uint32_t visits = 0;
    std::uint32_t order = UNRANKED;
    CandidateMove mv;

    bool operator==(const Candidate&) const = default;
};

using CandidateMap = std::map<CandidateMove, Candidate, MoveOrder>;

// Where an analysis came from.
namespace source {
inline constexpr std::uint8_t STORED = 0;      // our own stored payload
inline constexpr std::uint8_t KT = 1;          // KaTrain's properties
inline constexpr std::uint8_t LZ = 2;          // Leela Zero / Lizzie properties
inline constexpr std::uint8_t SBKV = 3;        // Sabaki's properties
inline constexpr std::uint8_t ENGINE = 4;      // the running engine
inline constexpr std::uint8_t CONTRIBUTE = 5;  // games of the training contribution
inline constexpr std::uint8_t NONE = 255;      // nothing yet
}  // namespace source

// One position's analysis. Empty: no root values, planes or candidates, nothing requested,
// not complete, source NONE.
struct NodeAnalysis {
    std::optional<RootInfo> root;
    std::optional<std::vector<float>> ownership;  // width x height, index y * width + x
    std::optional<std::vector<float>> policy;     // width x height + 1 (the last is the pass)
    CandidateMap candidates;
    std::uint32_t visits_requested = 0;
    bool complete = false;
    std::uint8_t source = source::NONE;

    bool operator==(const NodeAnalysis&) const = default;
};

// An explored line: the moves played from a node, and the analysis of the position reached.
using ExploredLine = std::pair<std::vector<CandidateMove>, NodeAnalysis>;

// The longest explored line that is stored, and the most lines one node stores.
inline constexpr std::size_t MAX_LINE_MOVES = 32;
inline constexpr std::size_t MAX_NODE_LINES = 1024;

// All candidates, ranked: smaller order first, then more visits, then move order. Unranked
// candidates (order 999) come after every ranked one. The pointers borrow from `analysis`.
std::vector<const Candidate*> ranked_candidates(const NodeAnalysis& analysis);
// Whether `a` comes before `b` in that ranking.
bool ranks_before(const Candidate& a, const Candidate& b);

// The first ranked candidate, or nullptr when there are none.
const Candidate* best_candidate(const NodeAnalysis& analysis);

// The candidate for that move, or nullptr.
const Candidate* candidate_for_move(const NodeAnalysis& analysis, const CandidateMove& mv);

// (move, win rate, score lead) of the ranked candidates; empty without an analysis.
using CandidateTriple = std::tuple<CandidateMove, double, double>;
std::vector<CandidateTriple> candidate_triples(const NodeAnalysis* analysis);

}  // namespace moriv::review
