#pragma once
// The Re-analyze Game window: visits per move, whether only the moves flagged as losses are
// searched, and an optional range of move numbers; Re-analyze hands the request over and closes
// the window.
//
// Thread contract: UI thread only, inside the toolkit's frame.
#include <cstdint>
#include <optional>
#include <utility>

namespace moriv::app::windows::reanalyze {

// A range of move numbers, both ends included.
struct MoveRange {
    std::uint32_t from = 0;
    std::uint32_t to = 0;
    bool operator==(const MoveRange&) const = default;
};

// Kept for the whole run: the choices survive closing and reopening the window.
struct ReanalyzeState {
    std::optional<MoveRange> range;  // none: the whole game
    // None until the window first opens, which takes the engine's visit limit.
    std::optional<std::uint32_t> visits;
    bool only_losses = false;
    bool open = false;
};

struct ReanalyzeRequest {
    std::optional<MoveRange> range;
    std::uint32_t visits = 1;
    bool only_losses = false;
    bool operator==(const ReanalyzeRequest&) const = default;
};

inline constexpr std::uint32_t MAX_VISITS = 10'000'000;

// Opens the window; the first opening starts the visits at the engine's limit (at least 1).
void open(ReanalyzeState& state, std::uint32_t engine_max_visits);

// The window's body for a game whose main line ends at move `last`.
std::optional<ReanalyzeRequest> fields(ReanalyzeState& state, std::uint32_t last);

// While open: the window; a request closes it.
std::optional<ReanalyzeRequest> window(ReanalyzeState& state, std::uint32_t last);

}  // namespace moriv::app::windows::reanalyze
