// The help figures that show real boards: the example games and point readers, the theme
// galleries, the board with its layer buttons, and the layer and move figures.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "moriv/review/analysis.h"
#include "moriv/review/classes.h"
#include "moriv/review/findings.h"

#include "help/examples/board_views.h"
#include "help/examples/boards.h"
#include "help/examples/figures.h"
#include "help/examples/kit.h"
#include "help/examples/store.h"
#include "i18n/i18n.h"
#include "input/keymap.h"
#include "settings/settings.h"
#include "support/headless_imgui.h"
#include "ui/access.h"

namespace moriv::app::help::examples::board_figure_tests {
namespace {

using game::Point;
using input::actions::Action;

const ImVec2 PAGE{640, 480};

// A page window the figures are drawn in, and the figure environment of default settings.
class BoardFigures : public ::testing::Test {
protected:
    void SetUp() override {
        i18n::set_locales({"en"});
        env_.keymap = &keymap_;
        env_.settings = &settings_;
        access::set_listening(true);
    }

    void TearDown() override { access::set_listening(false); }

    void frame(const std::function<void()>& body) {
        ui_.frame([&] {
            access::begin_frame();
            ImGui::SetNextWindowPos({0, 0});
            ImGui::SetNextWindowSize(PAGE);
            ImGui::Begin("page", nullptr, ImGuiWindowFlags_NoDecoration);
            body();
            ImGui::End();
            access::end_frame();
        });
    }

    void frames(int n, const std::function<void()>& body) {
        for (int i = 0; i < n; ++i)
            frame(body);
    }

    // A click at the point over three frames of the body.
    void click(ImVec2 at, const std::function<void()>& body) {
        ui_.pointer(at, false);
        frame(body);
        ui_.pointer(at, true);
        frame(body);
        ui_.pointer(at, false);
        frame(body);
    }

    testing::HeadlessImgui ui_{PAGE};
    input::keymap::Keymap keymap_;
    settings::Settings settings_;
    FigureEnv env_;
    DemoStore store_;
};

TEST(FigurePoints, PointTextsReadColumnFirstAndFreePointsSkipStonesAndTakenPoints) {
    EXPECT_EQ(kit::sgf_point("bf"), (Point{1, 5}));
    EXPECT_EQ(kit::sgf_point("aa"), (Point{0, 0}));
    const std::array<std::string_view, 3> group{"cc", "dc", "cd"};
    EXPECT_EQ(kit::sgf_points(group), (std::vector<Point>{{2, 2}, {3, 2}, {2, 3}}));
    EXPECT_EQ(kit::sgf_point_triples(group),
              (std::vector<kit::PointTriple>{{2, 2, 0}, {3, 2, 0}, {2, 3, 0}}));

    // The stones example's position: cc holds a stone, bb is taken by an earlier item.
    const game::Game g = kit::figure_game(kit::STONES_EXAMPLE);
    const game::Board& board = *g.position(g.main_line().back());
    const std::array<kit::ValuedText, 4> pairs{{{"cc", 10}, {"bb", 20}, {"ee", 30}, {"ff", 40}}};
    const std::vector<kit::FreePoint> collected{{{1, 1}, 5}};
    std::span<const kit::ValuedText> rest(pairs);
    EXPECT_EQ(kit::next_free_point(rest, board, collected), (kit::FreePoint{{4, 4}, 30}));
    EXPECT_EQ(rest.size(), 1u);
    EXPECT_EQ(kit::next_free_point(rest, board, collected), (kit::FreePoint{{5, 5}, 40}));
    EXPECT_FALSE(kit::next_free_point(rest, board, collected));
}

TEST(FigureGames, TheExampleGamesEndWhereTheFiguresExpect) {
    // The stones example ends with its seventh move, Black at bf.
    const game::Game stones = kit::figure_game(kit::STONES_EXAMPLE);
    const game::NodeKey last = stones.main_line().back();
    ASSERT_TRUE(stones.node_move(last));
    EXPECT_EQ(stones.node_move(last)->point(), (Point{1, 5}));
    EXPECT_EQ(stones.node_move(last)->color, game::Color::Black);
    EXPECT_EQ(stones.entry(last).move_number(), 7u);

    // The variations example's current node is the end of the first line: Black at hc.
    const kit::TreeFigureState tree = kit::variation_game();
    ASSERT_TRUE(tree.game);
    EXPECT_EQ(tree.game->node_move(tree.current)->point(), (Point{7, 2}));
    EXPECT_EQ(tree.game->entry(tree.current).move_number(), 5u);
    EXPECT_EQ(tree.cells.size(), tree.layout.cells.size());
    EXPECT_EQ(tree.cells.size(), 13u);  // the root and twelve moves
    EXPECT_EQ(tree.cells.at(tree.current), (std::pair<std::uint32_t, std::uint32_t>{5, 0}));
    EXPECT_TRUE(tree.collapsed.empty());
    EXPECT_EQ(tree.extra, (std::array<std::uint64_t, 4>{}));
}

TEST(FigureGames, StoredThemeNamesReadAsTheirChoicesAndUnknownOnesAsTheDefaults) {
    struct Row {
        std::string_view name;
        std::uint8_t board, stones, mark;
    };

    const std::vector<Row> rows{
        {"kaya", 0, 1, 0}, {"night", 5, 3, 0},  {"paper", 4, 1, 0},
        {"flat", 0, 0, 0}, {"glossy", 0, 2, 0}, {"number", 0, 1, 2},
        {"none", 0, 1, 3}, {"Walnut", 0, 1, 0}, {"", 0, 1, 0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(kit::board_theme_index(r.name), r.board) << r.name;
        EXPECT_EQ(kit::stone_theme_index(r.name), r.stones) << r.name;
        EXPECT_EQ(kit::last_move_mark_index(r.name), r.mark) << r.name;
    }
}

TEST_F(BoardFigures, EachGalleryOutlinesTheReadersChoiceAndSmallPreviewsLoseTheirShadows) {
    settings_.display.stone_theme = "glossy";
    settings_.display.last_move_mark = "corner_flag";
    settings_.display.board_theme = "slate";
    std::optional<kit::Gallery> stones, marks, themes;
    frames(2, [&] {
        stones = kit::sgf_board(ImGui::GetID("stones"), env_, store_);
        marks = kit::sgf_board_alt(ImGui::GetID("marks"), env_, store_);
        themes = demo::position_at_12(env_, store_);
    });
    ASSERT_TRUE(stones && marks && themes);
    EXPECT_EQ(stones->outlined, 2u);
    EXPECT_EQ(marks->outlined, 1u);
    EXPECT_EQ(themes->outlined, 3u);
    EXPECT_EQ(stones->cell_min.size(), 4u);
    EXPECT_EQ(marks->cell_min.size(), 4u);
    ASSERT_EQ(themes->cell_min.size(), 6u);
    // The sixth board theme sits in the second row, third column.
    EXPECT_GT(themes->cell_min[5].y, themes->cell_min[2].y);
    EXPECT_FLOAT_EQ(themes->cell_min[5].x, themes->cell_min[2].x);
    EXPECT_GT(themes->cell_min[5].x, themes->cell_min[4].x);
    EXPECT_TRUE(stones->shadows);
    // One state for both stones figures' keys of one area text, parsed once.
    EXPECT_EQ(store_.state_count(), 3u);

    // A picture of the user's own in place of the wood: no board theme is the current one.
    settings_.display.board_background.image = settings::ImageSource{};
    frames(1, [&] { themes = demo::position_at_12(env_, store_); });
    EXPECT_FALSE(themes->outlined);

    // Small previews: spacing under 8 points, no shadows.
    const game::Game g = kit::figure_game(kit::STONES_EXAMPLE);
    const auto position = g.position(g.main_line().back());
    kit::StoneThemeRow row;
    row.board = position.get();
    frames(1, [&] { stones = kit::stone_theme_row(60, row); });
    EXPECT_FALSE(stones->shadows);
    EXPECT_EQ(stones->outlined, 1u);
}

TEST(FigureLayers, TheTicksDriveTheirLayersAndTheRestStayOffButCoordinates) {
    struct Row {
        std::vector<board::LayerSwitch> switches;
        std::vector<bool> toggles;
        board::Layers expected;
    };

    board::Layers bare;
    board::Layers owned;
    owned.ownership = true;
    owned.death_marks = true;
    board::Layers no_coordinates;
    no_coordinates.coordinates = false;
    board::Layers numbers;
    numbers.move_numbers = true;
    const std::vector<board::LayerSwitch> ownership(std::begin(board::OWNERSHIP_SWITCHES),
                                                    std::end(board::OWNERSHIP_SWITCHES));
    const std::vector<Row> rows{
        {ownership, {true, true, false}, owned},
        {ownership, {false, false, false}, bare},  // every tick off: a bare board
        {ownership,
         {true},
         [] {
             board::Layers l;
             l.ownership = true;
             return l;
         }()},  // fewer ticks than switches: the shorter length
        {{{Action::ToggleCoordinates, 0}}, {false}, no_coordinates},
        {{{Action::ToggleMoveNumbers, 1}, {Action::ToggleMoveNumbers, 0}}, {false, true}, numbers},
        {{{Action::StepForward, 1}}, {true}, bare},  // a command that drives no layer
    };
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(board::layers_of(rows[i].switches, rows[i].toggles), rows[i].expected) << i;
}

TEST_F(BoardFigures, ALayerFigureFillsItsStateOnceAndItsTicksAndSliderChangeOnlyThatState) {
    board::LayerFigureDrawn drawn;
    const std::uint32_t area = 77;
    const auto draw = [&] {
        drawn = board::figure_state(area, env_, store_, "eval-dots", board::EVAL_DOT_SWITCHES, 24,
                                    true);
    };
    frames(2, draw);
    auto& state = store_.get_or_build<board::LayerFigureState>(figure_key(area, "eval-dots")).state;
    EXPECT_EQ(state.toggles, (std::vector<bool>{true, false}));
    EXPECT_EQ(drawn.node, store_.demo_only().main_line.back());
    EXPECT_TRUE(drawn.layers.eval_dots);
    EXPECT_FALSE(drawn.layers.move_numbers);
    // The loss-dots figure is 410 high; its board ends 30 above the inner bottom (8 inside).
    const float top = ImGui::GetStyle().WindowPadding.y;
    EXPECT_FLOAT_EQ(drawn.board_max.y, top + 410 - 8 - 30);

    // Ticking "Move Numbers" (the second checkbox) changes the state, not the settings.
    const settings::Settings before = settings_;
    state.move_index = 100;  // beyond the last move: the last move is shown
    state.toggles[1] = true;
    frames(1, draw);
    EXPECT_TRUE(drawn.layers.move_numbers);
    EXPECT_EQ(drawn.node, store_.demo_only().main_line.back());
    state.move_index = 0;
    frames(1, draw);
    EXPECT_EQ(drawn.node, store_.demo_only().game.root());
    EXPECT_EQ(settings_, before);

    // Drawn again later, the state is the figure's own: not filled from the table again.
    state.toggles[0] = false;
    frames(1, draw);
    EXPECT_FALSE(drawn.layers.eval_dots);

    // A click on the first checkbox ticks it again.
    const float left = ImGui::GetStyle().WindowPadding.x;
    click({left + 8 + 6, top + 8 + 6}, draw);
    EXPECT_TRUE(state.toggles[0]);

    // The figures without a legend reach the inner bottom at 380.
    frames(1, [&] {
        drawn =
            board::figure_state(area, env_, store_, "policy", board::POLICY_SWITCHES, 14, false);
    });
    EXPECT_FLOAT_EQ(drawn.board_max.y, top + 380 - 8);
    EXPECT_EQ(drawn.node, store_.demo_only().main_line[14]);
    EXPECT_TRUE(drawn.layers.policy);
}

TEST(FigureLegend, EntriesShareTheSpareWidthBetweenFourAndTwentyFourPoints) {
    const std::array<float, 3> names{40, 60, 20};  // entries 58, 78 and 38: 174 in all

    struct Row {
        float width;
        float gap;
        float start;
    };

    const std::vector<Row> rows{
        {1000, 24, 500 - (2 * 24 + 174) / 2.0F},          // wide: centred, the widest gap
        {174 + 3 * 10, 10, 500 - (2 * 10 + 174) / 2.0F},  // the spare shared out
        {100, 4, 500 - (2 * 4 + 174) / 2.0F},             // too narrow: overflows both sides alike
    };
    for (const Row& r : rows) {
        const board::LegendRow row = board::legend_start(names, 500, r.width);
        EXPECT_FLOAT_EQ(row.gap, r.gap) << r.width;
        EXPECT_FLOAT_EQ(row.start_x, r.start) << r.width;
    }
}

TEST_F(BoardFigures, TheLegendNamesTheClassesAsTheUserDoes) {
    settings_.analysis.class_names[1] = std::string("Ouch");
    std::vector<float> with, without;
    frames(2, [&] {
        ImDrawList& p = *ImGui::GetWindowDrawList();
        with = board::legend(p, {0, 0}, {600, 20}, env_, true);
        without = board::legend(p, {0, 30}, {600, 50}, env_, false);
    });
    EXPECT_EQ(with.size(), 7u);
    EXPECT_EQ(without.size(), 6u);
    EXPECT_EQ(board::number_text(1234.5, 1), "1,234.5");
}

TEST_F(BoardFigures, TheMoveFigureLabelsItsBoardInTheChosenStyleUntilCoordinatesGoOff) {
    board::MoveFigureState state;
    board::MoveFigureDrawn drawn;
    const auto draw = [&] {
        const demo::Demo& d = store_.demo_only();
        drawn = board::move_scene(320, state, d.main_line.size() - 1, d, env_);
    };
    frames(2, draw);
    ASSERT_TRUE(drawn.geometry);
    EXPECT_TRUE(drawn.labels);
    EXPECT_GT(drawn.numbered, 0u);
    const float with_margin = drawn.geometry->cell;

    state.coordinates = false;
    state.numbers = false;
    frames(1, draw);
    ASSERT_TRUE(drawn.geometry);
    EXPECT_FALSE(drawn.labels);
    EXPECT_EQ(drawn.numbered, 0u);
    // The margin the labels took goes back to the board.
    EXPECT_GT(drawn.geometry->cell, with_margin);

    // The style choices are greyed while the coordinates are off: a click changes nothing.
    std::uint8_t style = 0;
    const auto styles = [&] {
        ImGui::Checkbox("Coordinates", &state.coordinates);
        board::coordinate_styles(state.coordinates, style);
    };
    frames(2, styles);
    const float third = ImGui::GetFrameHeightWithSpacing() * 3 + ImGui::GetStyle().WindowPadding.y;
    const ImVec2 kanji{ImGui::GetStyle().WindowPadding.x + ImGui::GetStyle().IndentSpacing + 8,
                       third + 6};
    click(kanji, styles);
    EXPECT_EQ(style, 0);
    state.coordinates = true;
    click(kanji, styles);
    EXPECT_EQ(style, 2);
}

TEST_F(BoardFigures, TheButtonsSceneShowsMoveTwentyAndItsButtonsTurnLayersOn) {
    board::LayerButtons state;
    state.demo = &store_.demo_only();
    state.view.candidates = false;
    bool flipped = false;
    const auto draw = [&] {
        flipped = board::layer_buttons_scene(300, state, env_) || flipped;
    };
    frames(2, draw);
    const access::Node* button = nullptr;
    for (const access::Node& n : access::last_frame())
        if (n.role == access::Role::Button && n.name == "Ownership")
            button = &n;
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->bounds);
    EXPECT_EQ(button->toggled, false);
    const ImVec2 at{button->bounds->x + 11, button->bounds->y + 11};
    click(at, draw);
    EXPECT_TRUE(flipped);
    EXPECT_TRUE(state.view.ownership);
    EXPECT_FALSE(state.view.candidates);
}

// The classified candidates of a sample-game node, as the review gives them.
std::vector<moriv::review::ClassifiedCandidate> candidates_at(const demo::Demo& d,
                                                              game::NodeKey node) {
    const moriv::review::NodeAnalysis* a = moriv::review::analysis_of(d.analyses, node);
    EXPECT_NE(a, nullptr);
    if (a == nullptr)
        return {};
    return moriv::review::classified_candidates(*a, d.game.to_play(node),
                                                moriv::review::classes::defaults());
}

TEST_F(BoardFigures, ResetToTheDefaultsRestoresTheFiguresSlotsAndLeavesTheSettingsAlone) {
    settings_.analysis.candidate_text.line1 = settings::TextField::Winrate;
    const settings::Settings before = settings_;
    settings::CandidateText slots = settings_.analysis.candidate_text;
    slots.line2 = settings::TextField::Prior;
    slots.top_left = settings::TextField::Rank;
    const demo::Demo& d = store_.demo_only();
    board::MarkerTextFigure view;
    view.slots = &slots;
    view.demo = &d;
    view.node = d.node_at(14);
    view.candidates = candidates_at(d, view.node);
    view.env = &env_;
    board::MarkerTextDrawn drawn;
    const auto draw = [&] {
        drawn = board::reset_controls(300, view);
    };
    frames(2, draw);
    // The close-up puts column 2.5, row 5 in the middle of the board area.
    const game::Vec2 middle = game::geometry::to_screen(drawn.geometry, {2.5F, 5});
    const float left = ImGui::GetStyle().WindowPadding.x + 8 + 262;
    EXPECT_NEAR(middle.x, (left + PAGE.x - ImGui::GetStyle().WindowPadding.x - 8) / 2, 0.01);

    click(
        {(drawn.reset_min.x + drawn.reset_max.x) / 2, (drawn.reset_min.y + drawn.reset_max.y) / 2},
        draw);
    EXPECT_EQ(slots, settings::CandidateText{});
    EXPECT_EQ(slots.line1, settings::TextField::ScoreDelta);
    EXPECT_EQ(slots.line2, settings::TextField::Visits);
    EXPECT_EQ(settings_, before);
}

TEST_F(BoardFigures, TheAnatomyFigureBadgesTheKnownPointsAndKeepsItsLowVisitExample) {
    const demo::Demo& d = store_.demo_only();
    const game::NodeKey node = d.node_at(14);
    board::AnatomyPoints points;
    points.candidates = candidates_at(d, node);
    ASSERT_GE(points.candidates.size(), 2u);
    points.best = points.candidates[0].mv.point();
    points.other = points.candidates[1].mv.point();

    // No next move, low-visit candidate or halo known: their badges stay off the board.
    struct Row {
        std::uint32_t setting;
        std::uint32_t cutoff;
    };

    for (const Row& r : {Row{5, 10}, Row{10, 10}, Row{11, 11}, Row{30, 30}}) {
        settings_.analysis.low_visits = r.setting;
        board::AnatomyDrawn drawn;
        frames(2, [&] { drawn = board::scene(360, points, d, node, env_); });
        EXPECT_EQ(drawn.low_visits, r.cutoff) << r.setting;
        EXPECT_EQ(drawn.in_key.size(), 7u);
        // Best's three parts and the other candidate: badges 1, 2, 3 and 4.
        std::vector<std::size_t> numbers;
        for (const board::Badge& b : drawn.on_board)
            numbers.push_back(b.number);
        EXPECT_EQ(numbers, (std::vector<std::size_t>{1, 2, 3, 4}));
    }
    const auto labels = board::anatomy_labels();
    ASSERT_EQ(labels.size(), 7u);
    EXPECT_EQ(labels[0].second, "Blue: the engine's first choice");
    EXPECT_EQ(labels[6].first, 6);
}

}  // namespace
}  // namespace moriv::app::help::examples::board_figure_tests
