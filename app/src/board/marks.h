#pragma once
// What the record and the user put on a board, painted: the node's marks and labels, its
// drawings (pen strokes, lines, arrows, rectangles, texts; shades lie under the grid and are
// painted with the board), the box a text drawing takes, and the notice pill across the
// middle of the board ("Black passes").
//
// Thread contract: UI thread only (draws into an ImDrawList and measures with the current
// font). No painter keeps state.
#include <string>
#include <vector>

#include <imgui.h>

#include "moriv/game/board.h"
#include "moriv/game/drawing.h"
#include "moriv/game/geometry.h"
#include "moriv/game/node_properties.h"

#include "board_style.h"

namespace moriv::app::board {

// One mark or label at its point, at an opacity (0-1), in the contrasting stone colour.
void mark(ImDrawList& painter,
          const game::BoardGeometry& g,
          const BoardStyle& style,
          const game::Board& board,
          const game::Mark& item,
          float opacity);

// Every mark of the list whose point lies on the board, at full opacity.
void node_marks(ImDrawList& painter,
                const game::BoardGeometry& g,
                const BoardStyle& style,
                const game::Board& board,
                const game::Markup& markup);

// The drawings at an opacity (0-1); shades are left to the board painter.
void drawings(ImDrawList& painter,
              const game::BoardGeometry& g,
              const std::vector<game::Drawing>& list,
              float opacity);

// The screen rectangle of a text drawing's box, centred on its board position.
game::Rect label_rect(const game::BoardGeometry& g,
                      game::DrawPoint centre,
                      const std::string& text);

// A notice laid out over the middle of the board: its text, its font size, the box and where
// the text starts inside it.
struct TextLabel {
    std::string text;
    float size = 0.0F;
    ImVec2 min;
    ImVec2 max;
    ImVec2 inset;
};

TextLabel text_label(const game::BoardGeometry& g, const std::string& text);

// The notice pill: dark text on a white box, or light text on a black one.
void board_notice(ImDrawList& painter, const BoardStyle& style, bool dark, const TextLabel& label);

}  // namespace moriv::app::board
