// The position a line reaches from a node: numbering, colours, the legal prefix, passes and ko.
#include "board/line_preview.h"

#include <gtest/gtest.h>

#include "moriv/game/record.h"
#include "moriv/sgf/parser.h"

namespace moriv::app::board::line_preview {
namespace {

using game::Point;
using game::Vertex;

game::Game game_of(std::string_view sgf) {
    auto parsed = sgf::parser::parse(sgf);
    EXPECT_TRUE(parsed);
    auto g = game::from_sgf(parsed->collection.front(), true);
    EXPECT_TRUE(g);
    return std::move(*g);
}

std::vector<std::string> rows_of(const game::Board& b) {
    std::vector<std::string> out;
    for (std::uint8_t y = 0; y < b.height(); ++y) {
        std::string row;
        for (std::uint8_t x = 0; x < b.width(); ++x)
            row += ".XO"[b.at({x, y})];
        out.push_back(row);
    }
    return out;
}

// "B", "W", "B-", …: each move's colour, a dash for a pass.
std::string colours_of(const std::vector<game::Move>& moves) {
    std::string out;
    for (const game::Move& m : moves) {
        if (!out.empty())
            out += ' ';
        out += game::color_letter(m.color);
        if (m.is_pass())
            out += '-';
    }
    return out;
}

Vertex at(std::uint8_t x, std::uint8_t y) {
    return Vertex::at(Point{x, y});
}

// A ko on a 5×5 board with Black to play: Black at (2,1) takes the white stone at (1,1), and
// White may not take back at once. Chinese rules forbid repeated positions in the record.
constexpr std::string_view KO =
    "(;GM[1]FF[4]SZ[5]RU[Chinese]PL[B]AB[ba][ab][bc]AW[ca][db][cc][bb])";

TEST(LinePreview, PlaysTheLegalPrefixWithNumbersAndAlternatingColours) {
    const game::Game g = game_of(KO);
    const game::NodeKey root = g.root();
    const std::vector<std::string> start = rows_of(*g.position(root));
    ASSERT_EQ(start, (std::vector<std::string>{".XO..", "XO.O.", ".XO..", ".....", "....."}));
    ASSERT_EQ(g.position(root)->ko(), std::nullopt);

    struct Case {
        const char* name;
        std::vector<Vertex> line;
        std::vector<std::pair<Point, std::uint32_t>> numbered;
        std::string colours;
        std::vector<std::string> rows;
        std::optional<Point> ko;
    };

    const Case cases[] = {
        {"empty line", {}, {}, "", start, std::nullopt},
        {"the capture makes a ko and the retake ends the line",
         {at(2, 1), at(1, 1), at(4, 4)},
         {{{2, 1}, 1}},
         "B",
         {".XO..", "X.XO.", ".XO..", ".....", "....."},
         Point{1, 1}},
        {"a pass first: the stone after it is White's and numbered 2",
         {Vertex::pass(), at(4, 4)},
         {{{4, 4}, 2}},
         "B- W",
         {".XO..", "XO.O.", ".XO..", ".....", "....O"},
         std::nullopt},
        {"the third move on an occupied point",
         {at(4, 4), at(4, 3), at(1, 0), at(3, 3)},
         {{{4, 4}, 1}, {{4, 3}, 2}},
         "B W",
         {".XO..", "XO.O.", ".XO..", "....O", "....X"},
         std::nullopt},
        {"passes clear the ko; the retake that repeats the start is played",
         {at(2, 1), Vertex::pass(), Vertex::pass(), at(1, 1)},
         {{{2, 1}, 1}, {{1, 1}, 4}},
         "B W- B- W",
         start,
         Point{2, 1}},
        {"off the board", {at(5, 0)}, {}, "", start, std::nullopt},
    };
    for (const Case& c : cases) {
        const LinePreview p = position_after_line(g, root, c.line);
        EXPECT_EQ(p.numbered, c.numbered) << c.name;
        EXPECT_EQ(colours_of(p.moves), c.colours) << c.name;
        EXPECT_EQ(rows_of(p.position), c.rows) << c.name;
        EXPECT_EQ(p.position.ko(), c.ko) << c.name;
    }
    // The game's own position is untouched.
    EXPECT_EQ(rows_of(*g.position(root)), start);

    const LinePreview taken = position_after_line(g, root, std::vector<Vertex>{at(2, 1)});
    EXPECT_EQ(taken.position.captures_of(game::Color::Black), 1u);
    EXPECT_EQ(taken.moves.front().vertex, at(2, 1));
}

TEST(LinePreview, StartsFromTheNodesPlayerToMove) {
    const game::Game g = game_of("(;GM[1]FF[4]SZ[5];B[cc])");
    const game::NodeKey after_black = g.entry(g.root()).children().front();
    const LinePreview p =
        position_after_line(g, after_black, std::vector<Vertex>{at(0, 0), at(1, 1)});
    EXPECT_EQ(colours_of(p.moves), "W B");
    EXPECT_EQ(rows_of(p.position),
              (std::vector<std::string>{"O....", ".X...", "..X..", ".....", "....."}));
}

}  // namespace
}  // namespace moriv::app::board::line_preview
