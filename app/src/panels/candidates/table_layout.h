#pragma once
// The Candidates table's columns: their kinds, headings and heading tooltips, the width each
// needs, and how many of them fit the panel and where each stands. Pure over the rows' texts
// and a text measure, so that the layout is tested without a window.
//
// Thread contract: UI thread (headings read the catalogue); no state.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "moriv/game/point.h"

#include "widgets/text.h"

namespace moriv::app::panels::move_info {

// The kind of a column, which is also the index of its cell text in a row.
enum class CandidateColumn : std::uint8_t {
    Move,
    Change,
    WinRate,
    Lead,
    VisitShare,
    Visits,
    Prior
};
inline constexpr std::size_t CANDIDATE_COLUMN_COUNT = 7;

// Header texts are measured at 11.5 points, cell texts at 13.
inline constexpr float HEADER_FONT_SIZE = 11.5F;
inline constexpr float CELL_FONT_SIZE = 13.0F;

// One candidate, its texts formatted by the caller.
struct CandidateRow {
    std::array<std::string, CANDIDATE_COLUMN_COUNT> cells;  // index = the column's kind
    game::Vertex move;                                      // pass or point
    std::uint64_t class_index = 0;                          // the class dot's colour
    bool best = false;                                      // the engine's first candidate
    std::optional<std::string> shape_key;                   // the named shape the move makes
    // What a screen reader says of the row (the move, its win rate, lead and visits); empty:
    // the move's text alone.
    std::string spoken;
    bool operator==(const CandidateRow&) const = default;
};

// One placed column, in display order. x counts from the table's left edge: the Move column's
// left edge, every other column's right edge.
struct CandidateColumnSpec {
    float x = 0;
    float width = 0;
    CandidateColumn kind = CandidateColumn::Move;
    widgets::Anchor align = widgets::Anchor::LeftCentre;
    bool operator==(const CandidateColumnSpec&) const = default;
};

std::string column_header(CandidateColumn kind, bool white_to_play);
std::optional<std::string> column_tooltip(CandidateColumn kind, bool white_to_play);

// The wider of the heading (11.5 points) and the kind's cell text in every row (13 points);
// with two heading lines, the heading's longer line where it is broken to be shortest.
float column_width(const std::vector<CandidateRow>& rows,
                   CandidateColumn kind,
                   bool white_to_play,
                   const widgets::Measure& measure,
                   int heading_lines = 1);

// A heading as it stands in a column `width` points wide: one line when it fits, else two,
// broken at the space that leaves the longer line shortest (one line when it has no space).
std::vector<std::string> heading_lines_in(const std::string& heading,
                                          float width,
                                          const widgets::Measure& measure);

// A point's name as the tables write it ("Q16").
std::string vertex_name(game::Point p, std::uint8_t height);

// The width of the widest point name of a board: the widest column name (at row 0) with the
// widest row name (at column 0), in the 13-point font; 0 for a board without rows or columns.
float widest_coordinate(std::uint8_t width, std::uint8_t height, const widgets::Measure& measure);

// The shape name each row shows: its shape key's display name when shape names are on, else
// none; one entry per row.
std::vector<std::optional<std::string>> shape_names(const std::vector<CandidateRow>& rows,
                                                    bool show_shape_names);

// Where the table's columns stand in a panel of `area_width` points.
struct TableLayout {
    std::vector<CandidateColumnSpec> columns;  // Move first; Visits and Prior only when they fit
    float name_x = 0;       // where shape names start, after the Move column's left edge
    float move_right = 0;   // the Move column's right edge
    float move_min = 0;     // the Move column's width without shape names
    float table_width = 0;  // the available width, less 6
    // Lines of the headings: two where the columns fit the panel only with their headings
    // broken between words.
    int heading_lines = 1;
    bool operator==(const TableLayout&) const = default;
};

// The layout, laid out in points, in pixels at `points` pixels a point.
TableLayout in_pixels(TableLayout layout, float points);

TableLayout layout_table(const std::vector<CandidateRow>& rows,
                         const std::vector<std::optional<std::string>>& names,
                         bool white_to_play,
                         float widest_coordinate,
                         float area_width,
                         const widgets::Measure& measure);

}  // namespace moriv::app::panels::move_info
