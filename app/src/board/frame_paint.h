#pragma once
// The small pieces the board frame paints over a position: the outlined triangle, the hollow
// and the translucent stone of the pointer's preview, the colour of the engine's activity
// halos and the guess-mode marks.
//
// Thread contract: UI thread only (draws into an ImDrawList); marker_at and activity_colour
// are pure. No painter keeps state.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include <imgui.h>

#include "moriv/game/board.h"
#include "moriv/game/geometry.h"
#include "moriv/game/point.h"
#include "moriv/review/findings.h"

#include "board/guess.h"
#include "board_style.h"
#include "settings/settings.h"

namespace moriv::app::board {

// An upward triangle at the point, `size` from its centre to each corner: a dark stroke, then
// the colour over it.
void paint_triangle(ImDrawList& painter,
                    const game::BoardGeometry& g,
                    game::Point p,
                    float size,
                    float width_factor,
                    ImU32 colour);

// A hollow stone (the pointer over a candidate's marker), with a plus when asked.
void paint_stone_ring(ImDrawList& painter,
                      const game::BoardGeometry& g,
                      const BoardStyle& style,
                      game::Point p,
                      game::Color colour,
                      bool plus);

// A translucent stone (where a click would place one), with a plus when asked.
void paint_ghost_stone(ImDrawList& painter,
                       const game::BoardGeometry& g,
                       const BoardStyle& style,
                       game::Point p,
                       game::Color colour,
                       bool plus);

// The colour of the engine's activity at a screen position and time (seconds; 0 while
// animations are off), at an opacity (0-1).
ImU32 activity_colour(float x, float y, double time, settings::AnimationStyle style, float opacity);

// Whether a full candidate marker stands on the point: never on a marked point; on the next
// move's point any candidate counts; elsewhere only the first choice or one with enough visits.
bool marker_at(const std::vector<review::ClassifiedCandidate>& candidates,
               std::optional<game::Point> next_move,
               const std::vector<game::Point>& marked,
               std::uint32_t low_visits,
               game::Point p);

// What guess mode shows on the board: the engine's best, the game's move and the guess once a
// guess is scored; the guess being judged.
struct GuessMarks {
    std::optional<game::Point> best;
    std::optional<game::Point> game_move;
    std::optional<game::Point> guess;
    std::optional<game::Point> judging;
};

GuessMarks guess_marks_of(const GuessState& guess);

// Paints the guess marks; `has_marker` tells whether a full candidate marker stands on a point
// and `next_move_at` is the point of the next-move marker (none when it is not shown).
void paint_guess_marks(ImDrawList& painter,
                       const game::BoardGeometry& g,
                       const GuessMarks& marks,
                       const std::vector<review::ClassifiedCandidate>& candidates,
                       std::optional<game::Point> next_move_at,
                       const std::vector<game::Point>& marked,
                       std::uint32_t low_visits);

}  // namespace moriv::app::board
