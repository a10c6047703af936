/*
 * Feeds hand-made grids to the shape recogniser and compares the names, wiki pages, stones and
 * pattern points it returns. A grid holds 1 for black, -1 for white and 0 for empty, row by row
 * from the top. recognise looks at what the move does, such as a capture or a connection, before
 * it looks for a shape, and describe can add a name from the edge lines when recognise finds none.
 * The catalogue tests draw their cases from the catalogue itself: draw_entry puts a pattern on a
 * 19 x 19 board, turned and recoloured, and board_symmetry tells where its stones went.
 */
#include "moriv/game/shapes.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace moriv::game {
namespace {

// Rows from the top: 'X' black, 'O' white, anything else empty.
ShapeGrid grid_from(const std::vector<std::string>& rows) {
    ShapeGrid g;
    g.height = static_cast<std::int32_t>(rows.size());
    // The width comes from the first row alone, so the rows must be equally long; a shorter one
    // would shift the cells after it. No rows give a 0 x 0 grid.
    g.width = rows.empty() ? 0 : static_cast<std::int32_t>(rows.front().size());
    for (const auto& row : rows) {
        for (char c : row) {
            g.cells.push_back(c == 'X'   ? std::int8_t{1}
                              : c == 'O' ? std::int8_t{-1}
                                         : std::int8_t{0});
        }
    }
    return g;
}

ShapeGrid empty_grid(std::int32_t w, std::int32_t h) {
    ShapeGrid g;
    g.width = w;
    g.height = h;
    // The product is formed in 32 bits before the cast, so both sizes have to be small and not
    // negative.
    g.cells.assign(static_cast<std::size_t>(w * h), 0);
    return g;
}

Vertex at(int x, int y) {
    // The casts keep 8 bits, so coordinates must lie in 0 to 255. That leaves room for points off
    // the board, such as (0, 200) on a 9 x 9 grid.
    return Vertex::at(Point{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)});
}

std::string name_of(const std::optional<ShapeName>& n) {
    // The placeholder lets a missing name be compared as text, so a failed check prints what was
    // found without reading an empty optional.
    return n ? n->name : "(none)";
}

std::string page(std::string_view key) {
    return std::string(shapes::WIKI_BASE) + "?" + std::string(key);
}

TEST(ShapeRecogniser, APassOrAPointOffTheGridIsPass) {
    const ShapeGrid g = empty_grid(9, 9);
    // On a 9 x 9 grid the columns run from 0 to 8, so (9, 0) is just past the right edge.
    for (const Vertex v : {Vertex::pass(), at(9, 0), at(0, 200)}) {
        auto n = shapes::recognise(g, Color::White, v);
        ASSERT_TRUE(n.has_value());
        EXPECT_EQ(n->name, "Pass");
        EXPECT_EQ(n->page, page("Pass"));
        EXPECT_TRUE(n->stones.empty());
        EXPECT_TRUE(n->pattern_points.empty());
    }
}

TEST(ShapeRecogniser, AnOccupiedPointHasNoName) {
    const ShapeGrid g = grid_from({"...", ".X.", "..."});
    EXPECT_FALSE(shapes::recognise(g, Color::White, at(1, 1)).has_value());
}

TEST(ShapeRecogniser, WhatTheMoveDoesComesBeforeAnyShape) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        Color mover;
        int x, y;
        const char* expected;
        std::optional<std::string_view> page_key;
    };

    // Several rows fit more than one name and so fix the order of the checks. In the suicide row
    // the four neighbours are Black's own, as in the fill row, but the joined chain has no liberty
    // left, so Suicide comes before Fill.
    const Case cases[] = {
        // Black takes the last liberty; the move also makes a one-point jump, but Take wins.
        {"take", {"..X..", ".XOX.", ".....", "....."}, Color::Black, 2, 2, "Take", std::nullopt},
        {"atari", {"..X..", ".XO..", ".....", "....."}, Color::Black, 2, 2, "Atari", "Atari"},
        // Left neighbour first: it has two liberties, the later upper one only one.
        {"take from below",
         {"..XOX..", ".......", ".......", "......."},
         Color::Black,
         3,
         1,
         "Take",
         std::nullopt},
        // The left neighbour (two liberties) comes before the upper one (one liberty).
        {"atari before a later take",
         {"..X..", ".XOX.", ".O...", ".X...", "....."},
         Color::Black,
         2,
         2,
         "Atari",
         "Atari"},
        {"fill", {".X...", "X.X..", ".X...", "....."}, Color::Black, 1, 1, "Fill", std::nullopt},
        {"suicide", {"OXO", "X.X", "OXO"}, Color::Black, 1, 1, "Suicide", "Suicide"},
        {"connect",
         {".....", ".X...", "X.O..", "....."},
         Color::Black,
         1,
         2,
         "Connect",
         std::nullopt},
        {"white connects",
         {".....", ".O...", "O.X..", "....."},
         Color::White,
         1,
         2,
         "Connect",
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ShapeGrid g = grid_from(c.rows);
        auto n = shapes::recognise(g, c.mover, at(c.x, c.y));
        ASSERT_TRUE(n.has_value());
        EXPECT_EQ(n->name, c.expected);
        // Names without a wiki page must leave the optional empty, not hold an empty string.
        if (c.page_key) {
            EXPECT_EQ(n->page, page(*c.page_key));
        } else {
            EXPECT_FALSE(n->page.has_value());
        }
        EXPECT_EQ(n->stones, (std::vector<Point>{Point{static_cast<std::uint8_t>(c.x),
                                                       static_cast<std::uint8_t>(c.y)}}));
        EXPECT_TRUE(n->pattern_points.empty());
    }
}

TEST(ShapeRecogniser, TheCornerPointOfAnEmptyBoardIsNotFill) {
    // The corner has two empty neighbours and two sides off the board; the missing sides must not
    // make the point look surrounded by own stones.
    EXPECT_NE(name_of(shapes::recognise(empty_grid(19, 19), Color::Black, at(0, 0))), "Fill");
    // A one-point board: no neighbours at all, so every neighbour is the mover's.
    EXPECT_EQ(name_of(shapes::recognise(empty_grid(1, 1), Color::Black, at(0, 0))), "Suicide");
}

TEST(ShapeRecogniser, ANeighbourOfOneOwnStoneIsAStretch) {
    ShapeGrid g = empty_grid(19, 19);
    g.set(9, 5, 1);
    auto n = shapes::recognise(g, Color::Black, at(9, 6));
    ASSERT_TRUE(n.has_value());
    EXPECT_EQ(n->name, "Stretch");
    EXPECT_EQ(n->page, page("Stretch"));
    // The comparison includes the order: the move comes first, then the stone it extends from.
    EXPECT_EQ(n->stones, (std::vector<Point>{{9, 6}, {9, 5}}));
    EXPECT_EQ(n->pattern_points, (std::vector<Point>{{9, 6}, {9, 5}}));
}

TEST(ShapeRecogniser, FirstStonesOnAnEmptyNineteenBoard) {
    const ShapeGrid g = empty_grid(19, 19);

    struct Case {
        int x, y;
        const char* expected;
    };

    // On 19 x 19, (16, 3) is on the third line from the right and the fourth from the top, hence
    // 3-4. (2, 9) and (0, 0) get no name here, although describe names both by their lines.
    const Case cases[] = {{15, 3, "4-4 Point"}, {3, 15, "4-4 Point"}, {16, 3, "3-4 Point"},
                          {2, 2, "3-3 Point"},  {14, 4, "5-5 Point"}, {9, 9, "Tengen"},
                          {9, 3, "Hoshi"},      {15, 9, "Hoshi"},     {2, 9, "(none)"},
                          {0, 0, "(none)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(name_of(shapes::recognise(g, Color::Black, at(c.x, c.y))), c.expected);
    }
    auto tengen = shapes::recognise(g, Color::White, at(9, 9));
    // The page key need not follow the shown name: Hoshi leads to StarPoint and the 3-4 Point to
    // Komoku.
    EXPECT_EQ(tengen->page, page("Tengen"));
    auto hoshi = shapes::recognise(g, Color::White, at(9, 3));
    EXPECT_EQ(hoshi->page, page("StarPoint"));
    auto komoku = shapes::recognise(g, Color::White, at(16, 3));
    EXPECT_EQ(komoku->page, page("Komoku"));
    EXPECT_EQ(komoku->stones, (std::vector<Point>{{16, 3}}));
    EXPECT_EQ(komoku->pattern_points.size(), 33U);
}

TEST(ShapeRecogniser, SideStarPoints) {
    EXPECT_EQ(shapes::side_star_points(19, 19),
              (std::vector<Point>{{9, 3}, {9, 15}, {3, 9}, {15, 9}}));
    EXPECT_EQ(shapes::side_star_points(9, 9), (std::vector<Point>{{4, 2}, {4, 6}, {2, 4}, {6, 4}}));
    // Order is top, bottom, left, right. A width of 14 has no middle column, so the top and bottom
    // points drop out, while a height of 13 has middle row 6 and keeps the left and right ones. A
    // side of 7 or 5 gives none at all, even beside a 19.
    EXPECT_EQ(shapes::side_star_points(14, 13), (std::vector<Point>{{3, 6}, {10, 6}}));
    EXPECT_TRUE(shapes::side_star_points(7, 19).empty());
    EXPECT_TRUE(shapes::side_star_points(19, 5).empty());
}

TEST(ShapeRecogniser, LibertiesAreCappedAtThree) {
    // The black chain of three stones has exactly three liberties, (2, 0), (1, 1) and (0, 2), so
    // the first result is a true count and the second a capped one.
    const ShapeGrid g = grid_from({"XX.O", "X.OO", "...O", "OOOO"});
    EXPECT_EQ(shapes::liberties_capped(g, 0, 0), 3);
    EXPECT_EQ(shapes::liberties_capped(g, 3, 0), 3);  // the white chain has five
    EXPECT_EQ(shapes::liberties_capped(g, 2, 2), 0);  // an empty point
    // The count has to cope with a chain that has no liberties, as the black corner stone here:
    // the grid is only a picture and nothing has been captured.
    const ShapeGrid atari = grid_from({"XO.", "O..", "..."});
    EXPECT_EQ(shapes::liberties_capped(atari, 0, 0), 0);
    EXPECT_EQ(shapes::liberties_capped(atari, 1, 0), 2);
}

TEST(ShapeCatalogue, HoldsFiftyEightEntriesWithTheirOwnStonesInTheirPatterns) {
    const auto& cat = shapes::catalogue();
    // Fatal, because the fixed indices below, up to 57, must exist. They also pin the order of the
    // catalogue.
    ASSERT_EQ(cat.size(), 58U);
    EXPECT_EQ(cat[0].name, "Low Chinese Opening");
    EXPECT_EQ(cat[9].name, "Sh\u016Bsaku Opening");
    // 361 is 19 x 19, so this pattern covers the whole board.
    EXPECT_EQ(cat[9].pattern.size(), 361U);
    EXPECT_EQ(cat[28].name, "Tiger\u2019s Mouth");
    EXPECT_EQ(cat[39].name, "Dog\u2019s Head");
    EXPECT_EQ(cat[40].name, "Horse\u2019s Head");
    EXPECT_EQ(cat[47].name, "3-3 Point Invasion");
    EXPECT_EQ(cat[57].name, "5-5 Point");
    for (const auto& e : cat) {
        SCOPED_TRACE(e.name);
        ASSERT_TRUE(e.page.has_value());
        // With a start of 0, rfind can match only at the very beginning, so this checks that the
        // page starts with the base address and a question mark.
        EXPECT_EQ(e.page->rfind(std::string(shapes::WIKI_BASE) + "?", 0), 0U);
        // Both conditions are needed: an anchored entry with 361 points is for square boards only,
        // one with 33 points is not, and neither is a local shape of whatever size.
        EXPECT_EQ(e.square_only, e.anchored && e.pattern.size() >= 95);
        for (const auto& s : e.stones) {
            auto it = std::find_if(e.pattern.begin(), e.pattern.end(),
                                   [&](const PatternPoint& p) { return p.x == s.x && p.y == s.y; });
            // Has to stop the test, since the next line reads through the iterator.
            ASSERT_NE(it, e.pattern.end());
            EXPECT_EQ(it->content, s.sign);
        }
    }
    // The corner area.
    EXPECT_EQ(cat[50].pattern.size(), 33U);
}

// The board symmetry whose effect on offsets is the recogniser's symmetry k.
GridPoint board_symmetry(int k, std::int32_t x, std::int32_t y, std::int32_t n) {
    // The board has to be square, because symmetries 4 to 7 swap the axes. With n = 19, m is 18:
    // symmetry 5 takes (3, 2) to (16, 3) and symmetry 6 takes it to (2, 15).
    const std::int32_t m = n - 1;
    switch (k) {
        case 1:
            return {m - x, y};
        case 2:
            return {x, m - y};
        case 3:
            return {m - x, m - y};
        case 4:
            return {y, x};
        case 5:
            return {m - y, x};
        case 6:
            return {y, m - x};
        case 7:
            return {m - y, m - x};
        default:
            return {x, y};
    }
}

// Draws an entry on an empty 19 x 19 board, turned by symmetry k and with its colours swapped
// when asked. Local shapes are moved to the middle of the board first.
ShapeGrid draw_entry(const ShapeEntry& e, int k, bool swap, GridPoint& shift) {
    ShapeGrid g = empty_grid(19, 19);
    // Anchored entries stay put because their distance from the edges is part of the shape. The
    // shift goes back to the caller, which must add it before the symmetry to find the stones
    // again: offset (1, 2) moves to (8, 9), and symmetry 1 then takes it to (10, 9).
    shift = e.anchored ? GridPoint{0, 0} : GridPoint{7, 7};
    for (const auto& p : e.pattern) {
        const auto [x, y] = board_symmetry(k, p.x + shift.first, p.y + shift.second, 19);
        // Negation swaps black and white and leaves an empty point at 0.
        g.set(x, y, static_cast<std::int8_t>(swap ? -p.content : p.content));
    }
    return g;
}

TEST(ShapeCatalogue, EveryEntryMatchesItsOwnPatternInEveryOrientationAndColour) {
    for (const auto& e : shapes::catalogue()) {
        for (int k = 0; k < 8; ++k) {
            for (bool swap : {false, true}) {
                SCOPED_TRACE(e.name + " symmetry " + std::to_string(k) + (swap ? " swapped" : ""));
                GridPoint shift;
                const ShapeGrid g = draw_entry(e, k, swap, shift);
                // Sets, because the order in which a match lists its stones is not part of the
                // check.
                std::set<GridPoint> expected_stones;
                for (const auto& s : e.stones) {
                    expected_stones.insert(
                        board_symmetry(k, s.x + shift.first, s.y + shift.second, 19));
                }
                // The shape has to be found from whichever of its stones is taken as the move, so
                // each one is tried. The stone stays on the grid here, whereas recognise needs its
                // point empty.
                for (const auto& s : e.stones) {
                    const auto [mx, my] =
                        board_symmetry(k, s.x + shift.first, s.y + shift.second, 19);
                    auto matches = shapes::match_shape(g, mx, my, e);
                    ASSERT_FALSE(matches.empty());
                    bool found = false;
                    for (const auto& m : matches) {
                        std::set<GridPoint> got(m.stones.begin(), m.stones.end());
                        // A shape that looks the same after a turn or mirror can match in more
                        // than one way, so the list is searched for the match with symmetry k and
                        // these very stones.
                        if (m.symmetry == k && got == expected_stones) {
                            found = true;
                            EXPECT_EQ(m.swapped, swap);
                            EXPECT_EQ(m.pattern.size(), e.pattern.size());
                        }
                    }
                    EXPECT_TRUE(found);
                }
            }
        }
    }
}

// Each entry's name comes out of the recogniser for the move at the given stone, in all eight
// orientations and with both colours, when the rest of the pattern is on the board.
TEST(ShapeCatalogue, TheRecogniserNamesEachShapeInEveryOrientationAndColour) {
    struct Case {
        std::size_t entry;  // 0-based place in the catalogue
        std::size_t stone;  // which of its stones is the move
    };

    std::vector<Case> cases;
    for (std::size_t i = 0; i < shapes::catalogue().size(); ++i) {
        const auto& e = shapes::catalogue()[i];
        // The last stone serves as the move unless the loop below picks another.
        cases.push_back({i, e.stones.size() - 1});
    }
    // Moves that would touch two own stones are named Connect before any shape: take a stone
    // with at most one own neighbour instead.
    for (auto& c : cases) {
        const std::string& n = shapes::catalogue()[c.entry].name;
        if (n == "Empty Triangle" || n == "Mouth Shape" || n == "Table Shape")
            c.stone = 1;
        if (n == "Bamboo Joint")
            c.stone = 0;
    }
    for (const auto& c : cases) {
        const ShapeEntry& e = shapes::catalogue()[c.entry];
        const ShapeStone& s = e.stones[c.stone];
        for (int k = 0; k < 8; ++k) {
            for (bool swap : {false, true}) {
                SCOPED_TRACE(e.name + " (" + std::to_string(c.entry + 1) + ") symmetry " +
                             std::to_string(k) + (swap ? " swapped" : ""));
                GridPoint shift;
                ShapeGrid g = draw_entry(e, k, swap, shift);
                const auto [mx, my] = board_symmetry(k, s.x + shift.first, s.y + shift.second, 19);
                // The colour flips with the swap: a stone of sign 1 is Black's move when swap is
                // false and White's when it is true.
                const bool black = (s.sign > 0) != swap;
                // The drawing includes the move's own stone, and recognise gives no name for an
                // occupied point, so the stone is lifted first.
                g.set(mx, my, 0);
                auto n = shapes::recognise(g, black ? Color::Black : Color::White, at(mx, my));
                ASSERT_TRUE(n.has_value());
                // Earlier entries that share the name (the approaches and enclosures) count.
                EXPECT_EQ(n->name, e.name);
            }
        }
    }
}

// On boards other than 19 x 19 a corner point's name always agrees with its lines from the two
// nearest edges; a 9 x 9 first stone is never named by where it would stand on 19 x 19.
TEST(ShapeCornerNames, AgreeWithTheLinesFromTheNearestEdgesOnEveryBoardSize) {
    for (int w : {2, 5, 7, 8, 9, 10, 11, 13, 14, 17, 19, 21, 25}) {
        // Pairing a width with 13 adds boards that are not square, where the nearest edges across
        // and down are measured with different sizes.
        for (int h : {w, 13}) {
            const ShapeGrid g = empty_grid(w, h);
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    auto n = shapes::recognise(g, Color::Black, at(x, y));
                    if (!n)
                        continue;
                    int a = 0;
                    int b = 0;
                    char rest[8] = {};
                    // Only names of the form "3-4 Point" fill all three fields; Tengen or Hoshi
                    // stop at the first number and are passed over. The 7 in the format leaves
                    // room in rest for the closing zero.
                    if (std::sscanf(n->name.c_str(), "%d-%d %7s", &a, &b, rest) != 3)
                        continue;
                    // Lines count from 1 at the nearer edge. On 9 x 9, x = 6 gives min(3, 7) = 3
                    // and y = 3 gives min(6, 4) = 4, the 3-4 Point.
                    const int d1 = std::min(w - x, x + 1);
                    const int d2 = std::min(h - y, y + 1);
                    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " at " +
                                 std::to_string(x) + "," + std::to_string(y) + ": " + n->name);
                    // The smaller and larger numbers are compared separately, so it does not
                    // matter which of the two belongs to the column.
                    EXPECT_EQ(std::min(a, b), std::min(d1, d2));
                    EXPECT_EQ(std::max(a, b), std::max(d1, d2));
                }
            }
        }
    }
    const ShapeGrid nine = empty_grid(9, 9);
    EXPECT_EQ(name_of(shapes::recognise(nine, Color::Black, at(2, 4))), "Hoshi");  // not 5-5
    EXPECT_EQ(name_of(shapes::recognise(nine, Color::Black, at(4, 2))), "Hoshi");
    EXPECT_EQ(name_of(shapes::recognise(nine, Color::Black, at(4, 4))), "Tengen");
    EXPECT_EQ(name_of(shapes::recognise(nine, Color::Black, at(2, 2))), "3-3 Point");
    EXPECT_EQ(name_of(shapes::recognise(nine, Color::Black, at(6, 3))), "3-4 Point");
    const ShapeGrid thirteen = empty_grid(13, 13);
    // x = 4 is the fifth line from the left and y = 3 the fourth from the top; in the next check x
    // = 9 is 13 - 9 = 4 lines from the right.
    EXPECT_EQ(name_of(shapes::recognise(thirteen, Color::Black, at(4, 3))), "4-5 Point");
    EXPECT_EQ(name_of(shapes::recognise(thirteen, Color::Black, at(9, 3))), "4-4 Point");
}

TEST(ShapeDescribe, NamesAPointByItsLinesWhenNothingElseFits) {
    Board board(19, 19);

    struct Case {
        int x, y;
        const char* expected;
    };

    const Case cases[] = {{2, 9, "3-10 Point"}, {0, 0, "1-1 Point"}, {18, 5, "1-6 Point"},
                          {15, 3, "4-4 Point"}, {9, 9, "Tengen"},    {6, 9, "(none)"},
                          {12, 7, "(none)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        auto n = shapes::describe(board, Color::Black, at(c.x, c.y));
        EXPECT_EQ(name_of(n), c.expected);
        // Picks the names made from lines alone, which carry the one stone but no pattern and no
        // page. The 4-4 Point at x = 15 also has a dash but comes from the recogniser, so it is
        // left out.
        if (n && std::string_view(c.expected).find("-") != std::string_view::npos && c.x != 15) {
            EXPECT_EQ(n->stones, (std::vector<Point>{Point{static_cast<std::uint8_t>(c.x),
                                                           static_cast<std::uint8_t>(c.y)}}));
            EXPECT_TRUE(n->pattern_points.empty());
            EXPECT_FALSE(n->page.has_value());
        }
    }
    // An occupied point: the recogniser gives nothing, the lines still name it.
    board.put(Point{2, 3}, 2);
    EXPECT_EQ(name_of(shapes::describe(board, Color::Black, at(2, 3))), "3-4 Point");
    EXPECT_EQ(name_of(shapes::describe(board, Color::White, Vertex::pass())), "Pass");
    // The grid of a board: black 1, white -1, rows from the top.
    const ShapeGrid g = shapes::grid_of(board);
    EXPECT_EQ(g.width, 19);
    EXPECT_EQ(g.at(2, 3), -1);
    board.put(Point{4, 0}, 1);
    // Cells run along the rows, so column 4 of row 0 is index 4.
    EXPECT_EQ(shapes::grid_of(board).cells[4], 1);
}

TEST(ShapeOpenings, AreFoundOnlyOnNineteenBoardsWithAnEmptyWindow) {
    ShapeGrid g = empty_grid(19, 19);
    g.set(3, 3, 1);
    g.set(16, 3, 1);
    // The move itself is not on the grid: the two black stones and the point asked about together
    // make the opening.
    EXPECT_EQ(name_of(shapes::recognise(g, Color::Black, at(10, 2))), "Low Chinese Opening");
    g.set(9, 1, -1);  // a stone inside the window spoils it
    EXPECT_NE(name_of(shapes::recognise(g, Color::Black, at(10, 2))), "Low Chinese Opening");
    // The same coordinates on a wider board: the stone at x = 16 is now on the fifth line from the
    // right instead of the third, and the opening must not be named.
    ShapeGrid wide = empty_grid(21, 21);
    wide.set(3, 3, 1);
    wide.set(16, 3, 1);
    EXPECT_NE(name_of(shapes::recognise(wide, Color::Black, at(10, 2))), "Low Chinese Opening");
}

}  // namespace
}  // namespace moriv::game
