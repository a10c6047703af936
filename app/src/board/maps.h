#pragma once
// The comparison map: how another move would have changed the ownership of each point, drawn
// over a board as blue squares where it gains for the mover and green ones where the move
// played does better, each sized and shaded by the change; and the key naming both moves.
//
// Thread contract: UI thread only (draws into an ImDrawList).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include <imgui.h>

#include "moriv/game/geometry.h"
#include "moriv/game/point.h"

#include "ui/premul_colour.h"

namespace moriv::app::board::maps {

// The squares' colours: the other move's side (value > 0) and the move played's.
inline constexpr ImU32 BETTER_OTHER = IM_COL32(52, 124, 228, 255);
inline constexpr ImU32 BETTER_PLAYED = IM_COL32(56, 168, 88, 255);

// Paints one square per value (row by row, `width` to a row) whose size is at least 0.1,
// leaving out the excluded point; then rings the marked point with the play marker under its
// centre. Returns the number of squares painted.
std::size_t paint_map(ImDrawList& painter,
                      const game::BoardGeometry& g,
                      std::span<const float> values,
                      std::uint8_t width,
                      std::optional<game::Point> excluded,
                      std::optional<game::Point> marked);

// The key's box: the panel's colour at 80 %, over the board.
ui::Rgba key_box(ui::Rgba panel);

// The key's text colour: the interface's `text`, moved just far enough to be read on the key's
// box over the `board`, in every theme.
ui::Rgba key_text(ui::Rgba text, ui::Rgba panel, ui::Rgba board);

// The key at the board's lower left: a swatch of each colour with "Better for <move>", the
// other move first, then the move played. `panel` is the box's fill (already faded).
void influence_key(ImDrawList& painter,
                   const game::BoardGeometry& g,
                   const std::string& other_move,
                   const std::string& played_move,
                   ImU32 panel,
                   ImU32 text);

}  // namespace moriv::app::board::maps
