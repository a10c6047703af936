#pragma once
// The display options each kind of area keeps for itself and carries in layouts: the chart's,
// the graph editors', the game tree's, the Moves table's and the Candidates table's (the
// board's are board::ViewOptions). Plain values with their defaults; their layout-file form
// is read and written with the area record.
//
// Thread contract: values; any thread.
#include <cstddef>
#include <cstdint>

namespace moriv::app::areas {

// What the chart plots, in the order of its buttons.
enum class ChartMeasure : std::uint8_t { Points, Winrate, Territory };
inline constexpr std::size_t CHART_MEASURE_COUNT = 3;

struct ChartView {
    bool plot = true;         // the plotted line itself
    bool phase_lines = true;  // opening/endgame lines with the phase names
    bool score_band = true;   // the uncertainty band around the score lead (points only)
    bool findings = true;     // the findings marks under the plot
    bool x_axis = true;
    bool y_axis = true;
    bool x_labels = true;
    bool y_labels = true;
    ChartMeasure measure = ChartMeasure::Points;
    bool measure_buttons = true;  // the three measure buttons under the plot
    bool legend = true;
    bool eval = true;             // the current position's figures at the right of the bar
    bool hover_moves = true;      // the hovered move drawn on the boards, numbered
    bool hover_position = false;  // the boards show the position after the hovered move
    bool operator==(const ChartView&) const = default;
};

// The options of the four arrangements of the map of the engine's lines.
struct ForceView {
    std::uint8_t first = 5;   // candidates of the position, at most
    std::uint8_t second = 3;  // replies to each, at most (0 ends the branching)
    std::uint8_t third = 2;   // candidates after each reply, at most
    float loss = -1.2f;     // points: candidates losing more are left out (each level's best stays)
    std::uint8_t line = 3;  // moves each line runs to
    bool board_pull = false;
    bool board_stones = true;
    bool zoom_to_fit = true;
    bool operator==(const ForceView&) const = default;
};

// Which way the game tree grows.
enum class TreeOrientation : std::uint8_t { Horizontal, Vertical, Auto };

struct TreeOptions {
    bool good_colors = false;    // moves judged good are coloured
    bool mistake_colors = true;  // moves that lost points are coloured
    bool operator==(const TreeOptions&) const = default;
};

struct MovesOptions {
    bool shape_help = true;       // a click on a shape name also explains it
    bool hover_moves = true;      // pointing at a row draws its move on the board
    bool hover_position = false;  // pointing at a row shows the position after its move
    bool operator==(const MovesOptions&) const = default;
};

struct CandidatesOptions {
    bool shape_help = true;   // a click on a shape name also explains it
    bool hover_moves = true;  // pointing at a row shows its candidate alone on the boards
    bool operator==(const CandidatesOptions&) const = default;
};

}  // namespace moriv::app::areas
