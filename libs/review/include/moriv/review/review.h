#pragma once
// The Review: the record under review with every analysis gathered for it, the focus node,
// the requests it makes of the engine's scheduler and the merging of the answers that come
// back.
//
// Thread contract: UI thread only. The scheduler behind the handle is shared and locks
// itself; every decision here reads its state again rather than remembering it, because the
// scheduler's task may finish queries between two calls.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "moriv/base/result.h"
#include "moriv/engine/backend.h"
#include "moriv/engine/query.h"
#include "moriv/engine/scheduler_types.h"
#include "moriv/game/board.h"
#include "moriv/game/game.h"
#include "moriv/review/analyses.h"
#include "moriv/review/classes.h"
#include "moriv/review/findings.h"
#include "moriv/review/line_store.h"
#include "moriv/review/modes.h"
#include "moriv/review/settle.h"
#include "moriv/runtime/channel_fwd.h"

namespace moriv::engine {
class Scheduler;
}  // namespace moriv::engine

namespace moriv::review {

// Whether the focus node gets a continuous query, and of which kind.
enum class FocusMode : std::uint8_t {
    Off = 0,             // no continuous query
    Deeper = 1,          // one that follows the focus (Analyze Deeper)
    EqualizeVisits = 2,  // the same with wide root noise 1.0 (Equalize Visits)
};

// The part of the application's settings the review works with.
struct ReviewConfig {
    MistakeClasses classes = classes::defaults();
    FindingSettings findings;
    bool analyse_line = false;
    FocusMode focus_mode = FocusMode::Off;

    bool operator==(const ReviewConfig&) const = default;
};

struct Review {
    game::Game game;
    ReviewConfig config;
    std::vector<game::NodeKey> line_queue;  // filled from the root, taken from the end
    std::optional<std::string> model_label;
    Analyses analyses;
    std::shared_ptr<engine::Scheduler> scheduler;  // may be empty: every request then fails
    game::NodeKey focus;
    LineStore lines;
    std::set<std::string> models_used;
    bool line_armed = false;
    std::optional<CandidateMove> pending_guess;
    // Stop ended the analysis: the lines the panels explore by themselves are not asked for
    // until a position is asked for again (a step to another node, a mode, a game's move).
    bool stopped = false;
};

// ---- construction (review.cpp) ----

// Takes the game over; the focus is its root; nothing else is set.
Review make(game::Game game, std::shared_ptr<engine::Scheduler> scheduler, ReviewConfig config);

const NodeAnalysis* line_analysis(const Review& review,
                                  game::NodeKey node,
                                  const std::vector<CandidateMove>& moves);

// ---- focus and requests (review_requests.cpp) ----

using EngineError = engine::EngineError;
using Sent = Result<void, EngineError>;
using SentCount = Result<std::size_t, EngineError>;

// Builds the node's query and submits it; the query id is not kept.
Sent request_node(Review& review,
                  game::NodeKey node,
                  engine::RequestTag tag,
                  engine::PriorityClass c,
                  const engine::AnalysisRequest& request);

// The request every other request starts from.
engine::AnalysisRequest default_request();

Sent focus_node(Review& review, game::NodeKey node);
SentCount request_path(Review& review, const std::vector<game::NodeKey>& path);
Result<std::size_t, std::pair<game::NodeKey, EngineError>> submit_line_queue(Review& review);
SentCount refocus(Review& review);
Sent request_focus(Review& review);
std::size_t path_backlog(const Review& review);
bool line_at_full_visits(const Review& review);
Sent forget_node(Review& review, game::NodeKey node);
void stop_focus(Review& review);
// Drops every request and the pending guess; the analyses stay. Until a position is asked for
// again, no line is asked for either.
void stop_all(Review& review);
void reset(Review& review);
void rebind_scheduler(Review& review, std::shared_ptr<engine::Scheduler> scheduler);
void apply_settings(Review& review, ReviewConfig config);
void set_model_label(Review& review, std::optional<std::string> label);
void add_models(Review& review, const std::set<std::string>& models);

// ---- findings of the focus line (review_findings.cpp) ----

// The findings list of the focus line for the filter, under the review's scale and settings.
std::vector<Finding> findings(const Review& review, const FindingsFilter& filter);
// The nearest finding's node after (forward) or before `node` on the focus line; none when
// `node` is not on the line or no finding lies that way.
std::optional<game::NodeKey> step_finding(const Review& review,
                                          game::NodeKey node,
                                          const FindingsFilter& filter,
                                          bool forward);
std::optional<game::NodeKey> next_finding(const Review& review,
                                          game::NodeKey node,
                                          const FindingsFilter& filter);
std::optional<game::NodeKey> previous_finding(const Review& review,
                                              game::NodeKey node,
                                              const FindingsFilter& filter);
// Asks again, at the scheduler's full visit count and priority class 1, for each finding's
// node and then its parent when its analysis was asked for fewer visits (or, with a target
// above 0, when it has none), once each in order of first appearance. Gives the number of
// nodes asked for, or the first refusal unchanged: the requests before it stay sent and none
// is sent after it.
SentCount findings_below_visits(Review& review, const FindingsFilter& filter);

// ---- merging answers (review_results.cpp) ----

struct ReviewUpdate {
    std::vector<game::NodeKey> changed;  // each once, in the order first met
    std::vector<std::pair<game::NodeKey, std::string>> node_errors;
    std::vector<std::pair<game::NodeKey, std::string>> line_errors;
    // KataGo refused the user's per-query options; the queries went again without them.
    std::vector<engine::event::OptionsRefused> refused_options;
    // Each new result of the focus node with every candidate it holds.
    std::vector<SettleSample> settle_samples;
    std::optional<engine::EngineStatus> status;
    bool reset = false;
    bool lines_changed = false;
};

// Takes every event already waiting (never waits), merges each, then tops up the line queue.
ReviewUpdate drain_results(Review& review, runtime::Receiver<engine::SchedulerEvent>& results);
ReviewUpdate apply_result(Review& review, const engine::SchedulerEvent& event);

// ---- lines, modes and guesses (review_modes.cpp) ----

// Sent (true), nothing to do (false), or the error of the failed request.
using MaybeSent = Result<bool, EngineError>;

MaybeSent submit_line(Review& review,
                      game::NodeKey node,
                      const std::vector<CandidateMove>& moves,
                      engine::PriorityClass c,
                      bool ownership_test);
MaybeSent request_line(Review& review, game::NodeKey node, const std::vector<CandidateMove>& moves);
MaybeSent request_graph_line(Review& review,
                             game::NodeKey node,
                             const std::vector<CandidateMove>& moves);
MaybeSent request_coach_line(Review& review,
                             game::NodeKey node,
                             const std::vector<CandidateMove>& moves);
bool line_settled(const LineStore& store,
                  game::NodeKey node,
                  const std::vector<CandidateMove>& moves);
bool line_settled_with_ownership(const LineStore& store,
                                 game::NodeKey node,
                                 const std::vector<CandidateMove>& moves);

SentCount whole_game_step(Review& review);
MaybeSent deepen_alternatives(Review& review,
                              game::NodeKey node,
                              std::optional<std::uint32_t> target);
MaybeSent request_visits(Review& review, game::NodeKey node, std::uint32_t target);

struct ReanalyzeFilter {
    bool by_move_number = false;
    std::uint32_t first = 0;
    std::uint32_t last = 0;

    bool operator==(const ReanalyzeFilter&) const = default;
};

SentCount reanalyze_nodes(Review& review,
                          std::uint32_t visits,
                          bool mistakes_only,
                          const ReanalyzeFilter& filter);

namespace guess_outcome {
struct Judged {
    GuessVerdict verdict;
};

struct Waiting {};

struct Illegal {
    game::IllegalMove reason;
};

struct Failed {
    EngineError error;
};
}  // namespace guess_outcome

using GuessOutcome = std::variant<guess_outcome::Judged,
                                  guess_outcome::Waiting,
                                  guess_outcome::Illegal,
                                  guess_outcome::Failed>;

GuessOutcome evaluate_guess(Review& review, const CandidateMove& guess);
std::optional<GuessVerdict> take_guess_verdict(Review& review);
std::optional<GuessVerdict> guess_verdict(const Review& review, const CandidateMove& guess);

}  // namespace moriv::review
