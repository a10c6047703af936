/*
 * Decides what the table's headings say, how wide each column must be and where it stands.
 * layout_table drives the work: it measures the columns through column_width, chooses one or two
 * heading lines, adds the optional columns that fit, and then shares out spare or lacking room
 * between the Move column and the gaps. It expects the shape names as a separate list, which
 * shape_names produces from the same rows. Everything is computed in points from the given
 * measure, and in_pixels scales the finished layout once at the end.
 */
#include "panels/candidates/table_layout.h"

#include <algorithm>

#include "i18n/board_values.h"
#include "i18n/coordinates.h"
#include "i18n/i18n.h"
#include "panels/shape_help/shape_help.h"

namespace moriv::app::panels::move_info {
namespace {

constexpr float LEFT_ROOM = 16.0F;  // the class dot's room before the Move column
constexpr float GAP = 12.0F;
constexpr float LEAST_GAP = 4.0F;  // what the gaps come down to in an area short of room
constexpr float NAME_GAP = 6.0F;
// At 13 points a cell this is 130 points: the most a shape name may ask for when the Move column
// is widened. A longer name does not push the other columns further.
constexpr float SHAPE_NAME_LIMIT = 10.0F * CELL_FONT_SIZE;

// The catalogue texts choose their wording by this argument, so the two values must stay the ones
// the messages expect.
i18n::FluentArgs player_args(bool white_to_play) {
    return {{"player", i18n::FluentValue(std::string(white_to_play ? "white" : "black"))}};
}

// The enum's values double as cell indices, so reordering the enum moves the cells with it.
std::size_t index_of(CandidateColumn kind) {
    return static_cast<std::size_t>(kind);
}

}  // namespace

std::string column_header(CandidateColumn kind, bool white_to_play) {
    switch (kind) {
        case CandidateColumn::Move:
            return i18n::tr("board-column-move");
        case CandidateColumn::Change:
            return i18n::tr("board-column-loss");
        case CandidateColumn::WinRate:
            return i18n::tr("board-column-winrate", player_args(white_to_play));
        case CandidateColumn::Lead:
            return i18n::tr("board-column-score", player_args(white_to_play));
        case CandidateColumn::VisitShare:
            return i18n::tr("board-column-visits");
        case CandidateColumn::Visits:
            return i18n::tr("board-column-visit-count");
        case CandidateColumn::Prior:
            return i18n::tr("board-column-prior");
    }
    // Reached only by a value outside the enum; every named kind returns above.
    return {};
}

std::optional<std::string> column_tooltip(CandidateColumn kind, bool white_to_play) {
    switch (kind) {
        case CandidateColumn::Move:
        case CandidateColumn::Prior:
            return std::nullopt;
        case CandidateColumn::Change:
            return i18n::tr("board-column-loss.tooltip");
        case CandidateColumn::WinRate:
            return i18n::tr("board-column-winrate.tooltip", player_args(white_to_play));
        case CandidateColumn::Lead:
            return i18n::tr("board-column-score.tooltip", player_args(white_to_play));
        case CandidateColumn::VisitShare:
            return i18n::tr("board-column-visits.tooltip");
        case CandidateColumn::Visits:
            return i18n::tr("board-column-visit-count.tooltip");
    }
    return std::nullopt;
}

float column_width(const std::vector<CandidateRow>& rows,
                   CandidateColumn kind,
                   bool white_to_play,
                   const widgets::Measure& measure,
                   int heading_lines) {
    const std::string heading = column_header(kind, white_to_play);
    float widest = measure(heading, HEADER_FONT_SIZE);
    if (heading_lines > 1) {
        // The longer line of the heading broken where it leaves that line shortest.
        widest = 0.0F;
        // A width of 0 asks for the broken form even where the heading would fit on one line. A
        // heading that cannot be broken comes back whole and counts with its full width.
        for (const std::string& line : heading_lines_in(heading, 0.0F, measure))
            widest = std::max(widest, measure(line, HEADER_FONT_SIZE));
    }
    for (const CandidateRow& row : rows)
        widest = std::max(widest, measure(row.cells[index_of(kind)], CELL_FONT_SIZE));
    return widest;
}

std::vector<std::string> heading_lines_in(const std::string& heading,
                                          float width,
                                          const widgets::Measure& measure) {
    // The small allowance absorbs rounding, so a column sized exactly to its heading still counts
    // as wide enough.
    if (measure(heading, HEADER_FONT_SIZE) <= width + 0.01F)
        return {heading};
    // The space that leaves the longer of the two lines shortest.
    std::size_t best = std::string::npos;
    // Starting from the whole heading's width means a break is taken only when it really shortens
    // the heading. On a tie the earlier space stays.
    float best_width = measure(heading, HEADER_FONT_SIZE);
    for (std::size_t at = heading.find(' '); at != std::string::npos;
         at = heading.find(' ', at + 1)) {
        const std::size_t next = heading.find_first_not_of(' ', at);
        // A space at the very start, or one with nothing but spaces after it, would leave an empty
        // line.
        if (at == 0 || next == std::string::npos)
            continue;
        // With words 20, 22 and 18 wide and spaces of 3, breaking after the first gives lines of
        // 20 and 43, after the second 45 and 18; the first break wins with 43.
        const float w = std::max(measure(heading.substr(0, at), HEADER_FONT_SIZE),
                                 measure(heading.substr(next), HEADER_FONT_SIZE));
        if (w < best_width) {
            best_width = w;
            best = at;
        }
    }
    if (best == std::string::npos)
        return {heading};
    // The run of spaces at the break belongs to neither line.
    return {heading.substr(0, best), heading.substr(heading.find_first_not_of(' ', best))};
}

std::string vertex_name(game::Point p, std::uint8_t height) {
    return i18n::coordinates::vertex_name(i18n::coordinates::style(), p.x, p.y, height);
}

// Column and row names are measured separately and the two widest combined, which takes 39
// measurements on a 19 by 19 board instead of 361. The best widths start below zero so that the
// first name is accepted even if it measures 0.
float widest_coordinate(std::uint8_t width, std::uint8_t height, const widgets::Measure& measure) {
    if (width == 0 || height == 0)
        return 0.0F;
    std::uint8_t column = 0;
    float column_best = -1.0F;
    for (std::uint8_t x = 0; x < width; ++x) {
        const float w = measure(vertex_name({x, 0}, height), CELL_FONT_SIZE);
        if (w > column_best) {
            column_best = w;
            column = x;
        }
    }
    std::uint8_t row = 0;
    float row_best = -1.0F;
    for (std::uint8_t y = 0; y < height; ++y) {
        const float w = measure(vertex_name({0, y}, height), CELL_FONT_SIZE);
        if (w > row_best) {
            row_best = w;
            row = y;
        }
    }
    return measure(vertex_name({column, row}, height), CELL_FONT_SIZE);
}

std::vector<std::optional<std::string>> shape_names(const std::vector<CandidateRow>& rows,
                                                    bool show_shape_names) {
    std::vector<std::optional<std::string>> out;
    out.reserve(rows.size());
    for (const CandidateRow& row : rows)
        out.push_back(show_shape_names && row.shape_key
                          ? std::optional<std::string>(shape_help::texts(*row.shape_key).title)
                          : std::nullopt);
    return out;
}

TableLayout layout_table(const std::vector<CandidateRow>& rows,
                         const std::vector<std::optional<std::string>>& names,
                         bool white_to_play,
                         float widest_coordinate,
                         float area_width,
                         const widgets::Measure& measure) {
    TableLayout out;
    // The board's widest point name sets a floor, so the column does not shrink when the listed
    // moves happen to have narrow names.
    const float move_min = std::max(
        column_width(rows, CandidateColumn::Move, white_to_play, measure), widest_coordinate);
    float widest_move = 0.0F;
    for (const CandidateRow& row : rows)
        widest_move = std::max(widest_move,
                               measure(row.cells[index_of(CandidateColumn::Move)], CELL_FONT_SIZE));
    // One start for all shape names, past the widest move text, so that the names line up whatever
    // move stands before them.
    out.name_x = NAME_GAP + std::max(widest_coordinate, widest_move);
    // The width the column would like, with its shape names; move_min stays the width it can fall
    // back to.
    float move = move_min;
    for (const auto& name : names) {
        if (name)
            move = std::max(
                move, out.name_x + std::min(measure(*name, CELL_FONT_SIZE), SHAPE_NAME_LIMIT));
    }
    const float a = area_width - 6.0F;
    out.table_width = a;
    out.move_min = move_min;

    // Room left of the table, the widths, and one gap fewer than there are columns. Widths adding
    // up to 230 over five columns with gaps of 12 need 16 + 230 + 48 = 294. The list must not be
    // empty, or the unsigned count would wrap.
    auto needed = [](const std::vector<std::pair<CandidateColumn, float>>& columns, float gap) {
        float sum = LEFT_ROOM;
        for (const auto& column : columns)
            sum += column.second;
        return sum + gap * static_cast<float>(columns.size() - 1);
    };
    const auto five = [&](int lines) {
        std::vector<std::pair<CandidateColumn, float>> columns{{CandidateColumn::Move, move}};
        for (CandidateColumn kind : {CandidateColumn::Change, CandidateColumn::WinRate,
                                     CandidateColumn::Lead, CandidateColumn::VisitShare})
            columns.emplace_back(kind, column_width(rows, kind, white_to_play, measure, lines));
        // Shape names give up their room before headings are broken, so this test counts Move at
        // its least width.
        columns.front().second = move_min;
        return columns;
    };
    // Headings in two lines, broken between words, only where one line each leaves the five
    // columns no room even with the least gaps, and two lines give them the room.
    if (needed(five(1), LEAST_GAP) > a && needed(five(2), LEAST_GAP) <= a)
        out.heading_lines = 2;
    std::vector<std::pair<CandidateColumn, float>> taken = five(out.heading_lines);
    // From here on Move asks for its full width again, which lets shape names take precedence over
    // the optional columns below.
    taken.front().second = move;
    const auto needed_at_gap = [&](const std::vector<std::pair<CandidateColumn, float>>& c) {
        return needed(c, GAP);
    };
    for (CandidateColumn kind : {CandidateColumn::Visits, CandidateColumn::Prior}) {
        auto trial = taken;
        trial.emplace_back(kind,
                           column_width(rows, kind, white_to_play, measure, out.heading_lines));
        // The first column that does not fit ends the search, so Prior is never shown without
        // Visits, even if it is the narrower one.
        if (needed_at_gap(trial) > a)
            break;
        taken = std::move(trial);
    }
    // The Move column takes what the panel has to spare, and gives back the room of its shape
    // names, down to its own least width, when the panel is short of it: the other columns
    // stay inside the panel and a name too long for what is left ends in an ellipsis (whole in
    // its tooltip).
    taken.front().second = std::max(move_min, move + (a - needed_at_gap(taken)));
    // Still short of room, the gaps between the columns narrow, down to a least gap, before
    // the table runs past the panel's edge: every column then stands whole in the panel.
    const float gaps = static_cast<float>(taken.size() - 1);
    // If there was room, Move has absorbed the difference and the gap stays 12. If the table is 16
    // points too wide with four gaps, each becomes 12 - 16 / 4 = 8. Being 40 too wide would ask
    // for 2, which is held at 4, and the table then overruns the width.
    const float gap = std::clamp(GAP - (needed_at_gap(taken) - a) / gaps, LEAST_GAP, GAP);

    float right = LEFT_ROOM + taken.front().second;
    out.move_right = right;
    out.columns.push_back(
        {LEFT_ROOM, taken.front().second, CandidateColumn::Move, widgets::Anchor::LeftCentre});
    for (std::size_t i = 1; i < taken.size(); ++i) {
        // The running value is each column's right edge. With Move ending at 116, a gap of 12 and
        // a column 40 wide, the next edge is 168 and its cell spans 128 to 168.
        right += gap + taken[i].second;
        out.columns.push_back(
            {right, taken[i].second, taken[i].first, widgets::Anchor::RightCentre});
    }
    return out;
}

// Scales lengths only; heading_lines is a count and stays. Passing an already scaled layout would
// scale it again.
TableLayout in_pixels(TableLayout l, float points) {
    for (CandidateColumnSpec& c : l.columns) {
        c.x *= points;
        c.width *= points;
    }
    for (float* x : {&l.name_x, &l.move_right, &l.move_min, &l.table_width})
        *x *= points;
    return l;
}

}  // namespace moriv::app::panels::move_info
