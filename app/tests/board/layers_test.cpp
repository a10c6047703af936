// The engine's layers as the board builds them: which candidates a board shows, the overlay
// with its dead-stone memory, the loss dots, the branches' letters and the figures on the
// markers.
#include "board/layers.h"

#include <gtest/gtest.h>

#include "board/analysed_game.h"
#include "i18n/board_values.h"

namespace moriv::app::board {
namespace {

using testing::AnalysedGame;

review::ClassifiedCandidate classified(std::uint8_t x, std::uint32_t visits, double loss) {
    review::ClassifiedCandidate c;
    c.mv = review::CandidateMove::at({x, 0});
    c.visits = visits;
    c.loss = loss;
    return c;
}

std::vector<std::uint8_t> columns_of(const std::vector<review::ClassifiedCandidate>& list) {
    std::vector<std::uint8_t> out;
    out.reserve(list.size());
    for (const auto& c : list)
        out.push_back(c.mv.point()->x);
    return out;
}

TEST(FilterCandidates, CountVisitsAndLossLimitsKeepTheNextMove) {
    struct Case {
        const char* name;
        std::uint32_t count;
        std::optional<float> threshold;
        std::uint32_t min_visits;
        std::uint64_t total;
        std::optional<std::uint8_t> next;
        std::vector<std::uint8_t> kept;
    };

    const std::vector<review::ClassifiedCandidate> list = {
        classified(0, 400, 0.0), classified(1, 300, 0.5), classified(2, 200, 1.2),
        classified(3, 20, 1.0), classified(4, 19, 3.0)};
    const Case cases[] = {
        {"three, then the next move", 3, std::nullopt, 0, 1000, 4, {0, 1, 2, 4}},
        {"three without a next move", 3, std::nullopt, 0, 1000, std::nullopt, {0, 1, 2}},
        {"2% of 1000 visits keeps 20, not 19",
         0,
         std::nullopt,
         2,
         1000,
         std::nullopt,
         {0, 1, 2, 3}},
        {"a loss equal to the limit stays", 0, 1.2F, 0, 1000, std::nullopt, {0, 1, 2, 3}},
        {"a rejected loss does not count", 2, 0.4F, 0, 1000, std::nullopt, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnalysisDisplay display;
        display.candidate_count = c.count;
        display.candidate_threshold = c.threshold;
        display.candidate_min_visits = c.min_visits;
        std::optional<game::Vertex> next;
        if (c.next)
            next = game::Vertex::at({*c.next, 0});
        EXPECT_EQ(columns_of(filter_candidates(list, c.total, display, next)), c.kept);
    }
}

TEST(OwnershipShading, ThresholdAlphaAndSide) {
    BoardStyle style;
    AnalysisDisplay display;
    display.ownership_threshold = 0.0F;
    display.ownership_max_alpha = 255;
    const std::vector<float> values = {1.0F, -1.5F, 0.0F, 0.5F};
    const auto cells = ownership_shading(values, 2, 2, display, style);
    ASSERT_EQ(cells.size(), 3u);  // exactly 0 is never shaded
    EXPECT_EQ(cells[0].colour, style.black_owner);
    EXPECT_EQ(cells[1].colour, style.white_owner);  // beyond 1 shades as 1
    EXPECT_EQ(cells[2].point, (game::Point{1, 1}));
    EXPECT_EQ(cells[2].colour, colour::with_alpha(style.black_owner, 128));

    display.ownership_max_alpha = 0;
    const auto clear = ownership_shading(values, 2, 2, display, style);
    ASSERT_EQ(clear.size(), 3u);
    EXPECT_EQ(clear[0].colour, 0u);
}

TEST(OverlayCache, DeadStonesKeepTheirCrossUntilTheyRiseAboveTheLowerBound) {
    AnalysedGame ag;
    const BoardStyle style;
    const AnalysisDisplay display;
    OverlayCache cache;
    const OverlayWants dead{false, false, true};
    review::NodeAnalysis& a = ag.analyses[ag.shown];
    auto set_value = [&](float v) {
        (*a.ownership)[AnalysedGame::DEAD_BLACK.y * 19 + AnalysedGame::DEAD_BLACK.x] = v;
    };
    std::uint64_t generation = 0;
    auto crosses_at = [&](game::NodeKey node) {
        const AnalysisInput input{ag.analyses, ag.classes, ++generation, true};
        const PointOverlay* o = cache.overlay_for(7, ag.game, node, input, dead, display, style);
        return o == nullptr ? std::vector<game::Point>{} : o->crosses;
    };
    const std::vector<game::Point> crossed = {AnalysedGame::DEAD_BLACK};
    set_value(-0.50F);
    EXPECT_TRUE(crosses_at(ag.shown).empty());
    set_value(-0.56F);
    EXPECT_EQ(crosses_at(ag.shown), crossed);
    set_value(-0.45F);
    EXPECT_EQ(crosses_at(ag.shown), crossed);  // remembered
    crosses_at(ag.line[1]);                    // elsewhere and back: the plain rule again
    EXPECT_TRUE(crosses_at(ag.shown).empty());

    set_value(-0.9F);
    a.root->visits = 39;
    EXPECT_TRUE(crosses_at(ag.shown).empty());  // too few visits to judge

    cache.clear();
    EXPECT_EQ(cache.size(), 0u);
}

TEST(BuildOverlay, PolicyFromOneThousandthAndItsMaximum) {
    AnalysedGame ag;
    review::NodeAnalysis a = ag.analyses[ag.shown];
    (*a.policy)[1] = 0.001F;
    (*a.policy)[2] = 0.000999F;
    const PointOverlay o = build_overlay(a, *ag.game.position(ag.shown), {false, true, false},
                                         AnalysisDisplay{}, BoardStyle{}, {});
    EXPECT_FLOAT_EQ(o.max_weight, 0.5F);
    ASSERT_EQ(o.weights.size(), 2u);
    EXPECT_EQ(o.weights[0].point, (game::Point{1, 0}));
    EXPECT_EQ(o.weights[1].point, AnalysedGame::POLICY);
    EXPECT_TRUE(o.cells.empty());
    EXPECT_TRUE(o.crosses.empty());
}

TEST(LossDots, LatestMoveAtAPointSizedByItsLossAndClassed) {
    AnalysedGame ag;
    // Black's first move lost 12 points: the largest dot, in the worst class.
    ag.analyses[ag.line[1]].root->score_lead = -12.0;
    const auto at_first =
        loss_dots(ag.game, ag.line[1], *ag.game.position(ag.line[1]), ag.analyses, ag.classes);
    ASSERT_EQ(at_first.size(), 1u);
    EXPECT_EQ(at_first[0].class_index, 0u);
    EXPECT_FLOAT_EQ(at_first[0].radius, 0.45F);

    const auto all =
        loss_dots(ag.game, ag.shown, *ag.game.position(ag.shown), ag.analyses, ag.classes);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].point, AnalysedGame::LAST);  // no loss: the smallest dot, the best class
    EXPECT_FLOAT_EQ(all[0].radius, 0.1F);
    EXPECT_EQ(all[0].class_index, 5u);

    // A point played again after a capture shows one dot; none when the other colour stands.
    game::Game g = game::new_game(9, 9, game::Rules(), 6.5);
    std::vector<game::NodeKey> line = {g.root()};
    for (const auto& [c, at] : std::vector<std::pair<const char*, const char*>>{{"B", "ba"},
                                                                                {"W", "aa"},
                                                                                {"B", "bb"},
                                                                                {"W", "ca"},
                                                                                {"B", "ab"},
                                                                                {"W", "ii"},
                                                                                {"B", "aa"}}) {
        line.push_back(testing::play(g, line.back(), c, at));
    }
    review::Analyses analyses;
    for (const auto key : line)
        analyses[key] = testing::rooted(0.0);
    const auto replayed = loss_dots(g, line.back(), *g.position(line.back()), analyses, ag.classes);
    EXPECT_EQ(std::count_if(replayed.begin(), replayed.end(),
                            [](const LossDot& d) {
                                return d.point == game::Point{0, 0};
                            }),
              1);
}

TEST(NextMoveHints, MainLineUnletteredOccupiedAndMarkedLeftOut) {
    game::Game g = game::new_game(9, 9, game::Rules(), 6.5);
    const auto first = testing::play(g, g.root(), "B", "cc");
    testing::play(g, first, "W", "dd");
    testing::play(g, first, "W", "cc");  // occupied
    testing::play(g, first, "W", "ee");
    const auto hints = next_move_hints(g, first, *g.position(first));
    ASSERT_EQ(hints.size(), 2u);
    EXPECT_FALSE(hints[0].label);
    EXPECT_EQ(hints[0].point, (game::Point{3, 3}));
    EXPECT_EQ(hints[1].label, std::optional<std::string>("A"));
    EXPECT_EQ(hints[1].colour, game::Color::White);

    // A second branch to a point is not drawn over the first, and the next keeps its letter.
    testing::play(g, first, "W", "ee");
    testing::play(g, first, "W", "ff");
    const auto with_repeat = next_move_hints(g, first, *g.position(first));
    ASSERT_EQ(with_repeat.size(), 3u);
    EXPECT_EQ(with_repeat[1].label, std::optional<std::string>("A"));
    EXPECT_EQ(with_repeat[2].point, (game::Point{5, 5}));
    EXPECT_EQ(with_repeat[2].label, std::optional<std::string>("C"));

    const auto only = testing::play(g, g.root(), "B", "aa");
    testing::play(g, only, "W", "bb");
    EXPECT_TRUE(next_move_hints(g, only, *g.position(only)).empty());
    EXPECT_EQ(branch_letter(0), "A");
    EXPECT_EQ(branch_letter(25), "Z");
    EXPECT_EQ(branch_letter(26), "AA");
    EXPECT_EQ(branch_letter(27), "AB");
}

TEST(MoveNumbers, LimitCountsPassesAndCapturedMovesCarryNone) {
    game::Game g = game::new_game(9, 9, game::Rules(), 6.5);
    auto at = testing::play(g, g.root(), "B", "aa");
    at = testing::play(g, at, "W", "ii");
    at = testing::play(g, at, "B", "");  // a pass
    at = testing::play(g, at, "W", "hh");
    const auto numbers = move_numbers(g, at, *g.position(at), 3);
    using Entry = std::pair<game::Point, std::uint32_t>;
    EXPECT_EQ(numbers, (std::vector<Entry>{{{7, 7}, 4}, {{8, 8}, 2}}));
}

TEST(BuildView, LayersFollowTheSwitchesAndTheHiddenOpinion) {
    AnalysedGame ag;
    AnalysisDisplay display;
    display.candidate_threshold.reset();
    display.candidate_min_visits = 0;
    const BoardStyle style;
    const AnalysisInput input{ag.analyses, ag.classes, 1, true};

    ViewOptions off;
    off.candidates = false;
    off.next_move = false;
    off.variation_letters = false;
    const BoardView bare = build_view(ag.game, ag.shown, off, &input, display, style, {});
    EXPECT_FALSE(bare.overlay);
    EXPECT_FALSE(bare.candidates);
    EXPECT_TRUE(bare.hints.empty());
    EXPECT_EQ(bare.last_move, AnalysedGame::LAST);
    EXPECT_EQ(bare.last_move_number, 4u);

    ViewOptions on = off;
    on.candidates = on.next_move = on.variation_letters = true;
    on.ownership = on.policy = on.death_marks = on.eval_dots = true;
    on.numbers = MoveNumbers::All;
    const BoardView full = build_view(ag.game, ag.shown, on, &input, display, style, {});
    ASSERT_TRUE(full.overlay);
    EXPECT_FALSE(full.overlay->cells.empty());
    EXPECT_FALSE(full.overlay->weights.empty());
    EXPECT_EQ(full.overlay->crosses, std::vector<game::Point>{AnalysedGame::DEAD_BLACK});
    ASSERT_TRUE(full.candidates);
    EXPECT_EQ(full.candidates->candidates.size(), 4u);
    EXPECT_EQ(full.candidates->visit_sum, 355u);
    EXPECT_EQ(full.candidates->next_move, (NextMove{AnalysedGame::NEXT, game::Color::Black}));
    EXPECT_EQ(full.candidates->loss_dots.size(), 4u);
    EXPECT_EQ(full.hints.size(), 2u);
    EXPECT_EQ(full.numbers.size(), 4u);

    // Without the engine's opinion: no candidates, no policy, no next move.
    const AnalysisInput hidden{ag.analyses, ag.classes, 1, false};
    const BoardView guarded = build_view(ag.game, ag.shown, on, &hidden, display, style, {});
    ASSERT_TRUE(guarded.candidates);  // the loss dots remain
    EXPECT_TRUE(guarded.candidates->candidates.empty());
    EXPECT_FALSE(guarded.candidates->next_move);
    ASSERT_TRUE(guarded.overlay);
    EXPECT_TRUE(guarded.overlay->weights.empty());

    // No analyses at all: the position alone.
    const BoardView plain = build_view(ag.game, ag.shown, on, nullptr, display, style, {});
    EXPECT_FALSE(plain.overlay);
    EXPECT_FALSE(plain.candidates);
}

TEST(BoardValues, EveryFieldOfAMarker) {
    review::ClassifiedCandidate c;
    c.loss = 2.5;
    c.winrate_loss = 0.042;
    c.score = -3.25;
    c.winrate = 0.615;
    c.visits = 12345;
    c.behind_best = 1.0;
    c.order = 0;
    using F = TextField;
    const std::pair<F, const char*> cases[] = {
        {F::None, ""},
        {F::ScoreDelta, "-2.5"},
        {F::WinrateDelta, "-4.2%"},
        {F::Score, "-3.2"},
        {F::Winrate, "61.5%"},
        {F::Visits, "12.3k"},
        {F::VisitShare, "50.0%"},
        {F::BehindBest, "-1.0"},
        {F::Prior, "-"},
        {F::Rank, "R1"},
        {F::Order, "0"},
    };
    for (const auto& [field, text] : cases)
        EXPECT_EQ(i18n::format_board_value(c, field, 24690), text) << static_cast<int>(field);
    c.loss = 0.0;
    // A loss of nothing reads as no change, never as a negative zero.
    EXPECT_EQ(i18n::format_board_value(c, F::ScoreDelta, 0), "0.0");
    c.order = review::UNRANKED;
    EXPECT_EQ(i18n::format_board_value(c, F::Rank, 0), "-");
    EXPECT_EQ(i18n::format_board_value(c, F::VisitShare, 0), "-");
    EXPECT_EQ(i18n::format_visits_short(999, 1000), "999");
    EXPECT_EQ(i18n::format_visits_short(9999, 10000), "9,999");
    EXPECT_EQ(i18n::format_visits_short(123456, 1000), "123k");
    EXPECT_EQ(i18n::format_visits_short(1234567, 1000), "1.2M");
    EXPECT_EQ(i18n::format_signed(0.0), "0.0");
    EXPECT_EQ(i18n::format_signed(-0.04), "0.0");
    EXPECT_EQ(i18n::coordinates::gtp_column_label(8), "J");
    EXPECT_EQ(i18n::coordinates::gtp_column_label(25), "AA");
    EXPECT_EQ(i18n::coordinates::gtp_column_label(50), "BA");
}

}  // namespace
}  // namespace moriv::app::board
