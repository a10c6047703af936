#pragma once
// The values the scheduler trades in, without the scheduler: what a query is for (its tag),
// its priority class, the scheduler's settings and the events it sends back. The review and
// the program's panels read these; only the files that drive the scheduler include
// scheduler.h, and with it the runtime and Asio.
//
// Plain values; any thread.
#include <cstdint>
#include <string>
#include <unordered_set>
#include <variant>
#include <vector>

#include "moriv/engine/backend.h"
#include "moriv/engine/response.h"
#include "moriv/game/game.h"
#include "moriv/game/point.h"

namespace moriv::engine {

// A move without its colour: a pass or a point.
using CandidateMove = game::Vertex;

// Hashed by std::hash<game::NodeKey> (game.h).
using NodeSet = std::unordered_set<game::NodeKey>;

// What a query is for; the review gives the variants their meaning, the scheduler carries
// them back with every answer. Variant order is fixed (0 to 6).
namespace tag {
struct Position {
    bool operator==(const Position&) const = default;
};

struct AfterMove {
    CandidateMove move;
    bool operator==(const AfterMove&) const = default;
};

struct Alternatives {
    bool operator==(const Alternatives&) const = default;
};

struct InRegions {
    bool operator==(const InRegions&) const = default;
};

struct Focus {
    bool operator==(const Focus&) const = default;
};

struct FocusAvoiding {
    bool operator==(const FocusAvoiding&) const = default;
};

struct Line {
    std::vector<CandidateMove> moves;
    bool operator==(const Line&) const = default;
};
}  // namespace tag

using RequestTag = std::variant<tag::Position,
                                tag::AfterMove,
                                tag::Alternatives,
                                tag::InRegions,
                                tag::Focus,
                                tag::FocusAvoiding,
                                tag::Line>;

// Selects a query's base priority and default visit target (base_priority, the defaults of
// submit); the review picks one per kind of request. Numbered 0 to 6 as the review's tables
// number them.
enum class PriorityClass : std::uint8_t {
    Sweep = 0,       // -100, fast visits: the sweep and re-analysis, with their own targets
    Findings = 1,    // 0, full visits: findings that lack visits
    CoachLine = 2,   // 100, full visits: lines explored for the coach; focus queries are booked
                     // here too, at 10100
    GraphLine = 3,   // 500, short visits: lines explored for the graph
    Focus = 4,       // 11000, full visits: the full focus pass and what the user asks of a node
    LineQueue = 5,   // 2000, fast visits: the line queue
    QuickFocus = 6,  // 13000, fast visits: the quick focus pass
};

struct SchedulerSettings {
    double max_time = 8.0;
    double wide_root_noise = 0.04;
    double report_every = 0.2;
    std::uint32_t fast_visits = 25;
    std::uint32_t short_visits = 100;
    std::uint32_t full_visits = 500;
    bool operator==(const SchedulerSettings&) const = default;
};

namespace event {
struct Analysis {
    RequestTag tag;
    game::NodeKey node;
    Response response;
    std::uint64_t generation = 0;
    std::uint32_t visits = 0;
    bool during_search = false;
};

struct NoResults {
    RequestTag tag;
    game::NodeKey node;
    std::uint64_t generation = 0;
};

struct Failed {
    std::string message;
    RequestTag tag;
    game::NodeKey node;
    std::uint64_t generation = 0;
};

struct Status {
    EngineStatus status;
};

struct Reset {};

// KataGo refused a query for the user's per-query options: `keys` are those it named (all of
// them when it named none), `message` its words. The query went again without the user's
// options, and later queries go without these keys.
struct OptionsRefused {
    std::vector<std::string> keys;
    std::string message;
};
}  // namespace event

using SchedulerEvent = std::variant<event::Analysis,
                                    event::NoResults,
                                    event::Failed,
                                    event::Status,
                                    event::Reset,
                                    event::OptionsRefused>;

// The focus query's fixed visit target and search threads.
inline constexpr std::uint32_t FOCUS_VISITS = 10'000'000;
inline constexpr std::int64_t FOCUS_SEARCH_THREADS = 32;

}  // namespace moriv::engine
