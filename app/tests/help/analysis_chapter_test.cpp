// The analysis chapter's figures as a reader meets them on a help page (the table runs of
// chapter_figures.h), and what they compute: the whole-game rounds on the reader's budgets,
// the analyses a region and an exclusion give the sample position, the progress strip's wash
// and the engine icon's sample states.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "moriv/review/analysis.h"

#include "board/region_transform.h"
#include "help/chapter_figures.h"
#include "help/examples/analysis.h"
#include "help/examples/demo.h"
#include "help/examples/navigate.h"
#include "help/examples/regions.h"
#include "i18n/i18n.h"
#include "support/draw_probe.h"
#include "ui/access.h"
#include "ui/premul_colour.h"

namespace moriv::app::help::examples::analysis_chapter_tests {
namespace {

namespace rv = moriv::review;
using analysis::AnalysisFigure;
using chapter_figures::Case;

HelpFigure analysis_figure(AnalysisFigure figure) {
    return {static_cast<std::uint8_t>(Family::Analysis), static_cast<std::uint8_t>(figure)};
}

const Case SCRIPTED[] = {
    {analysis_figure(AnalysisFigure::Spread), analysis::SPREAD_HEIGHT, 4},
    {analysis_figure(AnalysisFigure::Modes), analysis::MODES_HEIGHT, 4},
    {analysis_figure(AnalysisFigure::Verify), analysis::VERIFY_HEIGHT, 4},
    {analysis_figure(AnalysisFigure::Sweep), analysis::SWEEP_HEIGHT, 4},
    {analysis_figure(AnalysisFigure::Regions), analysis::REGIONS_HEIGHT, 4},
    {analysis_figure(AnalysisFigure::Transforms), analysis::TRANSFORMS_HEIGHT, 5},
    {analysis_figure(AnalysisFigure::Guess), analysis::GUESS_HEIGHT, 4},
};

const Case STILL[] = {
    {analysis_figure(AnalysisFigure::Reanalyze), analysis::REANALYZE_HEIGHT},
    {analysis_figure(AnalysisFigure::FailedPopover), analysis::FAILED_POPOVER_HEIGHT},
    {analysis_figure(AnalysisFigure::ModelNotice), analysis::MODEL_NOTICE_HEIGHT},
};

const Case EVERY_BUILT[] = {
    SCRIPTED[0],
    SCRIPTED[1],
    SCRIPTED[2],
    SCRIPTED[3],
    SCRIPTED[4],
    SCRIPTED[5],
    {analysis_figure(AnalysisFigure::Indicators), 2 * analysis::INDICATOR_ROW_HEIGHT},
    STILL[0],
    STILL[1],
};

class AnalysisChapter : public chapter_figures::ChapterFigures {};

TEST_F(AnalysisChapter, EachFigureDrawsInItsHeightWithItsCaptionsAndKeepsItsClock) {
    each_figure_draws_in_its_height_and_keeps_its_clock(SCRIPTED, [&](HelpFigure f) {
        if (f.index == static_cast<std::uint8_t>(AnalysisFigure::Sweep))
            return analysis::sweep_captions(env_);
        if (f.index == static_cast<std::uint8_t>(AnalysisFigure::Verify))
            return analysis::verify_captions(env_);
        return analysis::captions(f.index, WHOLE_BUILD);
    });
}

TEST_F(AnalysisChapter, EachStillFigureDrawsInItsHeightAndAsksNoFrame) {
    each_figure_draws_in_its_height_and_keeps_its_clock(
        STILL, [&](HelpFigure f) { return analysis::captions(f.index, WHOLE_BUILD); });
}

// The exclusion is a faint red over the board, as the real board shows it: its premultiplied
// colour goes to the toolkit divided by its alpha, never read as a straight dark brown.
TEST_F(AnalysisChapter, TheRegionsExclusionIsAFaintRed) {
    ui_.pointer(chapter_figures::AWAY, false);
    const ImU32 faint_red = ui::to_draw(ui::Rgba{40, 16, 14, 48});
    const ImU32 brown = IM_COL32(40, 16, 14, 48);
    bool seen = false;
    for (int i = 0; i < 16 && !seen; ++i) {
        frames(analysis_figure(AnalysisFigure::Regions), 10);
        for (const auto& [x, y, u, v, col] : testing::drawn_triangles(*ImGui::GetDrawData())) {
            seen = seen || col == faint_red;
            EXPECT_NE(col, brown);
        }
    }
    EXPECT_TRUE(seen);
}

// In a page narrower than the notice column the model notice narrows with it and keeps its
// right edge inside the figure.
TEST_F(AnalysisChapter, TheModelNoticeFitsANarrowPage) {
    const float page_width = 300;
    std::optional<access::Bounds> notice;
    ImVec2 lo;
    for (int i = 0; i < 3; ++i) {
        ui_.frame([&] {
            access::begin_frame();
            ImGui::SetNextWindowPos({0, 0});
            ImGui::SetNextWindowSize({page_width, 600});
            ImGui::Begin("narrow", nullptr, ImGuiWindowFlags_NoDecoration);
            figure_scope(analysis_figure(AnalysisFigure::ModelNotice), env_, store_);
            lo = ImGui::GetItemRectMin();
            ImGui::End();
            access::end_frame();
        });
    }
    for (const access::Node& n : access::last_frame()) {
        if (n.role == access::Role::Group && n.name == "model-notice")
            notice = n.bounds;
    }
    ASSERT_TRUE(notice);
    EXPECT_GE(notice->x, lo.x);
    EXPECT_LE(notice->x + notice->width, page_width - ImGui::GetStyle().WindowPadding.x + 0.5F);
}

TEST_F(AnalysisChapter, ClicksAllOverTheFiguresLeaveTheProgramAsItWas) {
    clicks_all_over_leave_the_program_as_it_was(EVERY_BUILT);
}

TEST_F(AnalysisChapter, TheIndicatorGridTakesTwoRowsAndTurnsItsSpinnersOnlyWhileShown) {
    const HelpFigure grid = analysis_figure(AnalysisFigure::Indicators);
    ui_.pointer(chapter_figures::AWAY, false);
    frames(grid, 3);
    EXPECT_GE(max_.y - min_.y, 156);
    EXPECT_LE(max_.y - min_.y, 156 + ImGui::GetStyle().ItemSpacing.y);
    EXPECT_TRUE(repaint_);
    frames(grid, 3, 2 * chapter_figures::PAGE.y);
    EXPECT_FALSE(repaint_);
}

TEST_F(AnalysisChapter, AnUnknownFigureDrawsNothingAndEveryFigureGivesTheSearchItsCaptions) {
    const HelpFigure unknown{static_cast<std::uint8_t>(Family::Analysis), analysis::FIGURE_COUNT};
    frames(unknown, 2);
    EXPECT_EQ(max_.y - min_.y, 0.0F);
    EXPECT_TRUE(analysis::captions(analysis::FIGURE_COUNT, WHOLE_BUILD).empty());
    EXPECT_TRUE(analysis::captions(255, WHOLE_BUILD).empty());
    // No figure of the chapter is left to come: each draws itself, not the frame saying it
    // comes later, and gives the index its texts.
    const std::string later = i18n::tr("help-figure-later");
    for (std::uint8_t i = 0; i < analysis::FIGURE_COUNT; ++i) {
        SCOPED_TRACE(static_cast<int>(i));
        frames(analysis_figure(static_cast<AnalysisFigure>(i)), 1);
        EXPECT_GT(max_.y - min_.y, 0.0F);
        for (const access::Node& n : access::last_frame())
            EXPECT_NE(n.name, later);
        EXPECT_FALSE(analysis::captions(i, WHOLE_BUILD).empty());
    }

    // The search takes the rounds' and the verifying's captions without the one that names the
    // reader's key.
    const struct {
        AnalysisFigure figure;
        std::vector<std::string> shown;
    } keyed[] = {{AnalysisFigure::Sweep, analysis::sweep_captions(env_)},
                 {AnalysisFigure::Verify, analysis::verify_captions(env_)}};

    for (const auto& k : keyed) {
        const auto searched = analysis::captions(static_cast<std::uint8_t>(k.figure), WHOLE_BUILD);
        ASSERT_EQ(searched.size(), 3u);
        EXPECT_EQ(searched, (std::vector<std::string>{k.shown[0], k.shown[2], k.shown[3]}));
    }
}

TEST_F(AnalysisChapter, TheVerifyingKeyFollowsTheReadersBindingAndPlatform) {
    using input::actions::Action;
    auto& bindings = app_->shell.keymap.bindings;
    const auto drop = [&] {
        bindings.erase(std::remove_if(bindings.begin(), bindings.end(),
                                      [](const input::keymap::KeyBinding& b) {
                                          return b.action == Action::VerifyFindings;
                                      }),
                       bindings.end());
    };
    drop();
    input::keymap::KeyBinding bound;
    bound.action = Action::VerifyFindings;
    bound.chord.key = *input::keymap::key_from_name("V");
    bound.chord.command = true;
    bound.chord.shift = true;
    bindings.insert(bindings.begin(), bound);
    const std::string tail =
        " searches each finding and the position before it again with the "
        "full search.";
    for (const bool apple : {false, true}) {
        SCOPED_TRACE(apple);
        env_.apple_keys = apple;
        const std::string chord = input::keymap::format_shortcut(bound.chord, apple);
        ASSERT_FALSE(chord.empty());
        EXPECT_EQ(analysis::verify_captions(env_)[1], chord + tail);
    }
    EXPECT_NE(input::keymap::format_shortcut(bound.chord, false),
              input::keymap::format_shortcut(bound.chord, true));
    // Unbound, the menu name stands in, on the strip as in the list.
    env_.apple_keys = false;
    drop();
    EXPECT_EQ(analysis::verify_captions(env_)[1], "Verify Findings" + tail);
    ui_.pointer(chapter_figures::AWAY, false);
    const HelpFigure verify = analysis_figure(AnalysisFigure::Verify);
    frames(verify, 2);
    click_node(verify, access::Role::Button, "Pause");
    click_node(verify, access::Role::ListItem, "Step 2");
    frames(verify, 2);
    EXPECT_EQ(shown_caption(), "Verify Findings" + tail);
}

TEST_F(AnalysisChapter, AChartThatIsOnlyShownNeverSeesThePointer) {
    navigate::SeriesCache cache;
    const auto& series =
        navigate::chart_series(cache, store_.demo_only(), env_.mistake_classes, *env_.settings);
    for (const bool pointer : {true, false}) {
        SCOPED_TRACE(pointer);
        std::optional<std::size_t> hovered;
        ui_.pointer({300, 100}, false);
        for (int i = 0; i < 3; ++i)
            ui_.frame([&] {
                ImGui::SetNextWindowPos({0, 0});
                ImGui::SetNextWindowSize(chapter_figures::PAGE);
                ImGui::Begin("page");
                hovered = chart_scene({20, 20}, {620, 220}, ImGui::GetID("chart"), series, env_, 0,
                                      {}, pointer)
                              .hovered;
                ImGui::End();
            });
        EXPECT_EQ(hovered.has_value(), pointer);
        // The pointer is the page's again after the chart.
        EXPECT_EQ(ImGui::GetIO().MousePos.x, 300);
    }
}

TEST_F(AnalysisChapter, TheProgressStripsWashMovesOnlyWhenItRunsAndItsLookMoves) {
    settings::Settings s = *env_.settings;

    const struct {
        const char* name;
        bool running;
        float fraction;
        settings::AnimationStyle style;
        bool animations;
        bool store;
        bool moves;
    } cases[] = {
        {"running rainbow", true, 0.5F, settings::AnimationStyle::Rainbow, true, true, true},
        {"nothing done yet", true, 0.0F, settings::AnimationStyle::Rainbow, true, true, false},
        {"not running", false, 0.5F, settings::AnimationStyle::Rainbow, true, true, false},
        {"a still look", true, 0.5F, settings::AnimationStyle::SolidGray, true, true, false},
        {"animations off", true, 0.5F, settings::AnimationStyle::BlueWave, false, true, false},
        {"the figure held", true, 0.5F, settings::AnimationStyle::Rainbow, true, false, false},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        s.display.animation_style = c.style;
        s.display.animations = c.animations;
        ui_.frame([&] {
            ImGui::Begin("strip");
            analysis::progress_strip({10, 10}, {210, 13}, c.running, c.fraction, s,
                                     c.store ? &store_ : nullptr);
            ImGui::End();
        });
        EXPECT_EQ(store_.take_repaint().has_value(), c.moves);
    }
}

TEST(AnalysisFigures, TheStaggerAndTheEaseReplayTheSameNumbers) {
    EXPECT_EQ(analysis::stagger(0), 769u);  // 0x9E3779B9 is 2,654,435,769
    // Turned as an unsigned 32-bit value: the top bit comes round to bit 12.
    EXPECT_EQ(analysis::stagger(0x80000000U), (0x1000U ^ 0x9E3779B9U) % 1000U);
    for (std::uint32_t i = 0; i < 25; ++i)
        EXPECT_LT(analysis::stagger(i * 0x9E3779B1U), 1000u);
    EXPECT_EQ(analysis::ease(std::nanf("")), 0.0F);
    EXPECT_EQ(analysis::ease(-2), 0.0F);
    EXPECT_EQ(analysis::ease(0.5F), 0.5F);
    EXPECT_EQ(analysis::ease(7), 1.0F);
}

TEST(AnalysisFigures, TheRoundsLiftEveryMoveFromTheQuickPassToTheFullSearch) {
    const auto of = [](std::uint32_t fast, std::uint32_t max) {
        settings::EngineSection e;
        e.fast_visits = fast;
        e.max_visits = max;
        return analysis::budgets(e);
    };
    using B = analysis::Budgets;
    EXPECT_EQ(of(0, 500), (B{1, 500}));     // no quick pass is taken as one visit
    EXPECT_EQ(of(200, 50), (B{200, 200}));  // the full search is never below the quick pass

    const struct {
        const char* name;
        analysis::Budgets budgets;
        std::uint32_t rounds;
    } cases[] = {
        {"the defaults", {25, 500}, 19},
        {"equal budgets", {500, 500}, 1},
        {"a last round capped", {30, 100}, 3},
        {"many rounds", {10, 410}, 40},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const B b = c.budgets;
        const auto full = static_cast<float>(b.max);
        EXPECT_EQ(analysis::sweep_rounds(b), c.rounds);
        // Before the rounds: the board's position full, the rest at the quick pass.
        auto h = analysis::sweep_bar_heights(0.5F, b);
        ASSERT_EQ(h.size(), 25u);
        for (std::size_t i = 0; i < h.size(); ++i)
            EXPECT_EQ(h[i], i == 9 ? full : static_cast<float>(b.fast)) << i;
        EXPECT_FALSE(analysis::sweep_at(1.1F, b).running);
        EXPECT_TRUE(analysis::sweep_at(1.2F, b).running);
        // Every bar only rises, never past the full search, and all are full from 2.9 on.
        std::vector<float> last = h;
        for (float t = 1.2F; t < 4; t += 0.01F) {
            h = analysis::sweep_bar_heights(t, b);
            for (std::size_t i = 0; i < h.size(); ++i) {
                EXPECT_GE(h[i], last[i] - 0.01F) << t << " " << i;
                EXPECT_LE(h[i], full) << t;
            }
            last = h;
        }
        EXPECT_EQ(analysis::sweep_at(2.95F, b).round, c.rounds);
        for (const float v : analysis::sweep_bar_heights(3.0F, b))
            EXPECT_EQ(v, full);
        EXPECT_FALSE(analysis::sweep_at(3.3F, b).running);
    }
    // In the middle of a round the bars stand apart: each starts at its own moment.
    const auto mid = analysis::sweep_bar_heights(1.2F + 1.7F * 0.5F / 19, {25, 500});
    EXPECT_GT(std::set<float>(mid.begin(), mid.end()).size(), 5u);
}

TEST(AnalysisFigures, ARegionRanksItsFourMovesFirstAndAnExclusionPutsItsMovesLast) {
    i18n::set_locales({"en"});
    const demo::Demo demo = demo::Demo::create();
    const analysis::RegionTables t = analysis::region_tables(demo);
    ASSERT_TRUE(t.built);
    EXPECT_EQ(t.node, demo.node_at(14));
    const rv::NodeAnalysis* stored = rv::analysis_of(demo.analyses, t.node);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(*rv::analysis_of(t.before, t.node), *stored);

    // The region's best is (6, 6); every move of the earlier search ranks after the four.
    const rv::NodeAnalysis& region = *rv::analysis_of(t.region, t.node);
    const auto ranked = rv::ranked_candidates(region);
    ASSERT_GE(ranked.size(), 4u);
    const game::Point expected[] = {{6, 6}, {5, 6}, {6, 5}, {7, 7}};
    const bool black = demo.game.to_play(t.node) == game::Color::Black;
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(ranked[i]->mv, game::Vertex::at(expected[i])) << i;
        // Each loses points for the player to move, the first least.
        const double lead = stored->root->score_lead;
        EXPECT_EQ(ranked[i]->score_lead < lead, black) << i;
        EXPECT_NEAR(ranked[i]->winrate, demo::win_rate_of_lead(ranked[i]->score_lead), 1e-12);
    }
    for (std::size_t i = 4; i < ranked.size(); ++i)
        EXPECT_EQ(ranked[i]->order, rv::UNRANKED);

    // The exclusion keeps the earlier moves' ranking outside (2, 5)–(4, 8) with no gap.
    const rv::NodeAnalysis& excluded = *rv::analysis_of(t.excluded, t.node);
    EXPECT_EQ(excluded.candidates.size(), stored->candidates.size());
    std::vector<std::uint32_t> orders;
    bool any_inside = false;
    for (const auto& [mv, c] : excluded.candidates) {
        const auto p = mv.point();
        const bool inside = p && p->x >= 2 && p->x <= 4 && p->y >= 5 && p->y <= 8;
        any_inside = any_inside || inside;
        if (inside)
            EXPECT_EQ(c.order, rv::UNRANKED);
        else
            orders.push_back(c.order);
    }
    EXPECT_TRUE(any_inside);
    std::sort(orders.begin(), orders.end());
    for (std::size_t i = 0; i < orders.size(); ++i)
        EXPECT_EQ(orders[i], i);

    // The script: between the drag's end and the exclusion's arrival no rectangle stands.
    using At = analysis::RegionsAt;
    EXPECT_EQ(analysis::regions_at(0, 0.61F), (At{0, 0, 0}));
    EXPECT_EQ(analysis::regions_at(0, 0.62F), (At{0, 1, 0}));
    EXPECT_EQ(analysis::regions_at(2, 0.63F), (At{1, 0, 1}));
    EXPECT_EQ(analysis::regions_at(2, 0.65F), (At{2, 2, 1}));
    EXPECT_EQ(analysis::regions_at(3, 0.4F), (At{0, 0, 1}));
}

TEST(AnalysisFigures, TheFailedEnginesPopoverSaysWhatWentWrongAndOffersTwoRemedies) {
    i18n::set_locales({"en"});
    const auto sample = analysis::failure_sample(WHOLE_BUILD);
    EXPECT_EQ(sample.text, "The engine failed: the engine exited while loading the model");
    EXPECT_EQ(sample.detail.size(), 2u);
    using Kind = panels::engine_status::BannerAction::Kind;
    EXPECT_EQ(sample.actions,
              (std::vector<panels::engine_status::BannerAction>{{Kind::Retry}, {Kind::UseCpu}}));
    // A build that downloads nothing has no CPU build to set up: Choose… takes its place, as
    // in the real popover.
    EXPECT_EQ(
        analysis::failure_sample({true, false}).actions,
        (std::vector<panels::engine_status::BannerAction>{{Kind::Retry}, {Kind::ChooseEngine}}));
    // The search takes the message alone.
    EXPECT_EQ(
        analysis::captions(static_cast<std::uint8_t>(AnalysisFigure::FailedPopover), WHOLE_BUILD),
        std::vector<std::string>{sample.text});
}

TEST(AnalysisFigures, TheSampleGuessLosesItsPointsInACopyAndTheScoreCountsIt) {
    i18n::set_locales({"en"});
    const demo::Demo demo = demo::Demo::create();
    const rv::MistakeClasses classes = rv::classes::defaults();
    const analysis::GuessFigure g = analysis::guess_figure_state(demo, classes);
    ASSERT_TRUE(g.built);
    EXPECT_EQ(g.node, demo.node_at(9));
    const game::Vertex at = game::Vertex::at(analysis::GUESS_POINT);
    // The sample game's own analysis never gets the guess.
    const rv::NodeAnalysis* own = rv::analysis_of(demo.analyses, g.node);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->candidates.count(at), 0u);
    EXPECT_EQ(rv::analysis_of(g.analyses, g.node)->candidates.at(at).visits, 60u);
    // The guess gives away about 2.3 points (against the position's own reading): the fourth
    // class of the defaults, not the best move, so the score finds no more best moves.
    EXPECT_NEAR(g.outcome.guess_loss, 2.3, 1e-9);
    EXPECT_EQ(g.outcome.class_index, 3u);
    EXPECT_NE(g.outcome.best, at);
    ASSERT_TRUE(g.outcome.game_move);
    EXPECT_EQ(*g.outcome.game_move, demo.game.node_move(demo.node_at(10))->vertex);
    EXPECT_EQ(g.before, (app::board::QuizTally{3.6, 2, 1}));
    EXPECT_EQ(g.after.guesses, 3u);
    EXPECT_EQ(g.after.best_guesses, 1u);
    EXPECT_NEAR(g.after.loss_total, 3.6 + 2.3, 1e-9);
}

TEST(AnalysisFigures, TheModelNoticeNamesBothModelsAsTheyAreInEveryLanguage) {
    for (const char* tag : {"en", "de", "ja"}) {
        SCOPED_TRACE(tag);
        i18n::set_locales({tag});
        const std::string text = analysis::model_notice_text();
        EXPECT_NE(text.find(analysis::SAMPLE_STORED_MODEL), std::string::npos) << text;
        EXPECT_NE(text.find(analysis::SAMPLE_RUNNING_MODEL), std::string::npos) << text;
    }
    i18n::set_locales({"en"});
    EXPECT_EQ(
        analysis::captions(static_cast<std::uint8_t>(AnalysisFigure::ModelNotice), WHOLE_BUILD),
        std::vector<std::string>{"Recompute"});
}

TEST(AnalysisFigures, TheIndicatorSamplesNameEachStateTheReadyOneIncluded) {
    i18n::set_locales({"en"});
    const auto samples = analysis::indicator_samples(WHOLE_BUILD);
    ASSERT_EQ(samples.size(), 10u);
    EXPECT_EQ(*samples[0].text, "Downloading model 42%");
    EXPECT_FALSE(samples[6].text);
    const auto labels =
        analysis::captions(static_cast<std::uint8_t>(AnalysisFigure::Indicators), WHOLE_BUILD);
    ASSERT_EQ(labels.size(), 10u);
    EXPECT_EQ(labels[6], "Engine ready");
    EXPECT_EQ(labels[9], "No engine");

    // A build that downloads nothing never downloads a model; one that brought no engine
    // either never installs or tests one.
    struct Build {
        EngineFacts facts;
        std::size_t states;
        const char* first;
    };

    for (const Build& b : {Build{{true, false}, 9, "Installing engine"},
                           Build{{false, false}, 7, "Starting engine"}}) {
        const auto shown = analysis::indicator_samples(b.facts);
        ASSERT_EQ(shown.size(), b.states);
        EXPECT_EQ(*shown[0].text, b.first);
        EXPECT_EQ(analysis::captions(static_cast<std::uint8_t>(AnalysisFigure::Indicators), b.facts)
                      .back(),
                  "No engine");
    }
    EXPECT_EQ(analysis::indicator_grid_height(10), 156);
    EXPECT_EQ(analysis::indicator_grid_height(11), 234);
    EXPECT_EQ(analysis::indicator_grid_height(0), 0);
}

}  // namespace
}  // namespace moriv::app::help::examples::analysis_chapter_tests

namespace moriv::app::help::examples::analysis_chapter_tests {
namespace {

namespace chart = app::panels::chart;

TEST(AnalysisFigures, TheSearchSpreadsFromTheBoardOverTheLineAndFollowsTheMove) {
    i18n::set_locales({"en"});
    const demo::Demo demo = demo::Demo::create();
    const std::size_t w = demo.main_line.size();
    ASSERT_EQ(w, 25u);
    const analysis::Budgets b{25, 500};

    const struct {
        float t;
        float first;        // visits of position 9
        float second;       // visits of position 14
        std::size_t quick;  // other positions with their quick pass
        analysis::SearchCount count;
        std::size_t searching;
    } cases[] = {
        {0.0F, 0, 0, 0, {0, 25}, 0},
        {1.7F, 500, 25, 23, {25, 25}, 0},
        {2.6F, 500, 25 + 475 * analysis::ease(0.45F / 1.1F), 23, {25, 26}, 1},
        {3.5F, 500, 500, 23, {26, 26}, 0},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        const analysis::SpreadAt at = analysis::spread_at(c.t);
        const std::vector<float> v = analysis::spread_visits(at, b, w);
        ASSERT_EQ(v.size(), w);
        EXPECT_NEAR(v[9], c.first, 0.01F);
        EXPECT_NEAR(v[14], c.second, 0.01F);
        std::size_t quick = 0;
        for (std::size_t i = 0; i < w; ++i)
            quick += i != 9 && i != 14 && v[i] == 25 ? 1 : 0;
        EXPECT_EQ(quick, c.quick);
        EXPECT_EQ(analysis::spread_searches(at, v), c.count);
        EXPECT_EQ(analysis::marked_moves(at, v, demo.main_line).size(), c.searching);
        EXPECT_EQ(analysis::spread_current(at), at.moved ? 14u : 9u);
    }
    // Half way through the quick pass: the searched moves are washed, the others have no
    // values on the chart yet, and no loss is shown beside a position not searched.
    const analysis::SpreadAt half = analysis::spread_at(0.9F);
    const std::vector<float> v = analysis::spread_visits(half, b, w);
    const auto marked = analysis::marked_moves(half, v, demo.main_line);
    navigate::SeriesCache cache;
    const chart::ChartSeries& full =
        navigate::chart_series(cache, demo, rv::classes::defaults(), settings::Settings{});
    const chart::ChartSeries shown = analysis::spread_series(full, v);
    std::size_t waiting = 0;
    for (std::size_t i = 0; i < w; ++i) {
        SCOPED_TRACE(i);
        const bool searched = v[i] >= 1;
        waiting += searched ? 0 : 1;
        EXPECT_EQ(marked.count(demo.main_line[i]) == 1, !searched || i == 9);
        EXPECT_EQ(shown.score[i].has_value(), searched && full.score[i].has_value());
        if (i == 0 || !searched || v[i - 1] < 1) {
            EXPECT_FALSE(shown.losses[i]);
            EXPECT_EQ(shown.marks[i], chart::ChartMark{});
        }
        if (shown.marks[i].player != chart::NO_PLAYER) {
            EXPECT_TRUE(shown.marks[i].hollow);
        }
    }
    EXPECT_GT(waiting, 3u);
    EXPECT_LT(waiting, 20u);
    EXPECT_TRUE(shown.decided.empty());
    // The reader's budgets as the rounds take them: no quick pass is one visit, and the full
    // search never below it, so both dashed levels meet.
    const analysis::Budgets odd{1, 1};
    const std::vector<float> small = analysis::spread_visits(analysis::spread_at(3.5F), odd, w);
    EXPECT_EQ(*std::max_element(small.begin(), small.end()), 1.0F);
}

TEST(AnalysisFigures, TheModesDeepenWidenAndSpreadTheSearchOfACopy) {
    i18n::set_locales({"en"});
    const demo::Demo demo = demo::Demo::create();
    using input::actions::Action;
    using At = analysis::ModesAt;
    EXPECT_EQ(analysis::modes_at(0, 0.2F), (At{std::nullopt, 1, 0, 0}));
    EXPECT_EQ(analysis::modes_at(0, 0.95F), (At{Action::Deeper, 6, 0, 0}));
    EXPECT_EQ(analysis::modes_at(1, 0.1F), (At{Action::Deeper, 6, 0, 0}));
    EXPECT_EQ(analysis::modes_at(1, 0.6F), (At{Action::Alternatives, 6, 2, 0}));
    EXPECT_EQ(analysis::modes_at(2, 0.95F), (At{Action::Equalize, 6, 4, 1}));
    EXPECT_EQ(analysis::modes_at(3, 0.1F), (At{Action::Equalize, 6, 4, 1}));
    EXPECT_EQ(analysis::modes_at(3, 0.5F), (At{std::nullopt, 6, 4, 1}));

    const game::NodeKey node = demo.node_at(14);
    const rv::NodeAnalysis& stored = *rv::analysis_of(demo.analyses, node);
    const auto position = demo.game.position(node);
    const std::vector<game::Point> free = analysis::free_points(*position, stored);
    ASSERT_GE(free.size(), 9u);
    for (const game::Point p : free) {
        EXPECT_EQ(position->at(p), 0);
        EXPECT_EQ(stored.candidates.count(game::Vertex::at(p)), 0u);
        EXPECT_TRUE(p.x >= 1 && p.y >= 1 && p.x <= 7 && p.y <= 7);
    }
    EXPECT_EQ(analysis::free_points(*position, stored), free);  // the same order every time

    const auto analysed = [&](const At& at) {
        return *rv::analysis_of(analysis::modes_analysis(demo, at), node);
    };
    const auto sum = [](const rv::NodeAnalysis& a) {
        std::uint64_t n = 0;
        for (const auto& [mv, c] : a.candidates)
            n += c.visits;
        return n;
    };
    const rv::NodeAnalysis deeper = analysed({Action::Deeper, 6, 0, 0});
    ASSERT_EQ(deeper.candidates.size(), stored.candidates.size());
    for (const auto& [mv, c] : stored.candidates)
        EXPECT_EQ(deeper.candidates.at(mv).visits, analysis::scaled_visits(6, c.visits));
    EXPECT_EQ(deeper.root->visits, sum(deeper));
    const rv::NodeAnalysis wider = analysed({Action::Alternatives, 6, 4, 0});
    ASSERT_EQ(wider.candidates.size(), stored.candidates.size() + 4);
    const bool black = demo.game.to_play(node) == game::Color::Black;
    for (std::size_t j = 0; j < 4; ++j) {
        const rv::Candidate& c = wider.candidates.at(game::Vertex::at(free[j]));
        EXPECT_EQ(c.visits, 70u);
        EXPECT_EQ(c.order, rv::UNRANKED);
        EXPECT_EQ(c.score_lead < stored.root->score_lead, black);
    }
    const rv::NodeAnalysis even = analysed({Action::Equalize, 6, 4, 1});
    ASSERT_EQ(even.candidates.size(), stored.candidates.size() + 9);
    // Fully spread, every move has the same share.
    std::set<std::uint32_t> shares;
    for (const auto& [mv, c] : even.candidates)
        shares.insert(c.visits);
    EXPECT_EQ(shares.size(), 1u);
    EXPECT_EQ(even.root->visits, sum(even));
    // The sample game's own analysis is never touched.
    EXPECT_EQ(*rv::analysis_of(demo.analyses, node), stored);
    EXPECT_EQ(analysis::scaled_visits(std::nan(""), 5), 0u);
    EXPECT_EQ(analysis::scaled_visits(1e12, 5), 4294967295u);
    EXPECT_EQ(analysis::scaled_visits(-1, 5), 0u);
}

TEST(AnalysisFigures, VerifyingFillsTheMarksInOrderAndWashesEachFindingUntilItIsDone) {
    i18n::set_locales({"en"});
    const demo::Demo demo = demo::Demo::create();
    navigate::SeriesCache cache;
    const chart::ChartSeries& full =
        navigate::chart_series(cache, demo, rv::classes::defaults(), settings::Settings{});
    const std::vector<std::size_t> findings = analysis::finding_indices(full);
    const std::size_t n = findings.size();
    ASSERT_GE(n, 2u);
    const auto hollow = [&](const analysis::VerifyAt& at) {
        std::size_t h = 0;
        for (const std::size_t i : findings)
            h += at.series.marks[i].hollow ? 1 : 0;
        return h;
    };
    analysis::VerifyAt at = analysis::verify_at(full, 0.5F);
    EXPECT_EQ(hollow(at), n);
    EXPECT_TRUE(at.searching.empty());
    EXPECT_FALSE(at.running);
    at = analysis::verify_at(full, 1.3F);
    EXPECT_EQ(hollow(at), n);
    EXPECT_TRUE(at.running);
    EXPECT_EQ(at.fraction, 0.0F);
    for (const std::size_t i : findings) {
        EXPECT_EQ(at.searching.count(full.nodes[i]), 1u);
        EXPECT_EQ(at.searching.count(full.nodes[i - 1]), 1u);
    }
    // Just after the first mark fills: only it is done, and its wash has gone.
    at = analysis::verify_at(full, analysis::verified_at(0, n) + 0.001F);
    EXPECT_EQ(hollow(at), n - 1);
    EXPECT_FALSE(at.series.marks[findings[0]].hollow);
    EXPECT_NEAR(at.fraction, 1.0F / static_cast<float>(n), 1e-6);
    at = analysis::verify_at(full, 3.2F);
    EXPECT_EQ(hollow(at), 0u);
    EXPECT_TRUE(at.searching.empty());
    EXPECT_FALSE(at.running);
    EXPECT_LT(analysis::verified_at(n - 1, n), 3.1F);
    // A review without findings: nothing changes, nothing runs.
    chart::ChartSeries none = full;
    for (chart::ChartMark& m : none.marks)
        m = chart::ChartMark{};
    for (const float t : {0.5F, 1.5F, 2.5F, 3.5F}) {
        const analysis::VerifyAt still = analysis::verify_at(none, t);
        EXPECT_FALSE(still.running);
        EXPECT_TRUE(still.searching.empty());
        EXPECT_EQ(still.series, none);
    }
}

TEST(AnalysisFigures, TheTransformsMoveTheRegionsSevenStonesAsTheMoveToolDoes) {
    i18n::set_locales({"en"});
    const std::vector<analysis::TransformStep> steps = analysis::transform_steps();
    ASSERT_EQ(steps.size(), 5u);
    const char* keys[] = {"R", "H", "V", "D", "I"};
    for (std::size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(steps[i].key, keys[i]);
    EXPECT_EQ(steps[0].caption, "R turns the stones in the region a quarter turn clockwise.");
    EXPECT_EQ(analysis::captions(static_cast<std::uint8_t>(AnalysisFigure::Transforms), WHOLE_BUILD)
                  .size(),
              5u);

    const auto diagram = game::board::from_ascii(analysis::TRANSFORM_DIAGRAM);
    ASSERT_TRUE(diagram);
    const auto frames = analysis::transform_frames(steps);
    ASSERT_EQ(frames.size(), 5u);
    const game::Region region{1, 5, 4, 8};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(keys[i]);
        ASSERT_TRUE(frames[i]);
        const analysis::TransformFrame& f = *frames[i];
        EXPECT_EQ(f.glides.size(), 7u);
        // The 4 × 4 region maps onto itself.
        EXPECT_EQ(f.region_after, analysis::TRANSFORM_REGION);
        // The frames end where the Move tool's own edit leaves the board; outside the region
        // nothing moves, and the lifted board has the region empty.
        const auto edit =
            region_transform::fit_region(*diagram, {&region, 1}, {}, steps[i].transform);
        ASSERT_TRUE(edit);
        game::Board expected = *diagram;
        for (const board_edits::PointEdit& p : edit->points)
            expected.put({p.x, p.y}, p.value);
        EXPECT_EQ(game::board::to_ascii(f.after), game::board::to_ascii(expected));
        for (std::uint8_t y = 0; y < 9; ++y)
            for (std::uint8_t x = 0; x < 9; ++x) {
                const bool inside = game::region::contains(region, {x, y});
                EXPECT_EQ(f.lifted.at({x, y}), inside ? 0 : diagram->at({x, y}));
            }
    }
    // Swapping the colours: every stone stays on its point and changes colour.
    for (const analysis::StoneGlide& g : frames[4]->glides) {
        EXPECT_EQ(g.x0, g.x1);
        EXPECT_EQ(g.y0, g.y1);
        EXPECT_NE(g.colour_before, g.colour_after);
    }
    // A quarter turn: the black stone at (1, 5) goes to (4, 5).
    const auto& turn = frames[0]->glides;
    EXPECT_NE(std::find(turn.begin(), turn.end(), analysis::StoneGlide{0, 1, 5, 4, 5, 0}),
              turn.end());
}

TEST(AnalysisFigures, TheReanalyzeSampleStartsFromTheReadersMaxVisitsOverTheWholeGame) {
    i18n::set_locales({"en"});
    settings::EngineSection engine;
    engine.max_visits = 1200;
    const analysis::ReanalyzeFigure sample = analysis::reanalyze_sample(engine);
    EXPECT_TRUE(sample.built);
    EXPECT_EQ(sample.fields.visits, 1200u);
    EXPECT_FALSE(sample.fields.range);
    EXPECT_FALSE(sample.fields.only_losses);
    engine.max_visits = 0;
    EXPECT_EQ(analysis::reanalyze_sample(engine).fields.visits, 1u);
    demo::Demo demo = demo::Demo::create();
    EXPECT_EQ(analysis::last_move_number(demo), 24u);
    demo.main_line.resize(1);
    EXPECT_EQ(analysis::last_move_number(demo), 0u);
    EXPECT_EQ(analysis::captions(static_cast<std::uint8_t>(AnalysisFigure::Reanalyze), WHOLE_BUILD)
                  .size(),
              5u);
}

}  // namespace
}  // namespace moriv::app::help::examples::analysis_chapter_tests
