#pragma once
// Shape help: a click on a move's or shape's name in the Moves or Candidates panel opens a
// small popup beside it with the name in the user's language, a diagram of the shape when the
// catalogue has one, and a few sentences on what it means. The popup stays until a press
// lands well away from it and from the name.
//
// Thread contract: UI thread only. `texts`, `message_id` and `diagram_of` are pure.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <imgui.h>

#include "moriv/game/shapes.h"

// Only named here: the painters include board_style.h, the readers of this header need not.
namespace moriv::app::board {
struct BoardStyle;
}

namespace moriv::app::panels::shape_help {

// A name clicked in a panel, with the screen rectangle it was drawn in: the popup opens beside
// it.
struct ClickedName {
    std::string name;
    ImVec2 min;
    ImVec2 max;

    friend bool operator==(const ClickedName& a, const ClickedName& b) {
        return a.name == b.name && a.min.x == b.min.x && a.min.y == b.min.y && a.max.x == b.max.x &&
               a.max.y == b.max.y;
    }
};

struct ShapeTexts {
    std::string title;
    std::optional<std::string> help;
    bool operator==(const ShapeTexts&) const = default;
};

// A shape drawn on a few cells: row by row from the top left, 0 black, 1 white, 2 empty.
struct ShapeDiagram {
    std::vector<std::uint8_t> cells;
    std::vector<std::uint8_t> mask;  // empty, or non-zero where the cell belongs to the shape
    std::size_t move_cell = 0;
    bool left_edge = false;
    bool top_edge = false;
    bool right_edge = false;
    bool bottom_edge = false;
    std::uint8_t columns = 1;
    std::uint8_t rows = 0;
    bool operator==(const ShapeDiagram&) const = default;
};

// The catalogue identifier of a name: "Tiger’s Mouth" gives "shape-tigers-mouth".
std::string message_id(std::string_view name);

// The title and help of a shape name: its own messages, else a point name's ("4-6 Point"),
// else the name itself without help.
ShapeTexts texts(std::string_view name);

// The diagram of a catalogue entry: its pattern's bounding box, the first stone as the move,
// the sides of an anchored entry that lie on the edge of its 19 × 19 board.
std::optional<ShapeDiagram> diagram_of(const game::ShapeEntry& entry);

// The diagram painted at `at`, cells of min(width ÷ columns, 20) points; answers its size.
ImVec2 paint_diagram(ImDrawList& painter,
                     ImVec2 at,
                     float width,
                     const ShapeDiagram& diagram,
                     const board::BoardStyle& style);

// Opens (or moves) the popup for the name clicked over the screen rectangle `min`…`max`, in
// the OS window whose toolkit context is current; a popup open in any other window closes.
void open(std::string name, ImVec2 min, ImVec2 max);

// Once per frame per operating-system window: shows the popup opened in this window and
// closes it when a press begins more than 60 points from both the name and the popup.
void show_window(const board::BoardStyle& style);

// Whether a popup is open in the OS window whose toolkit context is current.
bool is_open();

}  // namespace moriv::app::panels::shape_help
