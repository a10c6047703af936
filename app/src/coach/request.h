#pragma once
// The coach's question: everything known about one node's position (the game, the engine's
// analysis of the node, of its parent and of the lines explored from it) as one compact JSON
// document with 19 keys in a fixed order; and the readers of the two answer documents.
//
// The request carries positions as text rows and points as vertex texts only: no node key,
// index, file name or player name of the application is part of it. After it is built it
// owns all its data, so the task that sends it needs nothing else.
//
// Thread contract: `build_request` and `reading_progress` read the Review on the UI thread;
// the rest are pure functions, safe on any thread.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "moriv/base/result.h"
#include "moriv/game/game.h"
#include "moriv/review/analysis.h"

#include "events/coach_reply.h"

namespace moriv::review {
struct Review;
}

namespace moriv::app::coach {

// A coloured move: ["B", "D4"] or ["W", "pass"].
struct CoachMove {
    std::string colour;
    std::string move;
    bool operator==(const CoachMove&) const = default;
};

struct CoachCaptures {
    std::uint32_t black = 0;
    std::uint32_t white = 0;
    bool operator==(const CoachCaptures&) const = default;
};

// Real values that are not finite are written as null; a missing prior is NaN too.
struct CoachCandidate {
    std::string move;
    std::uint32_t visits = 0;
    double winrate = 0.0;
    double score_lead = 0.0;
    double prior = 0.0;
    std::uint32_t order = 0;
    std::vector<std::string> pv;
};

struct CoachAnalysis {
    std::uint32_t visits = 0;
    double winrate = 0.0;
    double score_lead = 0.0;
    std::optional<double> score_stdev;
    std::vector<CoachCandidate> candidates;
    std::optional<std::vector<float>> ownership;
    std::optional<std::vector<float>> policy;
    bool complete = false;
};

struct CoachExploration {
    std::vector<std::string> line;  // move texts from the node's position, no colours
    CoachAnalysis analysis;
};

// The request body's values, in the document's key order.
struct CoachRequest {
    std::string language;
    std::uint8_t width = 19;
    std::uint8_t height = 19;
    double komi = 0.0;
    std::string rules;
    std::uint32_t handicap = 0;
    std::optional<std::string> black_rank;
    std::optional<std::string> white_rank;
    std::uint32_t move_number = 0;
    std::vector<CoachMove> moves;
    std::string to_play;
    std::vector<std::string> board;
    std::optional<std::vector<std::string>> before;
    CoachCaptures captures;
    std::optional<CoachCaptures> before_captures;
    std::optional<std::string> ko;
    std::optional<CoachMove> last_move;
    std::optional<CoachMove> previous_move;
    std::optional<CoachAnalysis> current;
    std::optional<CoachAnalysis> parent;
    std::vector<CoachExploration> explorations;
};

// The lines the coach reads below a node (its candidate tree's lines of one and two moves:
// at most 5 candidates, 3 replies to each, 2 replies to those), and how far the engine's
// reading of them has come.
struct ReadingProgress {
    std::vector<std::vector<review::CandidateMove>> lines;
    std::size_t positions = 1;  // the node itself and one per line
    std::size_t analyzed = 0;   // of those, the ones whose analysis is complete
    bool has_move = false;      // the node carries a move and has a parent
};

// The candidate tree's widths the coach reads with: candidates, replies, their replies.
inline constexpr unsigned COACH_LEVELS[3] = {5, 3, 2};

ReadingProgress reading_progress(const game::Game& game,
                                 game::NodeKey node,
                                 const review::Review& review);

// Whether an analysis entry holds anything (an entry only asked for counts as none).
bool usable(const review::NodeAnalysis* analysis);

// The request about `node` of the review's game. Never fails: whatever is missing has its
// null form. UI thread.
CoachRequest build_request(game::NodeKey node,
                           const review::Review& review,
                           std::string_view language);

// The body: compact JSON, keys in order, shortest round-trip numbers (7.0 for a whole
// value), null for values that are not finite. Fails only when a text of the request is not
// UTF-8, with the reason in English.
Result<std::string, std::string> write_request(const CoachRequest& request);

// The answer documents. Keys beyond the listed ones are skipped; a listed key given twice,
// a missing required key, a value of the wrong type or anything but white space after the
// document makes it unreadable, with the reader's English text (line and column).
Result<Reply, std::string> read_reply(std::string_view body);
Result<ErrorBody, std::string> read_error(std::string_view body);

}  // namespace moriv::app::coach
