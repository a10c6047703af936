// The board menu's first rows: the right-clicked candidate's line added as a variation lands
// on the line's last move, and Go to Move lands on the move that placed the stone.
#include "app/board/menu.h"

#include <gtest/gtest.h>

#include "moriv/review/review.h"

#include "app/app.h"
#include "app/board/board_app.h"
#include "board/placement.h"

namespace moriv::app::board_menu {
namespace {

using game::Vertex;

review::ClassifiedCandidate candidate(Vertex mv, std::vector<Vertex> pv) {
    review::ClassifiedCandidate c;
    c.mv = mv;
    c.pv = std::move(pv);
    return c;
}

board::BoardView view_with(std::vector<review::ClassifiedCandidate> list) {
    board::BoardView view;
    view.candidates = board::CandidateOverlay{};
    view.candidates->candidates = std::move(list);
    return view;
}

TEST(BoardMenu, AnAddedVariationLandsOnItsLastMove) {
    App app;
    board::testing::open_record(app, "(;GM[1]FF[4]SZ[9];B[ee])");
    const game::NodeKey start = app.doc.current;
    const Vertex c3 = Vertex::at({2, 6});
    const board::BoardView view = view_with({
        candidate(Vertex::at({6, 2}), {}),
        candidate(c3, {c3, Vertex::at({6, 6}), Vertex::at({2, 2})}),
    });
    // A candidate with no line, and a point that is no candidate, add nothing.
    EXPECT_EQ(candidate_line(view, app.doc.game(), start, Vertex::at({6, 2})), std::nullopt);
    EXPECT_EQ(candidate_line(view, app.doc.game(), start, Vertex::at({0, 0})), std::nullopt);
    const auto line = candidate_line(view, app.doc.game(), start, c3);
    ASSERT_TRUE(line);
    ASSERT_EQ(line->size(), 3u);
    EXPECT_EQ(line->front(), (game::Move{game::Color::White, c3}));
    EXPECT_EQ(line->back(), (game::Move{game::Color::White, Vertex::at({2, 2})}));
    apply(app, choice::AddVariation{*line});
    const game::Game& g = app.doc.game();
    EXPECT_EQ(g.entry(app.doc.current).move_number(), 4u);
    EXPECT_EQ(g.parent(g.parent(g.parent(app.doc.current).value()).value()).value(), start);
    // The same line again follows the nodes already there.
    const std::size_t nodes = g.node_count();
    app.doc.current = start;
    apply(app, choice::AddVariation{*line});
    EXPECT_EQ(g.node_count(), nodes);
    EXPECT_EQ(g.entry(app.doc.current).move_number(), 4u);
}

TEST(BoardMenu, GoToMoveLandsOnTheMoveThatPlacedTheStone) {
    App app;
    board::testing::open_record(app, "(;GM[1]FF[4]SZ[9]AB[aa];B[ee];W[cc];B[gg])");
    const game::Game& g = app.doc.game();
    const auto placed = board::move_of_stone(g, app.doc.current, {2, 2});
    ASSERT_TRUE(placed);
    apply(app, choice::GoTo{*placed});
    EXPECT_EQ(g.entry(app.doc.current).move_number(), 2u);
    // A setup stone has no move to go to.
    EXPECT_EQ(board::move_of_stone(g, app.doc.current, {0, 0}), std::nullopt);
}

}  // namespace
}  // namespace moriv::app::board_menu
