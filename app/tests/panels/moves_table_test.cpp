#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "panels/moves/table.h"
#include "record_fixture.h"

namespace moriv::app::panels::moves {
namespace {

using testing::half_measure;

MoveRow move(bool white, std::uint32_t number) {
    MoveRow r;
    r.white = white;
    r.number = number;
    r.move = "Q16";
    r.node = game::NodeKey{number, 1};
    return r;
}

TEST(MoveLines, BlackOpensALineAndWhiteFillsItsRightHalf) {
    struct Case {
        const char* name;
        std::vector<bool> white;  // the players of the rows in order
        std::vector<MoveLine> expected;
    };

    const Case cases[] = {
        {"black then white", {false, true, false}, {{0, 1}, {2, std::nullopt}}},
        {"white first", {true, false, true}, {{std::nullopt, 0}, {1, 2}}},
        {"two black moves in a row", {false, false, true}, {{0, std::nullopt}, {1, 2}}},
        {"two white moves in a row", {false, true, true}, {{0, 1}, {std::nullopt, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<MoveRow> rows;
        for (std::size_t i = 0; i < c.white.size(); ++i)
            rows.push_back(move(c.white[i], static_cast<std::uint32_t>(i + 1)));
        const auto lines = pair_lines(rows);
        EXPECT_EQ(lines, c.expected);
        for (std::size_t l = 0; l < lines.size(); ++l) {
            for (auto r : {lines[l].black, lines[l].white}) {
                if (r) {
                    EXPECT_EQ(line_of(lines, *r), l);
                }
            }
        }
    }
}

// The lines found where asked are the lines paired row by row, and each row's line is the one
// holding it, for players in every order across the 64 rows each count of lines covers.
TEST(MoveLines, TheLinesFoundWhereAskedAreThoseOfEveryRowPaired) {
    const auto repeat = [](std::string_view players, std::size_t rows) {
        std::string out;
        while (out.size() < rows)
            out += players;
        out.resize(rows);
        return out;
    };

    struct Case {
        const char* name;
        std::string players;  // B or W a row
    };

    const Case cases[] = {
        {"none", ""},
        {"one black move", "B"},
        {"one white move", "W"},
        {"alternating from Black", repeat("BW", 200)},
        {"alternating from White, a pair across the 64th row", repeat("WB", 129)},
        {"two Black moves at the 64th row", repeat("BW", 63) + "B" + repeat("WB", 76)},
        {"two White moves across the 64th row", repeat("BW", 64) + "W" + repeat("BW", 75)},
        {"all Black", std::string(64, 'B')},
        {"all White", std::string(65, 'W')},
        {"handicap stones and runs", repeat("BBBBWBWBWWBWBBWWW", 300)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t count = c.players.size();
        std::vector<MoveRow> rows;
        for (std::size_t i = 0; i < count; ++i)
            rows.push_back(move(c.players[i] == 'W', static_cast<std::uint32_t>(i + 1)));
        const std::vector<MoveLine> expected = pair_lines(rows);
        const PairedLines lines =
            PairedLines::of(count, [&](std::size_t i) { return c.players[i] == 'W'; });
        ASSERT_EQ(lines.size(), expected.size());
        for (std::size_t l = 0; l < expected.size(); ++l)
            EXPECT_EQ(lines[l], expected[l]) << l;
        for (std::size_t r = 0; r < count; ++r)
            EXPECT_EQ(lines.line_of(r), line_of(expected, r)) << r;
        EXPECT_FALSE(lines.line_of(count));
    }
}

TEST(MovesWidthsAndLayout, WidthsCoverTheTextsTheDashAndTheMarkers) {
    std::vector<MoveRow> rows{move(false, 1), move(true, 123)};
    rows[1].change = std::string("+12.5");
    rows[1].in_variation = true;
    rows[0].best = std::string("pass");
    const Headings h{"Move", "Change", "Visit %", "Best"};
    const MovesWidths w = measure_widths(rows, h, 19.5F, half_measure);
    EXPECT_FLOAT_EQ(w.number, 3 * 6.5F + 11.0F);         // "123", and room for the fork
    EXPECT_FLOAT_EQ(w.change, 5 * 6.5F + 16.0F);         // "+12.5" and the class dot
    EXPECT_FLOAT_EQ(w.visits, 7 * 5.75F);                // the heading: no row has a share
    EXPECT_FLOAT_EQ(w.name, std::max(4 * 6.5F, 19.5F));  // "pass" is the widest name
    EXPECT_FLOAT_EQ(w.move, 19.5F);
    EXPECT_FLOAT_EQ(w.best, 26.0F);
}

// The number column is as wide as the widest number measured as text, whether the font's
// digits are of one width (measured once per length) or not (measured one by one), and a long
// line of even digits measures a handful of texts, not one a row.
TEST(MovesWidthsAndLayout, TheNumberColumnFitsTheWidestNumberAsText) {
    const auto uneven = [](std::string_view text, float size) {
        float w = 0;
        for (const char c : text)
            w += (c == '1' ? 0.3F : c == '8' ? 0.7F : 0.55F) * size;
        return w;
    };
    const std::vector<std::vector<std::uint32_t>> lines = {
        {1, 2}, {1, 9, 10, 99, 100}, {111, 88}, {1'000'000, 7}, {4'294'967'295u}, {5, 111111}};
    const Headings h{"Move", "Change", "Visit %", "Best"};
    for (const widgets::Measure& m : {widgets::Measure(half_measure), widgets::Measure(uneven)}) {
        for (const auto& numbers : lines) {
            std::vector<MoveRow> rows;
            float widest = m("99", CELL_FONT_SIZE);
            for (const std::uint32_t n : numbers) {
                rows.push_back(move(rows.size() % 2 == 1, n));
                widest = std::max(widest, m(std::to_string(n), CELL_FONT_SIZE));
            }
            EXPECT_EQ(measure_widths(rows, h, 19.5F, m).number, widest) << numbers.front();
        }
    }
    std::vector<MoveRow> rows;
    for (std::uint32_t n = 1; n <= 5000; ++n)
        rows.push_back(move(n % 2 == 0, n));
    std::size_t calls = 0;
    const widgets::Measure counted = [&](std::string_view text, float size) {
        ++calls;
        return half_measure(text, size);
    };
    EXPECT_EQ(measure_widths(rows, h, 19.5F, counted).number, 4 * 6.5F);
    EXPECT_LT(calls, 30u);
}

TEST(MovesWidthsAndLayout, PairedExactlyWhenTheNameFitsHalfThePanel) {
    MovesWidths w;
    w.number = 13;
    w.change = 40;
    w.visits = 30;
    w.name = 50;
    // Half the panel less 12 and the fixed columns: 13 + 6 + 16 + 40 + 30 + 40 = 145.
    const float exact = (50.0F + 12.0F + 145.0F) * 2.0F;
    EXPECT_TRUE(use_paired(w, exact));
    EXPECT_FALSE(use_paired(w, exact - 1.0F));  // half a point narrower in each half
    EXPECT_FALSE(use_paired(w, std::numeric_limits<float>::quiet_NaN()));

    // Just paired: no room for two name columns, so the best-move column goes.
    const MovesLayout narrow = paired_layout(w, exact);
    EXPECT_FALSE(narrow.best_shown);
    EXPECT_FLOAT_EQ(narrow.name_width, 50.0F);
    const MovesLayout wide = paired_layout(w, 2000.0F);
    EXPECT_TRUE(wide.best_shown);
    EXPECT_FLOAT_EQ(wide.name_width, 130.0F);
    EXPECT_FLOAT_EQ(wide.half_width, 1000.0F);
    // The columns follow each other with their gaps.
    EXPECT_FLOAT_EQ(wide.stone_x, 19.0F);
    EXPECT_FLOAT_EQ(wide.name_x, 45.0F);
    EXPECT_FLOAT_EQ(wide.change_x, 45.0F + 130.0F + 10.0F);
    EXPECT_FLOAT_EQ(wide.visits_x, wide.change_x + 40.0F + 10.0F);
    EXPECT_FLOAT_EQ(wide.best_x, wide.visits_x + 30.0F + 10.0F);

    // One move per line always shows the best move.
    const MovesLayout single = single_layout(w, exact - 1.0F);
    EXPECT_TRUE(single.best_shown);
    EXPECT_GE(single.half_width, exact - 1.0F);
}

TEST(MovesScrolling, TheCurrentLineComesToTheMiddleWithBlankLinesBelowTheLast) {
    EXPECT_EQ(centring_offset(std::nullopt, 24.0F, 300.0F), 0.0F);
    EXPECT_EQ(centring_offset(2, 24.0F, 300.0F), 0.0F);  // near the top: no negative offset
    EXPECT_FLOAT_EQ(centring_offset(100, 24.0F, 300.0F), 2400.0F - 140.0F);
    EXPECT_EQ(trailing_lines(300.0F, 24.0F), 7u);  // ceil(150 / 24)
    EXPECT_EQ(trailing_lines(0.0F, 24.0F), 0u);
}

TEST(MovesScrolling, TheMiddleLineIsTheOneCentringWouldBringThere) {
    for (const std::size_t line : {7u, 100u, 499u})
        EXPECT_EQ(middle_line(centring_offset(line, 24.0F, 300.0F), 24.0F, 300.0F, 500), line);
    EXPECT_EQ(middle_line(0.0F, 24.0F, 300.0F, 500), 6u);    // at the top: the line half way down
    EXPECT_EQ(middle_line(1e6F, 24.0F, 300.0F, 500), 499u);  // past the end: the last
    EXPECT_EQ(middle_line(0.0F, std::nanf(""), 300.0F, 500), 0u);
    EXPECT_EQ(middle_line(100.0F, 24.0F, 300.0F, 0), std::nullopt);
}

TEST(MoveRowTint, WhatARowIsDecidesItsTint) {
    const widgets::Colour accent = widgets::rgb(71, 114, 179);
    const widgets::Colour stripe = widgets::rgba(5, 5, 5, 10);
    const widgets::Colour amber = widgets::rgb(214, 150, 40);
    const std::set<game::NodeKey> matches{game::NodeKey{1, 1}, game::NodeKey{2, 1}};
    MoveRow r = move(false, 1);

    // The current row: the accent at 35%, outlined at full strength; amber in a variation.
    RowState current = marks_of(r, true, &matches, r.node);
    EXPECT_FALSE(current.next_match);  // the current row is never the next match
    EXPECT_EQ(row_tint(current, accent, stripe).fill, widgets::scaled(accent, 0.35F));
    EXPECT_EQ(row_tint(current, accent, stripe).outline, accent);
    r.in_variation = true;
    current = marks_of(r, true, &matches, std::nullopt);
    EXPECT_EQ(row_tint(current, accent, stripe).fill, widgets::scaled(amber, 0.35F));
    EXPECT_EQ(row_tint(current, accent, stripe).outline, amber);
    r.in_variation = false;

    // A matching row under the pointer is grey, and its markers still say that it matches.
    RowState pointed = marks_of(r, false, &matches, std::nullopt);
    pointed.hovered = true;
    EXPECT_EQ(row_tint(pointed, accent, stripe).fill, widgets::rgb(68, 68, 68));
    EXPECT_FALSE(row_tint(pointed, accent, stripe).outline);
    EXPECT_EQ(marker_text(pointed), "Matches the findings filter");

    // The next match, outlined; then plain matches, variations and stripes.
    const RowState next = marks_of(r, false, &matches, r.node);
    EXPECT_EQ(row_tint(next, accent, stripe).fill,
              widgets::scaled(widgets::rgb(170, 90, 255), 0.6F));
    EXPECT_EQ(row_tint(next, accent, stripe).outline, widgets::rgb(170, 90, 255));
    RowState striped_match = marks_of(r, false, &matches, std::nullopt);
    striped_match.striped = true;
    EXPECT_EQ(row_tint(striped_match, accent, stripe).fill,
              widgets::scaled(widgets::rgb(130, 95, 175), 0.24F));
    RowState branch;
    branch.in_variation = true;
    EXPECT_EQ(row_tint(branch, accent, stripe).fill, widgets::scaled(amber, 0.13F));
    EXPECT_EQ(marker_text(branch), "In a variation, not the game's own moves");
    RowState plain;
    plain.striped = true;
    EXPECT_EQ(row_tint(plain, accent, stripe).fill, stripe);
    EXPECT_EQ(row_tint(RowState{}, accent, stripe), RowTint{});

    // Markers join with a line break, the variation first.
    RowState both = next;
    both.in_variation = true;
    EXPECT_EQ(marker_text(both),
              "In a variation, not the game's own moves\nMatches the findings filter, and is "
              "the next move: the board shows the options for it");
}

TEST(PanelColours, PremultipliedUntilTheDrawCall) {
    // 35% of an opaque colour: every channel scaled, with the half added before truncation.
    EXPECT_EQ(widgets::scaled(widgets::rgb(214, 150, 40), 0.35F), widgets::rgba(75, 53, 14, 89));
    // The draw call gets straight alpha: the colour channels divided by the alpha.
    EXPECT_EQ(widgets::to_draw(widgets::rgba(75, 53, 14, 89)), IM_COL32(215, 152, 40, 89));
    EXPECT_EQ(widgets::to_draw(widgets::rgb(1, 2, 3)), IM_COL32(1, 2, 3, 255));
    EXPECT_EQ(widgets::to_draw(widgets::TRANSPARENT), 0u);
    EXPECT_EQ(widgets::from_straight(IM_COL32(200, 100, 50, 128)), widgets::rgba(100, 50, 25, 128));
    // A class past the list takes the last colour; no colours at all give the grey.
    const std::vector<widgets::Colour> two{widgets::rgb(1, 0, 0), widgets::rgb(2, 0, 0)};
    EXPECT_EQ(widgets::class_colour(two, 9), widgets::rgb(2, 0, 0));
    EXPECT_EQ(widgets::class_colour({}, 0), widgets::rgb(160, 160, 160));
}

}  // namespace
}  // namespace moriv::app::panels::moves
