#include <gtest/gtest.h>

#include "moriv/review/findings.h"

#include "panels/candidates/panel.h"
#include "panels/candidates/rows.h"
#include "panels/candidates/table_layout.h"
#include "record_fixture.h"

namespace moriv::app::panels::move_info {
namespace {

using testing::half_measure;

CandidateRow row_with(std::string move, const std::string& rest = "+1.0") {
    CandidateRow r;
    r.cells = {std::move(move), rest, "55.0", rest, "10.0%", "1234", "12.5"};
    r.move = game::Vertex::at({3, 3});
    return r;
}

std::vector<CandidateColumn> kinds(const TableLayout& l) {
    std::vector<CandidateColumn> out;
    for (const auto& c : l.columns)
        out.push_back(c.kind);
    return out;
}

// The width a table of these columns needs: 16, the widths and 12 per gap.
float needed(const std::vector<CandidateRow>& rows, const std::vector<CandidateColumn>& columns) {
    float sum = 16.0F;
    for (CandidateColumn k : columns)
        sum += column_width(rows, k, false, half_measure);
    return sum + 12.0F * static_cast<float>(columns.size() - 1);
}

TEST(CandidateColumns, VisitsComeBeforePriorAndEachOnlyWhenItFits) {
    const std::vector<CandidateRow> rows{row_with("Q16"), row_with("D4")};
    const std::vector<std::optional<std::string>> names(2);
    using K = CandidateColumn;
    const std::vector<K> five{K::Move, K::Change, K::WinRate, K::Lead, K::VisitShare};
    std::vector<K> six = five;
    six.push_back(K::Visits);
    std::vector<K> seven = six;
    seven.push_back(K::Prior);

    // The Move column needs the wider of its heading and the widest point name.
    struct Case {
        const char* name;
        float area;  // the panel's width; the table gets 6 points less
        std::vector<K> expected;
    };

    const Case cases[] = {
        {"narrow", needed(rows, five) + 6.0F, five},
        {"just too narrow for visits", needed(rows, six) + 5.0F, five},
        {"visits", needed(rows, six) + 6.0F, six},
        {"one point too narrow for prior", needed(rows, seven) + 5.0F, six},
        {"wide", needed(rows, seven) + 6.0F, seven},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TableLayout l = layout_table(rows, names, false, 0.0F, c.area, half_measure);
        EXPECT_EQ(kinds(l), c.expected);
    }
}

TEST(CandidateColumns, MoveColumnTakesTheSlackAndTheOthersStandAtTheirRightEdges) {
    const std::vector<CandidateRow> rows{row_with("Q16")};
    const std::vector<std::optional<std::string>> names(1);
    const TableLayout l = layout_table(rows, names, false, 19.5F, 1000.0F, half_measure);
    ASSERT_EQ(l.columns.size(), 7u);
    EXPECT_EQ(l.columns[0].x, 16.0F);
    EXPECT_EQ(l.columns[0].align, widgets::Anchor::LeftCentre);
    float right = 16.0F + l.columns[0].width;
    EXPECT_EQ(l.move_right, right);
    for (std::size_t i = 1; i < l.columns.size(); ++i) {
        right += 12.0F + l.columns[i].width;
        EXPECT_FLOAT_EQ(l.columns[i].x, right);
        EXPECT_EQ(l.columns[i].align, widgets::Anchor::RightCentre);
    }
    // The last column ends at the table's edge: the Move column took the rest.
    EXPECT_FLOAT_EQ(l.columns.back().x, 1000.0F - 6.0F);
    // Shape names start 6 points after the wider of the widest coordinate and move text.
    EXPECT_FLOAT_EQ(l.name_x, 6.0F + 19.5F);
}

TEST(CandidateColumns, ShapeNamesWidenTheMoveColumnByAtMostTenFontSizes) {
    std::vector<CandidateRow> rows{row_with("Q16")};
    rows[0].shape_key = std::string(100, 'x');  // 650 points at the cell font
    const TableLayout off =
        layout_table(rows, shape_names(rows, false), false, 0.0F, 100.0F, half_measure);
    const TableLayout on =
        layout_table(rows, shape_names(rows, true), false, 0.0F, 100.0F, half_measure);
    // Too narrow a panel: the Move column keeps its least width either way, the name's room
    // given back first.
    EXPECT_EQ(off.columns[0].width, off.move_min);
    EXPECT_EQ(on.columns[0].width, on.move_min);
    // A panel exactly as wide as five columns with the name's 130 points needs no more.
    const float with_name = needed(rows, {CandidateColumn::Change, CandidateColumn::WinRate,
                                          CandidateColumn::Lead, CandidateColumn::VisitShare}) +
                            12.0F + on.name_x + 130.0F;
    const TableLayout fit =
        layout_table(rows, shape_names(rows, true), false, 0.0F, with_name + 6.0F, half_measure);
    EXPECT_FLOAT_EQ(fit.columns[0].width, on.name_x + 130.0F);
    EXPECT_EQ(fit.columns.size(), 5u);
    // Twenty points short of that, the name gives up twenty points and the last column still
    // ends at the table's edge: the table never runs past its panel for a name.
    const TableLayout short_of =
        layout_table(rows, shape_names(rows, true), false, 0.0F, with_name - 14.0F, half_measure);
    EXPECT_FLOAT_EQ(short_of.columns[0].width, on.name_x + 110.0F);
    EXPECT_EQ(short_of.columns.size(), 5u);
    EXPECT_FLOAT_EQ(short_of.columns.back().x, with_name - 20.0F);
}

// A panel short of the five columns' room narrows their gaps, from 12 points down to 4, the
// last column ending at the table's edge; still short, the headings break between their words
// into two lines when that makes the room; else the table runs past the panel at the least
// gaps. (Half-measured: the headings are 34.5 points, "Visit %" 40.25, "Move" 23; broken,
// the numbers' 26 and 32.5 are the widest.)
TEST(CandidateColumns, ShortOfRoomTheGapsNarrowThenTheHeadingsTakeTwoLines) {
    const std::vector<CandidateRow> rows{row_with("Q16")};
    const std::vector<std::optional<std::string>> names(1);

    struct Case {
        float table;  // the table's width: the panel's, less 6
        float gap;
        int lines;
        float right;  // the last column's right edge
    };

    const Case cases[] = {
        {230.75F, 12.0F, 1, 230.75F}, {214.75F, 8.0F, 1, 214.75F}, {198.75F, 4.0F, 1, 198.75F},
        {190.0F, 8.0F, 2, 190.0F},    {170.0F, 4.0F, 1, 198.75F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const TableLayout l = layout_table(rows, names, false, 0.0F, c.table + 6.0F, half_measure);
        ASSERT_EQ(l.columns.size(), 5u);
        EXPECT_EQ(l.heading_lines, c.lines);
        EXPECT_FLOAT_EQ(l.columns.back().x, c.right);
        EXPECT_FLOAT_EQ(l.columns[2].x - l.columns[2].width - l.columns[1].x, c.gap);
        EXPECT_FLOAT_EQ(l.columns[4].width, c.lines == 2 ? 32.5F : 40.25F);
    }
    EXPECT_EQ(heading_lines_in("Visit %", 30.0F, half_measure),
              (std::vector<std::string>{"Visit", "%"}));
    EXPECT_EQ(heading_lines_in("Visit %", 40.25F, half_measure),
              (std::vector<std::string>{"Visit %"}));
    EXPECT_EQ(heading_lines_in("Change", 10.0F, half_measure),
              (std::vector<std::string>{"Change"}));
}

TEST(CandidateColumns, HeadingsNameTheSideToPlay) {
    EXPECT_EQ(column_header(CandidateColumn::WinRate, true), "W win%");
    EXPECT_EQ(column_header(CandidateColumn::Lead, true), "W lead");
    EXPECT_EQ(column_header(CandidateColumn::WinRate, false), "B win%");
    EXPECT_EQ(column_tooltip(CandidateColumn::Lead, true),
              "White's lead in points after this move");
    EXPECT_FALSE(column_tooltip(CandidateColumn::Move, false));
    EXPECT_FALSE(column_tooltip(CandidateColumn::Prior, true));
}

TEST(CandidateRows, TextsFollowTheCandidate) {
    review::ClassifiedCandidate best;
    best.mv = game::Vertex::at({15, 3});
    best.loss = 0.0;
    best.winrate = 0.523;
    best.score = 1.26;
    best.visits = 12345;
    best.prior = 0.125;
    review::ClassifiedCandidate pass;
    pass.mv = game::Vertex::pass();
    pass.loss = 0.8;
    pass.visits = 5;
    pass.class_index = 2;
    const std::vector<review::ClassifiedCandidate> list{best, pass};

    const auto rows = candidate_rows(list, 0, 19, 20000);
    ASSERT_EQ(rows.size(), 2u);
    using K = CandidateColumn;
    auto cell = [&](std::size_t r, K k) {
        return rows[r].cells[static_cast<std::size_t>(k)];
    };
    EXPECT_EQ(cell(0, K::Move), "Q16");
    EXPECT_EQ(cell(0, K::Change), "0.0");
    EXPECT_EQ(cell(0, K::WinRate), "52.3");
    EXPECT_EQ(cell(0, K::Lead), "+1.3");
    EXPECT_EQ(cell(0, K::VisitShare), "61.7%");
    EXPECT_EQ(cell(0, K::Visits), "12.3k");
    EXPECT_EQ(cell(0, K::Prior), "12.5");
    EXPECT_EQ(cell(1, K::Move), "pass");
    EXPECT_EQ(cell(1, K::Change), "\u22120.8");  // the true minus sign
    EXPECT_EQ(cell(1, K::Prior), "—");
    EXPECT_TRUE(rows[0].best);
    EXPECT_FALSE(rows[1].best);
    EXPECT_EQ(rows[1].class_index, 2u);
    // A screen reader hears the move with its win rate, lead and visits, as written here.
    EXPECT_EQ(rows[0].spoken, "Q16, 52.3%, +1.3, 12,345 visits");
    EXPECT_EQ(rows[1].spoken, "pass, 0.0%, 0.0, 5 visits");

    // No visits at all: every share is a dash, never a division by zero; and only the row at
    // index 0 of the whole list is the best row.
    const auto later = candidate_rows(list, 1, 19, 0);
    EXPECT_EQ(later[0].cells[static_cast<std::size_t>(K::VisitShare)], "—");
    EXPECT_EQ(later[1].cells[static_cast<std::size_t>(K::VisitShare)], "—");
    EXPECT_FALSE(later[0].best);
}

TEST(CandidateRows, RowsOfANodeComeFromTheReviewsClassifiedCandidates) {
    testing::Line line(2);
    const game::NodeKey node = line.nodes[2];
    EXPECT_TRUE(rows_for_node(line.game, line.analyses, node, review::classes::defaults()).empty());
    line.analyses[node] =
        testing::analysis(1.0, {testing::candidate(game::Vertex::at({3, 3}), 0, 1.0, 300),
                                testing::candidate(game::Vertex::at({16, 16}), 1, -2.0, 100)});
    const auto classes = review::classes::defaults();
    const auto rows = rows_for_node(line.game, line.analyses, node, classes);
    const auto expected =
        review::node_candidates(line.analyses, node, line.game.to_play(node), classes);
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].move, expected[i].mv);
        EXPECT_EQ(rows[i].class_index, expected[i].class_index);
    }
    EXPECT_EQ(rows[0].cells[static_cast<std::size_t>(CandidateColumn::VisitShare)], "75.0%");
}

TEST(CandidateRowFill, PointedBestStripedOrNothing) {
    const widgets::Colour stripe = widgets::rgba(10, 10, 10, 20);
    EXPECT_EQ(row_fill(false, true, 0, std::nullopt, stripe), widgets::rgba(20, 32, 50, 71));
    EXPECT_EQ(row_fill(false, true, 0, widgets::rgb(100, 200, 50), stripe),
              widgets::rgba(28, 56, 14, 71));
    EXPECT_EQ(row_fill(true, true, 0, std::nullopt, stripe), widgets::rgb(68, 68, 68));
    for (std::size_t i : {1u, 3u, 5u})
        EXPECT_EQ(row_fill(false, false, i, std::nullopt, stripe), stripe);
    for (std::size_t i : {2u, 4u})
        EXPECT_EQ(row_fill(false, false, i, std::nullopt, stripe), widgets::TRANSPARENT);
}

}  // namespace
}  // namespace moriv::app::panels::move_info
