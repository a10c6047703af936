// The pointer's previews and the activity halos as data: the rest before a candidate's line
// shows, the line played out with its numbers, which boards show a preview, the stone a click
// would place, and the halos that follow the growth of the candidates' visits.
#include "board/hover.h"

#include <gtest/gtest.h>

#include "moriv/game/game.h"
#include "moriv/game/rules.h"

#include "board/analysed_game.h"

namespace moriv::app::board {
namespace {

game::Vertex at(std::uint8_t x, std::uint8_t y) {
    return game::Vertex::at({x, y});
}

TEST(HoverWait, ALineShowsAfterTheRestAndAnotherCandidateStartsItAgain) {
    HoverTimer timer;
    EXPECT_DOUBLE_EQ(hover_wait(timer, at(3, 3), 10.0), PREVIEW_DELAY_SECONDS);
    EXPECT_NEAR(hover_wait(timer, at(3, 3), 10.15), 0.05, 1e-9);
    EXPECT_DOUBLE_EQ(hover_wait(timer, at(3, 3), 10.2), 0.0);
    EXPECT_DOUBLE_EQ(hover_wait(timer, at(3, 3), 11.0), 0.0);  // no motion needed
    EXPECT_DOUBLE_EQ(hover_wait(timer, at(4, 4), 11.1), PREVIEW_DELAY_SECONDS);
    EXPECT_NEAR(hover_wait(timer, at(4, 4), 11.2), 0.1, 1e-9);
    // Leaving the candidates and coming back waits the whole rest again.
    hover_wait(timer, std::nullopt, 11.3);
    EXPECT_DOUBLE_EQ(hover_wait(timer, at(4, 4), 11.4), PREVIEW_DELAY_SECONDS);
}

TEST(PlayLine, MovesAlternateFromThePlayerToMoveAndCapturedStonesLoseTheirNumbers) {
    game::Game g = game::new_game(9, 9, game::Rules(), 6.5);
    // White to move after Black's stone at (1, 0); the line captures a white stone at (0, 0).
    const game::NodeKey b1 = testing::play(g, g.root(), "B", "ba");
    const PlayedLine line = play_line(g, b1, {at(0, 0), at(0, 1), game::Vertex::pass(), at(5, 5)});
    ASSERT_EQ(line.moves.size(), 4u);
    EXPECT_EQ(line.moves[0], (game::Move{game::Color::White, at(0, 0)}));
    EXPECT_EQ(line.moves[1], (game::Move{game::Color::Black, at(0, 1)}));
    EXPECT_EQ(line.moves[2], (game::Move{game::Color::White, game::Vertex::pass()}));
    EXPECT_EQ(line.moves[3], (game::Move{game::Color::Black, at(5, 5)}));
    EXPECT_EQ(line.board->at({0, 0}), 0);  // captured by move 2
    EXPECT_EQ(line.board->at({5, 5}), game::stone_value(game::Color::Black));
    const std::vector<std::pair<game::Point, std::uint32_t>> numbered{{{0, 1}, 2}, {{5, 5}, 4}};
    EXPECT_EQ(line.numbered, numbered);
    // The position the line starts from is untouched.
    EXPECT_EQ(g.position(b1)->at({0, 0}), 0);

    // A move the rules refuse ends the line there.
    const PlayedLine refused = play_line(g, b1, {at(2, 2), at(1, 0), at(6, 6)});
    EXPECT_EQ(refused.moves.size(), 1u);
    EXPECT_EQ(refused.numbered.size(), 1u);
}

TEST(PreviewApplies, ACandidateLineShowsOnBoardsThatPlayLinesOutOrUnderThePointer) {
    LinePreview p;
    p.document = 7;
    p.shown_at = game::NodeKey{3, 1};
    p.played.moves = {game::Move{game::Color::Black, at(2, 2)}};

    struct Case {
        const char* name;
        bool started_with_hover_pv;
        PreviewSource source;
        bool replaces;
        bool board_hover_pv;
        bool pointer_over;
        bool shown;
    };

    const Case cases[] = {
        {"a board that plays lines out", false, PreviewSource::Board, false, true, false, true},
        {"another board, pointer elsewhere", true, PreviewSource::Board, false, false, false,
         false},
        {"another board under the pointer, begun on a hover board", true, PreviewSource::Board,
         false, false, true, true},
        {"under the pointer, begun on a plain board", false, PreviewSource::Board, false, false,
         true, false},
        {"a panel's best move shows on every board", false, PreviewSource::PanelMove, true, false,
         false, true},
        {"a graph line shows on every board", false, PreviewSource::GraphLine, false, false, false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        p.hover_pv = c.started_with_hover_pv;
        p.source = c.source;
        p.replaces = c.replaces ? std::optional(game::NodeKey{5, 1}) : std::nullopt;
        EXPECT_EQ(preview_applies(p, 7, p.shown_at, c.board_hover_pv, c.pointer_over), c.shown);
    }
    // Only at its node of its document.
    p.source = PreviewSource::GraphLine;
    EXPECT_FALSE(preview_applies(p, 8, p.shown_at, true, true));
    EXPECT_FALSE(preview_applies(p, 7, game::NodeKey{4, 1}, true, true));
}

TEST(SetPreview, AMatchingPreviewStaysAndOnlyItsFlagFollows) {
    testing::AnalysedGame ag;
    review::ClassifiedCandidate c;
    c.mv = at(2, 5);
    c.pv = {at(2, 5), at(3, 6), at(4, 7)};
    std::optional<LinePreview> preview;
    set_preview(preview, ag.game, 1, 5, ag.shown, ag.shown, c, 2, false);
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->played.moves.size(), 3u);
    const auto* board_before = preview->played.board.get();
    set_preview(preview, ag.game, 1, 5, ag.shown, ag.shown, c, 2, true);
    EXPECT_TRUE(preview->hover_pv);
    EXPECT_EQ(preview->played.board.get(), board_before);  // not played again
    // Another edit revision or a shorter prefix plays it again.
    set_preview(preview, ag.game, 1, 6, ag.shown, ag.shown, c, 0, true);
    EXPECT_EQ(preview->played.moves.size(), 1u);
    EXPECT_EQ(preview->revision, 6u);
}

TEST(ToolStone, PlayAndTheSetupToolsPlaceAStoneShiftSwapsTheSetupColour) {
    using S = std::optional<std::pair<game::Color, bool>>;
    const auto W = game::Color::White;
    const auto B = game::Color::Black;
    EXPECT_EQ(tool_stone(tool::Play{}, W, false), (S{{W, false}}));
    EXPECT_EQ(tool_stone(tool::Play{}, W, true), (S{{W, false}}));
    EXPECT_EQ(tool_stone(tool::SetupBlack{}, W, false), (S{{B, true}}));
    EXPECT_EQ(tool_stone(tool::SetupBlack{}, W, true), (S{{W, true}}));
    EXPECT_EQ(tool_stone(tool::SetupWhite{}, B, true), (S{{B, true}}));
    EXPECT_EQ(tool_stone(tool::Erase{}, B, false), S{});
    EXPECT_EQ(tool_stone(tool::Score{}, B, false), S{});
}

TEST(Halos, GrowingVisitsLightTheirCandidatesUntilTheSearchEnds) {
    const game::NodeKey node{2, 1};
    const game::Vertex a = at(1, 1);
    const game::Vertex b = at(2, 2);
    const game::Vertex c = at(3, 3);
    std::vector<review::ClassifiedCandidate> shown(2);
    shown[0].mv = a;
    shown[1].mv = b;  // c is not shown
    HaloState state;
    using Halos = std::vector<std::pair<game::Vertex, float>>;
    // The first frame on a node only learns the visits.
    EXPECT_EQ(halos_step(state, 1, node, {{a, 10}, {b, 10}, {c, 10}}, true, shown), Halos{});
    // a gains 100, b 10 (strength 0.1, raised to 0.3), c is not shown.
    EXPECT_EQ(halos_step(state, 1, node, {{a, 110}, {b, 20}, {c, 50}}, true, shown),
              (Halos{{a, 1.0F}, {b, 0.3F}}));
    // No gain while the search runs: the halos stay.
    EXPECT_EQ(halos_step(state, 1, node, {{a, 110}, {b, 20}, {c, 50}}, true, shown),
              (Halos{{a, 1.0F}, {b, 0.3F}}));
    // Only b gains: a drops out.
    EXPECT_EQ(halos_step(state, 1, node, {{a, 110}, {b, 40}, {c, 50}}, true, shown),
              (Halos{{b, 1.0F}}));
    // The search ended: gone, even with a gain in that frame.
    EXPECT_EQ(halos_step(state, 1, node, {{a, 120}, {b, 40}, {c, 50}}, false, shown), Halos{});
    // Another node, or the same key in another document, starts over without gains.
    EXPECT_EQ(halos_step(state, 2, node, {{a, 500}}, true, shown), Halos{});
    EXPECT_EQ(halos_step(state, 2, node, {{a, 600}}, true, shown), (Halos{{a, 1.0F}}));
}

}  // namespace
}  // namespace moriv::app::board
