#include "panels/chart/series.h"

#include <cmath>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "panels/chart/chart_fixture.h"
#include "panels/line_records.h"

namespace moriv::app::panels::chart {
namespace {

using testing::ChartLine;

ChartSeries collect(const ChartLine& g, const ChartOptions& options = {}) {
    return series::collect(g.game, g.analyses, g.line, options);
}

// The same series read from a pass over the line, as the chart panel reads them.
ChartSeries collect_from_pass(const ChartLine& g, const ChartOptions& options = {}) {
    const review::LinePass pass = review::line_pass(
        g.game, g.analyses, std::make_shared<const std::vector<game::NodeKey>>(g.line),
        options.classes);
    const std::vector<review::Finding> found =
        review::findings(pass, g.game, g.analyses, options.findings_settings, options.filter);
    return series::collect(g.game, g.analyses, pass, found, options);
}

TEST(ChartSeries, NodesWithoutMovesPassesAndPlays) {
    ChartLine g;
    g.add("B", "pd");  // Q16
    g.add("W", "");    // a pass
    g.add("AB", "cc");
    g.analyse(0, 0.5, 0.52);
    const ChartSeries s = collect(g);
    ASSERT_EQ(s.size(), 4U);
    EXPECT_EQ(s.colors, (std::vector<std::uint8_t>{2, 0, 1, 2}));
    EXPECT_EQ(s.vertices[0], std::nullopt);
    ASSERT_TRUE(s.vertices[1] && s.vertices[2]);
    EXPECT_EQ(series::vertex_text(*s.vertices[1], s.height), "Q16");
    EXPECT_TRUE(s.vertices[2]->is_pass());
    EXPECT_EQ(s.vertices[3], std::nullopt);
    // The root is analysed: its values are present, yet nothing moved into it.
    EXPECT_EQ(s.score[0], 0.5F);
    EXPECT_EQ(s.winrate[0], 0.52F);
    EXPECT_EQ(s.losses[0], std::nullopt);
    EXPECT_EQ(s.classes[0], std::nullopt);
    EXPECT_EQ(s.marks[0].player, NO_PLAYER);
    EXPECT_EQ(s.score[1], std::nullopt);
}

TEST(ChartSeries, AnEmptyAnalysisCountsAsNone) {
    ChartLine g;
    g.moves(3);
    g.analyse(0, 0.0);
    g.analyse(1, -0.5);
    g.analyses[g.line[2]] = review::NodeAnalysis{};  // the empty state
    g.analyse(3, 1.0);
    const ChartSeries s = collect(g);
    EXPECT_EQ(s.score[2], std::nullopt);
    EXPECT_EQ(s.winrate[2], std::nullopt);
    // The loss into the empty node and out of it are both unknown.
    EXPECT_NE(s.losses[1], std::nullopt);
    EXPECT_EQ(s.losses[2], std::nullopt);
    EXPECT_EQ(s.losses[3], std::nullopt);
}

TEST(ChartSeries, LossesGetTheirClassAndFindingsTheirMark) {
    ChartLine g;
    g.moves(4);
    g.analyse(0, 0.5, 0.5, 200);  // too few visits for the move out of it
    g.analyse(1, -5.5);           // Black gave away 6 points: Mistake
    g.analyse(2, 8.0);            // White gave away 13.5: Blunder
    g.analyse(3, 8.0);
    g.analyse(4, 8.0);
    ChartOptions options;
    options.visit_target = 400;
    const ChartSeries s = collect(g, options);
    EXPECT_EQ(s.losses[1], 6.0F);
    EXPECT_EQ(s.classes[1], std::optional<std::uint8_t>(1));
    EXPECT_EQ(s.classes[2], std::optional<std::uint8_t>(0));
    EXPECT_EQ(s.classes[3], std::optional<std::uint8_t>(5));  // no change is the last class

    EXPECT_EQ(s.marks[1], (ChartMark{6.0F, 1, MARK_LOSS, true, PLAYER_BLACK}));
    EXPECT_EQ(s.marks[2], (ChartMark{13.5F, 0, MARK_LOSS, false, PLAYER_WHITE}));
    EXPECT_EQ(s.marks[3].player, NO_PLAYER);

    // One class, one player.
    options.filter = review::FindingsFilter{review::FindingsKind::Class, 0, review::PLAYER_EITHER};
    const ChartSeries blunders = collect(g, options);
    EXPECT_EQ(blunders.marks[1].player, NO_PLAYER);
    EXPECT_EQ(blunders.marks[2].player, PLAYER_WHITE);
    options.filter = review::FindingsFilter{review::FindingsKind::Mistakes, 0, PLAYER_BLACK};
    const ChartSeries black = collect(g, options);
    EXPECT_EQ(black.marks[1].player, PLAYER_BLACK);
    EXPECT_EQ(black.marks[2].player, NO_PLAYER);
}

TEST(ChartSeries, TheGuessedMoveIsHiddenAndUnmarked) {
    ChartLine g;
    g.moves(4);
    for (std::size_t i = 0; i < 5; ++i)
        g.analyse(i, i % 2 == 0 ? 0.5 : -12.0);  // every move a big loss
    ChartOptions options;
    options.guess_node = g.line[2];
    const ChartSeries s = collect(g, options);
    EXPECT_EQ(s.hidden, (std::vector<bool>{false, false, false, true, false}));
    EXPECT_EQ(s.marks[3].player, NO_PLAYER);
    EXPECT_NE(s.marks[4].player, NO_PLAYER);
    EXPECT_NE(s.marks[1].player, NO_PLAYER);
}

TEST(ChartSeries, DecidedRunsNeedFiveHeldMoves) {
    struct Case {
        const char* name;
        std::vector<double> winrates;
        std::vector<DecidedRun> runs;
    };

    const Case cases[] = {
        {"four moves are not enough", {0.5, 0.96, 0.96, 0.96, 0.96, 0.5}, {}},
        {"five are", {0.5, 0.96, 0.96, 0.96, 0.96, 0.96}, {{1, 5, 0}}},
        {"a change of side starts a new run",
         {0.97, 0.97, 0.97, 0.97, 0.97, 0.03, 0.03, 0.03, 0.03, 0.03},
         {{0, 4, 0}, {5, 9, 1}}},
        // 0.95 and 0.05 as 32-bit floats fall just short of the level.
        {"the level as a float is not reached",
         {0.95, 0.95, 0.95, 0.95, 0.95, 0.05, 0.05, 0.05, 0.05, 0.05},
         {}},
        // The next floats past them do.
        {"the next float past the level is",
         {0.95000005, 0.95000005, 0.95000005, 0.95000005, 0.95000005, 0.049999997, 0.049999997,
          0.049999997, 0.049999997, 0.049999997},
         {{0, 4, 0}, {5, 9, 1}}},
        // A negative win rate stands for a node left unanalysed.
        {"an unanalysed node ends a run",
         {0.99, 0.99, 0.99, 0.99, 0.99, -1, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99},
         {{0, 4, 0}, {6, 11, 0}}},
        {"the whole line held", {0.01, 0.01, 0.01, 0.01, 0.01}, {{0, 4, 1}}},
        {"a run cut short by the other side",
         {0.02, 0.02, 0.02, 0.02, 0.98, 0.98, 0.98, 0.98, 0.98, 0.5},
         {{4, 8, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartLine g;
        g.moves(c.winrates.size() - 1);
        for (std::size_t i = 0; i < c.winrates.size(); ++i) {
            if (c.winrates[i] >= 0)
                g.analyse(i, 0.0, c.winrates[i]);
        }
        EXPECT_EQ(collect(g).decided, c.runs);
        EXPECT_EQ(collect_from_pass(g).decided, c.runs);
    }
}

TEST(ChartSeries, AreaCountsNeedAWholeOwnershipList) {
    ChartLine g(9, 6.5);
    g.moves(2);
    std::vector<float> own(81, 0.0F);
    for (std::size_t k = 0; k < 40; ++k)
        own[k] = 0.5F;
    for (std::size_t k = 40; k < 70; ++k)
        own[k] = -0.5F;
    own[70] = std::nanf("");
    own[71] = 0.12F;  // exactly the threshold counts
    own[72] = -0.1F;  // under it counts for nobody
    g.analyse(0, 0.0).ownership = own;
    g.analyse(1, 0.0).ownership = std::vector<float>(80, 1.0F);
    const ChartSeries s = collect(g);
    ASSERT_TRUE(s.areas[0]);
    EXPECT_EQ(*s.areas[0], (AreaCount{41.0F, 36.5F}));
    EXPECT_EQ(s.black_area[0], 41.0F);
    EXPECT_EQ(s.areas[1], std::nullopt);
    EXPECT_EQ(s.black_area[1], std::nullopt);
    EXPECT_EQ(s.areas[2], std::nullopt);
}

TEST(ChartSeries, EachNodesFiguresAreThoseOfItsOwnAnalysisAndMove) {
    // A variation off the main line, with passes, a setup node, nodes never analysed, an
    // empty analysis, ownership lists whole and cut short, and spreads here and there.
    ChartLine g(9, 6.5);
    g.moves(6);
    g.line.resize(4);  // the line leaves the main line after its third move
    g.add("W", "ee");
    g.add("B", "");
    g.add("AB", "cc");
    g.add("W", "");
    g.moves(5);
    for (std::size_t i = 0; i < g.line.size(); ++i) {
        if (i % 5 == 3)
            continue;  // never analysed
        review::NodeAnalysis& a =
            g.analyse(i, 0.5 * static_cast<double>(i) - 3.0, 0.1 * static_cast<double>(i % 10), 500,
                      i % 3 == 0 ? std::optional<double>(1.5) : std::nullopt);
        if (i % 4 == 1) {
            std::vector<float> own(i == 9 ? 80 : 81, -0.5F);
            for (std::size_t k = 0; k < i * 5; ++k)
                own[k] = 0.5F;
            a.ownership = std::move(own);
        }
    }
    g.analyses[g.line[7]] = review::NodeAnalysis{};  // the empty state
    const ChartSeries s = collect(g);
    ASSERT_EQ(s.size(), g.line.size());
    EXPECT_EQ(s.nodes, g.line);
    for (std::size_t i = 0; i < g.line.size(); ++i) {
        SCOPED_TRACE(i);
        const review::RootInfo* root = review::root_of(g.analyses, g.line[i]);
        EXPECT_EQ(s.score[i],
                  root ? std::optional(static_cast<float>(root->score_lead)) : std::nullopt);
        EXPECT_EQ(s.winrate[i],
                  root ? std::optional(static_cast<float>(root->winrate)) : std::nullopt);
        EXPECT_EQ(s.score_stdev[i], root && root->score_stdev
                                        ? std::optional(static_cast<float>(*root->score_stdev))
                                        : std::nullopt);
        const auto mv = g.game.node_move(g.line[i]);
        EXPECT_EQ(s.colors[i], mv ? static_cast<std::uint8_t>(mv->color) : NO_PLAYER);
        EXPECT_EQ(s.vertices[i], mv ? std::optional(mv->vertex) : std::nullopt);
        const review::NodeAnalysis* a = review::analysis_of(g.analyses, g.line[i]);
        std::optional<AreaCount> area;
        if (a != nullptr && a->ownership && a->ownership->size() == 81) {
            area = AreaCount{0.0F, 6.5F};
            for (const float v : *a->ownership)
                (v >= 0.12F ? area->black : area->white) += 1.0F;
        }
        EXPECT_EQ(s.areas[i], area);
        EXPECT_EQ(s.black_area[i], area ? std::optional(area->black) : std::nullopt);
    }
    EXPECT_TRUE(s.areas[1] && s.areas[5]);
    EXPECT_FALSE(s.areas[9]);
}

// The series of `line` read from a pass over it, as the chart panel reads them.
ChartSeries from_pass(const game::Game& game,
                      const review::Analyses& analyses,
                      const std::vector<game::NodeKey>& line,
                      const ChartOptions& options) {
    const review::LinePass pass = review::line_pass(
        game, analyses, std::make_shared<const std::vector<game::NodeKey>>(line), options.classes);
    const std::vector<review::Finding> found =
        review::findings(pass, game, analyses, options.findings_settings, options.filter);
    return series::collect(game, analyses, pass, found, options);
}

// The options a series is compared under: the findings of each kind, an open guess, another
// scale of classes and another ownership threshold.
std::vector<ChartOptions> compared_options(const std::vector<game::NodeKey>& line) {
    std::vector<ChartOptions> options(4);
    options[1].filter.kind = review::FindingsKind::All;
    options[1].guess_node = line[line.size() / 2];
    options[1].visit_target = 300;
    options[2].filter.kind = review::FindingsKind::Highlights;
    options[2].classes = review::classes::from_thresholds({5.0, 1.0, 0.0});
    options[3].filter = {review::FindingsKind::Class, 1, 1};
    options[3].ownership_threshold = 0.45F;
    return options;
}

// Over records of every kind a line meets, the series taken from the pass over the line are
// those read node by node from the game and its analyses, under each of the compared options
// and after an edit of the record.
TEST(ChartSeries, TheSeriesOfThePassAreThoseReadNodeByNode) {
    for (app::testing::LineRecord& r : app::testing::line_records()) {
        SCOPED_TRACE(r.name);
        const std::vector<game::NodeKey> line = r.line();
        const std::vector<ChartOptions> options = compared_options(line);
        for (std::size_t k = 0; k < options.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(from_pass(r.game, r.analyses, line, options[k]),
                      series::collect(r.game, r.analyses, line, options[k]));
        }
        const ChartSeries before = series::collect(r.game, r.analyses, line, options[1]);
        if (!app::testing::edit_record(r))
            continue;
        const ChartSeries after = series::collect(r.game, r.analyses, line, options[1]);
        EXPECT_NE(after, before);
        EXPECT_EQ(from_pass(r.game, r.analyses, line, options[1]), after);
    }
}

// The same over lines of the chart's own: a handicap game where White moves first, decided
// stretches that run to the line's end, a setup node that puts the moves off the places of
// their numbers, whole and cut-short ownership lists or none, and each line edited after its
// first series (new win rates, an ownership list, an analysis dropped).
TEST(ChartSeries, TheSeriesOfThePassAreThoseReadNodeByNodeOnTheChartsLines) {
    struct Line {
        const char* name;
        std::function<void(ChartLine&)> build;
    };

    // Leads that swing by several points, so that most moves lose something and some a lot.
    const auto analyse_swinging = [](ChartLine& g, std::size_t gap_every) {
        for (std::size_t i = 0; i < g.line.size(); ++i) {
            if (gap_every != 0 && i % gap_every == gap_every - 1)
                continue;
            const double lead = static_cast<double>(static_cast<int>((i * 7) % 11) - 5) * 1.5;
            g.analyse(i, lead, 0.5 + lead / 20.0, i % 4 == 0 ? 150 : 500,
                      i % 3 == 0 ? std::optional<double>(2.0 + static_cast<double>(i % 5))
                                 : std::nullopt);
        }
    };
    const Line lines[] = {
        {"a handicap game, White first, ownership here and there",
         [&](ChartLine& g) {
             sgf::PropertyList root = g.game.entry(g.game.root()).properties();
             root.push_back(sgf::Property{"HA", sgf::ValueList{"3"}});
             root.push_back(sgf::Property{"AB", sgf::ValueList{"dd", "pd", "dp"}});
             g.game.set_properties(g.game.root(), root);
             static constexpr const char* AT = "abcdefghijklmnopqrs";
             for (std::size_t k = 0; k < 30; ++k) {
                 const char at[3] = {AT[k % 19], AT[18 - k / 19], 0};
                 g.add(k % 2 == 0 ? "W" : "B", at);
             }
             analyse_swinging(g, 0);
             for (std::size_t i = 1; i < g.line.size(); i += 6)
                 g.analyses[g.line[i]].ownership =
                     std::vector<float>(i % 4 == 1 ? 361 : 360, i % 2 == 0 ? 0.5F : -0.3F);
         }},
        {"decided stretches to the line's end, a spread everywhere, no ownership",
         [](ChartLine& g) {
             g.moves(40);
             for (std::size_t i = 0; i < g.line.size(); ++i) {
                 const double w = i < 8 ? 0.5 : (i < 20 ? 0.02 : (i == 25 ? 0.9 : 0.99));
                 g.analyse(i, (w - 0.5) * 40.0, w, 500, 3.0);
             }
         }},
        {"the game held by one side, then the other, then neither, seventy times over",
         [](ChartLine& g) {
             g.moves(340);
             static constexpr std::size_t LENGTHS[] = {5, 1, 6, 3, 9, 5, 2, 7};
             static constexpr double HELD[] = {0.99, 0.01, 0.5, 0.01};
             std::size_t i = 0;
             for (std::size_t k = 0; i < g.line.size(); ++k) {
                 for (std::size_t j = 0; j < LENGTHS[k % 8] && i < g.line.size(); ++j, ++i)
                     g.analyse(i, 0.0, HELD[k % 4]);
             }
         }},
        {"a setup node and passes inside the line, unanalysed gaps",
         [&](ChartLine& g) {
             g.moves(10);
             g.add("AB", "cc");
             g.add("B", "");
             g.add("W", "");
             g.moves(14);
             analyse_swinging(g, 4);
         }},
        {"a variation off the main line",
         [&](ChartLine& g) {
             g.moves(12);
             g.line.resize(6);
             g.moves(12);
             analyse_swinging(g, 0);
         }},
    };
    for (const Line& l : lines) {
        SCOPED_TRACE(l.name);
        ChartLine g;
        l.build(g);
        const std::vector<ChartOptions> options = compared_options(g.line);
        for (std::size_t k = 0; k < options.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(from_pass(g.game, g.analyses, g.line, options[k]),
                      series::collect(g.game, g.analyses, g.line, options[k]));
        }
        const ChartSeries before = series::collect(g.game, g.analyses, g.line, options[1]);
        for (std::size_t i = 2; i < 9; ++i)
            g.analyse(i, 12.0, 0.97);
        g.analyses[g.line[10]].ownership = std::vector<float>(361, 0.2F);
        g.analyses.erase(g.line[g.line.size() - 2]);
        const ChartSeries after = series::collect(g.game, g.analyses, g.line, options[1]);
        EXPECT_NE(after, before);
        for (std::size_t k = 0; k < options.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(from_pass(g.game, g.analyses, g.line, options[k]),
                      series::collect(g.game, g.analyses, g.line, options[k]));
        }
    }
}

TEST(ChartSeries, PhaseBoundsFollowTheBoardSize) {
    struct Case {
        std::uint8_t size;
        std::uint32_t opening;
        std::uint32_t endgame;
    };

    for (const Case c : {Case{19, 55, 181}, Case{13, 26, 85}, Case{9, 13, 41}}) {
        ChartLine g(c.size, 0.5);
        const ChartSeries s = series::collect(g.game, g.analyses, {}, ChartOptions{});
        EXPECT_TRUE(s.nodes.empty());
        EXPECT_TRUE(s.decided.empty());
        EXPECT_EQ(s.opening_end, c.opening);
        EXPECT_EQ(s.endgame_start, c.endgame);
        EXPECT_EQ(s.points, static_cast<float>(c.size * c.size));
        EXPECT_EQ(s.komi, 0.5F);
    }
}

}  // namespace
}  // namespace moriv::app::panels::chart
