#include <algorithm>

#include <gtest/gtest.h>

#include "moriv/game/board.h"
#include "moriv/review/findings.h"

#include "i18n/coordinates.h"
#include "i18n/scoped_languages.h"
#include "panels/moves/rows.h"
#include "record_fixture.h"

namespace moriv::app::panels::moves {
namespace {

using testing::analysis;
using testing::candidate;
using testing::Line;

TEST(MovesRows, EachMoveOfTheLineWithTheReviewsLossAndClass) {
    Line line(4);
    const double leads[] = {0.0, 0.5, 8.0, -1.0, 14.0};
    for (std::size_t i = 0; i < line.nodes.size(); ++i)
        line.analyses[line.nodes[i]] = analysis(leads[i]);
    // Where the third move was played, the engine liked another point better, and the played
    // move had a share of the visits.
    const game::Point played = *line.game.node_move(line.nodes[3])->point();
    line.analyses[line.nodes[2]] =
        analysis(8.0, {candidate(game::Vertex::at({9, 9}), 0, 8.0, 300),
                       candidate(game::Vertex::at(played), 1, 2.0, 100)});
    const auto classes = review::classes::defaults();
    DescriptionCache descriptions;
    const auto rows =
        build_rows(line.game, line.analyses, classes, line.nodes.back(), descriptions, 1);

    ASSERT_EQ(rows.size(), 4u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const game::NodeKey node = line.nodes[i + 1];
        EXPECT_EQ(rows[i].node, node);
        EXPECT_EQ(rows[i].number, i + 1);
        EXPECT_EQ(rows[i].white, i % 2 == 1);
        EXPECT_FALSE(rows[i].in_variation);
        const auto loss = review::move_loss(line.game, line.analyses, node);
        ASSERT_TRUE(loss);
        EXPECT_EQ(rows[i].class_index, review::classes::classify(classes.thresholds, *loss));
    }
    EXPECT_EQ(rows[2].best, "K10");
    EXPECT_EQ(rows[2].best_point, (game::Point{9, 9}));
    EXPECT_EQ(rows[2].visits, "25.0%");
    EXPECT_FALSE(rows[0].best);
    EXPECT_FALSE(rows[0].visits);  // the root's analysis has no candidates
}

TEST(MovesRows, MovesAfterTheFirstStepOffTheMainLineAreInAVariation) {
    Line line(3);
    // A variation at the second move, continued by one more move.
    const game::NodeKey side =
        testing::play(line.game, line.nodes[1], game::Color::White, game::Point{10, 10});
    const game::NodeKey after =
        testing::play(line.game, side, game::Color::Black, game::Point{11, 11});
    DescriptionCache descriptions;
    const auto rows =
        build_rows(line.game, line.analyses, review::classes::defaults(), after, descriptions, 1);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FALSE(rows[0].in_variation);
    EXPECT_TRUE(rows[1].in_variation);
    EXPECT_TRUE(rows[2].in_variation);
    EXPECT_FALSE(rows[1].change);  // no analysis: no change, no class
    EXPECT_FALSE(rows[1].class_index);
}

TEST(MovesRows, SetupNodesGiveNoRows) {
    game::Game g = game::new_game(19, 19, game::Rules(), 6.5);
    const game::NodeKey setup = g.insert_child(
        g.root(), 0, sgf::PropertyList{sgf::Property{"AB", sgf::ValueList{"dd", "pp"}}});
    DescriptionCache descriptions;
    EXPECT_TRUE(build_rows(g, {}, review::classes::defaults(), setup, descriptions, 1).empty());
}

TEST(MovesRows, TheCacheIsSharedUntilTheLineOrTheRevisionChanges) {
    Line line(3);
    DescriptionCache descriptions;
    RowsCache cache;
    const auto classes = review::classes::defaults();
    const auto a =
        cache.rows(line.game, line.analyses, classes, line.nodes.back(), descriptions, 1, 1);
    const auto b =
        cache.rows(line.game, line.analyses, classes, line.nodes.back(), descriptions, 1, 1);
    EXPECT_EQ(a.get(), b.get());
    EXPECT_EQ(cache.builds(), 1u);
    const auto c =
        cache.rows(line.game, line.analyses, classes, line.nodes.back(), descriptions, 2, 1);
    EXPECT_NE(a.get(), c.get());
    const auto d = cache.rows(line.game, line.analyses, classes, line.nodes[2], descriptions, 2, 1);
    EXPECT_EQ(d->size(), 2u);
    EXPECT_EQ(a->size(), 3u);  // a handle on the old list stays valid
    EXPECT_EQ(cache.builds(), 3u);
}

// The rows hold texts: a change of coordinates or of language reaches them at the next ask,
// in the frame of the change, with neither the line nor the revision moving.
TEST(MovesRows, ACoordinatesOrLanguageChangeRewritesTheCachedRows) {
    Line line(3);
    DescriptionCache descriptions;
    RowsCache cache;
    const auto classes = review::classes::defaults();
    const auto ask = [&]() {
        return cache.rows(line.game, line.analyses, classes, line.nodes.back(), descriptions, 1, 1);
    };
    i18n::coordinates::set_style_setting("gtp");
    const auto gtp = ask();
    EXPECT_EQ(ask().get(), gtp.get());
    i18n::coordinates::set_style_setting("kanji");
    const auto kanji = ask();
    ASSERT_NE(kanji.get(), gtp.get());
    ASSERT_EQ(kanji->size(), gtp->size());
    EXPECT_NE((*kanji)[0].move, (*gtp)[0].move);
    const game::Point first = *line.game.node_move(line.nodes[1])->point();
    EXPECT_EQ((*kanji)[0].move,
              i18n::coordinates::vertex_name(i18n::coordinates::CoordinateStyle::Kanji, first.x,
                                             first.y, line.game.height()));
    i18n::coordinates::set_style_setting("kanji");
    EXPECT_EQ(ask().get(), kanji.get()) << "the same style again keeps the rows";
    {
        const i18n::testing::ScopedLanguages german({}, {"de"});
        EXPECT_NE(ask().get(), kanji.get());
    }
    i18n::coordinates::set_style_setting("");
    EXPECT_EQ(cache.builds(), 3u);
}

// The cache's rows leave their shape names to be asked for: a row is named the first time it
// is asked, as `build_rows` names it, and named again only for another document revision or
// another list of rows.
TEST(MovesRows, TheCachedRowsNameTheirShapesOnlyWhenAsked) {
    Line line(8);
    const game::Point played = *line.game.node_move(line.nodes[3])->point();
    line.analyses[line.nodes[2]] =
        analysis(0.0, {candidate(game::Vertex::at({3, 3}), 0, 1.0, 300),
                       candidate(game::Vertex::at(played), 1, 0.0, 100)});
    const auto classes = review::classes::defaults();
    DescriptionCache full_descriptions;
    const auto full =
        build_rows(line.game, line.analyses, classes, line.nodes.back(), full_descriptions, 1);
    ASSERT_TRUE(std::any_of(full.begin(), full.end(), [](const MoveRow& r) { return r.shape; }));
    ASSERT_TRUE(full[2].best_shape) << "the engine's 4-4 point has a name";

    DescriptionCache descriptions;
    RowsCache cache;
    const auto rows =
        cache.rows(line.game, line.analyses, classes, line.nodes.back(), descriptions, 1, 1);
    ASSERT_EQ(rows->size(), full.size());
    for (const MoveRow& r : *rows) {
        EXPECT_FALSE(r.shape);
        EXPECT_FALSE(r.best_shape);
    }
    EXPECT_EQ(cache.named(), 0u);
    for (const std::size_t i : {2U, 0U, 2U, 7U}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cache.shapes(line.game, i, descriptions, 1),
                  (RowShapes{full[i].shape, full[i].best_shape}));
    }
    EXPECT_EQ(cache.named(), 3u);
    EXPECT_EQ(cache.shapes(line.game, 99, descriptions, 1), RowShapes{});
    cache.shapes(line.game, 2, descriptions, 2);
    EXPECT_EQ(cache.named(), 4u) << "another document revision names again";
    cache.rows(line.game, line.analyses, classes, line.nodes.back(), descriptions, 2, 2);
    cache.shapes(line.game, 2, descriptions, 2);
    EXPECT_EQ(cache.named(), 5u) << "new rows are named afresh";
}

TEST(MovesRows, TheRowOfANodeAndTheComingFinding) {
    Line line(3);
    DescriptionCache descriptions;
    const auto rows = build_rows(line.game, line.analyses, review::classes::defaults(),
                                 line.nodes.back(), descriptions, 1);
    EXPECT_EQ(row_of(rows, line.nodes[2]), 1u);
    EXPECT_FALSE(row_of(rows, line.nodes[0]));
    const std::set<game::NodeKey> findings{line.nodes[2]};
    EXPECT_EQ(coming_finding(line.game, rows, line.nodes[1], &findings), line.nodes[2]);
    EXPECT_FALSE(coming_finding(line.game, rows, line.nodes[2], &findings));
    EXPECT_FALSE(coming_finding(line.game, rows, line.nodes[1], nullptr));
}

TEST(MovesFindings, TheFilteredMovesAreKeptUntilTheLineTheRevisionOrTheFilterChanges) {
    Line line(6);
    const double leads[] = {0.0, 0.5, 9.0, -4.0, 3.0, 2.5, 30.0};
    for (std::size_t i = 0; i < line.nodes.size(); ++i)
        line.analyses[line.nodes[i]] = analysis(leads[i]);
    const auto classes = review::classes::defaults();
    const review::FindingSettings settings;
    FindingsCache cache;
    const game::NodeKey end = line.nodes.back();
    const review::FindingsFilter mistakes;
    const auto* found = cache.nodes(line.game, line.analyses, classes, settings, mistakes, end, 1);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(*found,
              *review::filter_nodes(line.game, line.analyses, end, classes, settings, mistakes));
    cache.nodes(line.game, line.analyses, classes, settings, mistakes, end, 1);
    EXPECT_EQ(cache.builds(), 1u);
    cache.nodes(line.game, line.analyses, classes, settings, mistakes, end, 2);
    review::FindingsFilter white = mistakes;
    white.player = 1;
    cache.nodes(line.game, line.analyses, classes, settings, white, end, 2);
    EXPECT_EQ(cache.builds(), 3u);
    // A filter that keeps everything marks nothing.
    review::FindingsFilter all;
    all.kind = review::FindingsKind::All;
    EXPECT_EQ(cache.nodes(line.game, line.analyses, classes, settings, all, end, 2), nullptr);
}

TEST(ShapeDiagram, TheWindowReachesAnEdgeWithinFourLines) {
    game::Board b(19, 19);
    b = game::board::set_point(b, {3, 2}, 1);
    const game::Point move{2, 2};
    const auto d = shape_diagram(b, game::Color::Black, game::Vertex::at(move), game::Rules());
    ASSERT_TRUE(d);
    EXPECT_EQ(d->first_column, 0);
    EXPECT_EQ(d->first_row, 0);
    EXPECT_TRUE(d->edges[0]);
    EXPECT_TRUE(d->edges[1]);
    EXPECT_FALSE(d->edges[2]);
    EXPECT_FALSE(d->edges[3]);
    const std::size_t width = d->last_column - d->first_column + 1;
    EXPECT_EQ(d->cells.size(), width * (d->last_row - d->first_row + 1u));
    EXPECT_EQ(d->move_index, 2 * width + 2);
    EXPECT_EQ(d->cells[d->move_index], game::Color::Black);
}

TEST(ShapeDiagram, AMoveInTheMiddleShowsTwoLinesAroundIt) {
    // Tengen on an empty board has a name but no catalogue entry: a margin of 2 on each side.
    const game::Board b(19, 19);
    const auto d = shape_diagram(b, game::Color::White, game::Vertex::at({9, 9}), game::Rules());
    ASSERT_TRUE(d);
    EXPECT_EQ(d->first_column, 7);
    EXPECT_EQ(d->last_column, 11);
    EXPECT_EQ(d->first_row, 7);
    EXPECT_EQ(d->last_row, 11);
    EXPECT_EQ(d->edges, (std::array<bool, 4>{}));
    EXPECT_EQ(d->cells.size(), 25u);
    for (bool mark : d->marks)
        EXPECT_FALSE(mark);
}

TEST(DescriptionCache, BuiltOncePerKeyAndEmptiedWhenTheDocumentChanges) {
    Line line(2);
    DescriptionCache cache;
    const game::NodeKey node = line.nodes[2];
    const auto first =
        cache.describe(line.game, 5, node, {}, game::Color::Black, game::Vertex::at({9, 9}));
    cache.describe(line.game, 5, node, {}, game::Color::Black, game::Vertex::at({9, 9}));
    EXPECT_EQ(cache.built(), 1u);
    // A pass is one key however it came.
    cache.describe(line.game, 5, node, {}, game::Color::Black, game::Vertex::pass());
    cache.describe(line.game, 5, node, {}, game::Color::Black, game::Vertex::pass());
    EXPECT_EQ(cache.built(), 2u);
    const auto again =
        cache.describe(line.game, 6, node, {}, game::Color::Black, game::Vertex::at({9, 9}));
    EXPECT_EQ(cache.built(), 3u);
    ASSERT_TRUE(first && again);
    EXPECT_EQ(first->description.name, again->description.name);
}

}  // namespace
}  // namespace moriv::app::panels::moves
