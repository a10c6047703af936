#pragma once
// The Moves panel: the moves of the line on the board as a table that follows the board's
// move, one move per line or Black's and White's side by side, and its right-click menu.
// Between frames it keeps only, in the toolkit's store under the area's id, the node it last
// centred the list on and where the pointer stood at that moment.
//
// Thread contract: UI thread only, inside the toolkit's frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <imgui.h>

#include "moriv/game/game.h"

#include "area_options.h"
#include "panels/moves/rows.h"
#include "panels/moves/table.h"
#include "panels/shape_help/shape_help.h"
#include "widgets/colour.h"

namespace moriv::app::panels::moves {

struct MovesView {
    std::span<const MoveRow> rows;
    // The rows written as they are drawn, in place of `rows` when given: the program's.
    const LineRows* line_rows = nullptr;
    // Its owner, which the table's rows out of view hold on to for a screen reader that asks
    // for them between frames (none: `line_rows` is not the program's to keep).
    std::shared_ptr<const LineRows> kept_rows;
    // Names the rows (RowsCache::stamp): the columns' widths and the pairs of moves are
    // measured again only for other rows. 0: not named, measured on every frame.
    std::uint64_t rows_stamp = 0;
    // Names what the columns' widths are measured from (RowsCache::measure_stamp), kept by
    // rows whose figures an answer moved within the widths; 0: the rows' stamp.
    std::uint64_t widths_stamp = 0;
    std::uint8_t board_width = 19;
    std::uint8_t board_height = 19;
    std::optional<std::size_t> current;  // the row of the move on the board
    game::NodeKey current_node;
    areas::MovesOptions options;
    bool show_shape_names = true;
    const std::set<game::NodeKey>* matches = nullptr;  // the findings filter's moves, if any
    std::optional<game::NodeKey> next_match;
    std::vector<widgets::Colour> class_colors;
    std::vector<std::string> class_names;   // what the accessibility record says of a class
    std::optional<widgets::Colour> accent;  // none: rgb(71, 114, 179)
    ImGuiID id = 0;                         // the area's id, for the panel's stored state
    // The rows show their moves alone: no loss, visits or engine's choice (a game against the
    // engine is under way).
    bool engine_hidden = false;
    // Said by the header in place of the engine's columns' headings while they are hidden.
    std::string hidden_note;
    // The shape names of a row, asked only for the rows drawn; none: the rows carry them.
    std::function<const RowShapes&(std::size_t)> shapes;
};

// Where the pointer rests on a row: the row, its move's shape name, the best-move column, or
// the best move's shape name.
enum class HoverKind : std::uint8_t { Row, MoveShape, Best, BestShape };

struct MovesHover {
    std::size_t index = 0;
    HoverKind kind = HoverKind::Row;
    std::optional<game::Point> best_point;  // for Best and BestShape
    bool operator==(const MovesHover&) const = default;
};

struct MovesResponse {
    std::optional<MovesHover> hover;
    std::optional<game::NodeKey> go_to;
    std::optional<std::pair<game::NodeKey, game::Point>> best_click;
    // A shape name clicked with shape help on, where it was drawn.
    std::optional<shape_help::ClickedName> shape_help;
    bool operator==(const MovesResponse&) const = default;
};

// Draws the panel from the cursor of the current window to the bottom of its region.
MovesResponse show(const MovesView& view);

// The right-click menu's body; true when an option changed.
bool menu(areas::MovesOptions& options);

// The cells a screen reader is given for a row (none: the header's), each a rectangle and a
// text, in display order.
struct AccessCell {
    ImVec2 min;
    ImVec2 max;
    std::string name;
    std::string text;
};

// The layout in pixels, drawn at `points` pixels a point.
std::vector<AccessCell> cells(const MovesLayout& layout,
                              ImVec2 origin,
                              float height,
                              const MoveRow* row,
                              const Headings& headings,
                              float points = 1.0F);

}  // namespace moriv::app::panels::moves
