#pragma once
// Where the board stands among the findings of its line: the findings that the filter keeps on
// the line through the current node, each standing for the position before its move (the
// position whose analysis judges the move), the place of the board's position among them, and
// the step to the previous or next one.
//
// Thread contract: pure functions over the review; UI thread in practice.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "moriv/game/game.h"
#include "moriv/review/classes.h"
#include "moriv/review/line_pass.h"

namespace moriv::review {
struct Review;
}

namespace moriv::app::panels::summary {

struct WalkState {
    std::optional<std::uint32_t> at;  // 1-based place of the board's position, when on one
    std::uint32_t total = 0;          // how many findings the filter keeps on the line
    // Whether the line is analysed throughout, so that its findings are known.
    bool known = false;

    bool operator==(const WalkState&) const = default;
};

struct FindingsWalk {
    WalkState state;
    // The root to the end of the current line, shared with the cache it came from: a long
    // game's line is not copied on every frame that asks where the board stands.
    std::shared_ptr<const std::vector<game::NodeKey>> line;
    std::vector<std::size_t> positions;  // per finding, in order: its position's place on line
    std::optional<std::size_t> board;    // the current node's place on the line
};

FindingsWalk findings_walk(const review::Review& review,
                           const review::FindingsFilter& filter,
                           game::NodeKey current);

// The place on `line` of each of `nodes` that lies on it, in the order of `nodes`; the memory
// it takes is in proportion to the nodes, not to the line (a line of a million moves with no
// finding would otherwise map a million places).
std::vector<std::size_t> places_on(std::span<const game::NodeKey> line,
                                   std::span<const game::NodeKey> nodes);

// The same for a path (each node on it once, as a line from the root is) and nodes that mostly
// come in its order, as findings do: one pass along the path when they do, places_on's answer
// otherwise.
std::vector<std::size_t> places_along(std::span<const game::NodeKey> path,
                                      std::span<const game::NodeKey> nodes);

// The place on `line` (a path from the root) of each finding's position, the parent of its
// node, as places_along gives it for those parents: found from the findings' move numbers
// without a walk of a long line when they come in its order.
std::vector<std::size_t> position_places(const game::Game& game,
                                         std::span<const game::NodeKey> line,
                                         std::span<const review::Finding> found);

// The findings of one line, kept while nothing they depend on changes: the game's revision,
// the analysis counter, the filter, the classes and the findings settings, and the line (its
// last node). Finding them walks every move's analysis, too much for every frame.
struct FoundCache {
    const void* review = nullptr;
    std::uint64_t revision = 0;
    std::uint64_t analysis = 0;
    review::FindingsFilter filter;
    review::MistakeClasses classes;
    review::FindingSettings settings;
    game::NodeKey line_end;
    bool known = false;
    // The line, root first, and the place on it of each finding's position (the parent of its
    // move) that is on it, in order: a long game's line is walked once, not on every frame.
    std::shared_ptr<const std::vector<game::NodeKey>> line;
    std::vector<std::size_t> places;
    // The board's place on the line when last asked: a step moves it by one, so the next ask
    // looks there first.
    std::size_t board_hint = 0;
};

// The pass over the line that other panels share, and the revision it is kept by; without
// one the walk makes its own.
struct SharedLine {
    review::LineCache* lines = nullptr;
    std::uint64_t revision = 0;
};

// The same walk, taking the findings from `cache` when they are still those of this line and
// keeping them there otherwise, from the shared pass over the line.
FindingsWalk findings_walk(const review::Review& review,
                           const review::FindingsFilter& filter,
                           game::NodeKey current,
                           std::optional<FoundCache>& cache,
                           std::uint64_t revision,
                           std::uint64_t analysis,
                           SharedLine shared = {});

// The position of the previous or next finding from the board; none past the ends.
std::optional<game::NodeKey> walk_step(const FindingsWalk& walk, bool forward);

// The position of finding `place` (counted from 1); none outside 1 … total.
std::optional<game::NodeKey> walk_to(const FindingsWalk& walk, std::uint32_t place);

}  // namespace moriv::app::panels::summary
