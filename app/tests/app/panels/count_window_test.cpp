// The Count window: its title and table from the game model's count, the count-as switch,
// the Set result check, and two finished records counted at their ends.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "moriv/game/node_properties.h"

#include "app/app.h"
#include "app/board/board_app.h"
#include "app/board_views.h"
#include "app/input/commands.h"
#include "app/input/perform.h"
#include "app/panels/count/window.h"
#include "i18n/numbers.h"
#include "input/keymap.h"
#include "support/headless_imgui.h"
#include "ui/access.h"
#include "ui/premul_colour.h"
#include "windows/small_bodies.h"

namespace moriv::app::count {
namespace {

// Fills just the four fields that decide the margin; the others keep their defaults. White's
// subtotal leaves out komi and bonus, which are added later: score_of(10, 10, 6.5, 0) is 10
// against 16.5, so W+6.5.
game::Score score_of(double black, double white_subtotal, double komi, double bonus) {
    game::Score s;
    s.black_total = black;
    s.white_total = white_subtotal;
    s.komi = komi;
    s.white_bonus = bonus;
    return s;
}

// The margin is Black's total less White's subtotal, komi and bonus. 12 against 10 + 2 is a tie,
// and so is a lead of 1e-12, so rounding noise in the sums must not name a winner. The cases also
// fix the number format: 7 has no decimals, 6.5 has one and 0.4 is written 0.40.
TEST(CountWindow, TheTitleNamesTheLeaderAndTheMargin) {
    const struct {
        game::Score score;
        const char* title;
    } cases[] = {
        {score_of(10.4, 10, 0, 0), "Count: B+0.40"},     {score_of(17, 10, 0, 0), "Count: B+7"},
        {score_of(10, 10, 6.5, 0), "Count: W+6.5"},      {score_of(12, 10, 0, 2), "Count: Jigo"},
        {score_of(10 + 1e-12, 10, 0, 0), "Count: Jigo"},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(window_title(c.score), c.title);
    }
}

TEST(CountWindow, TheTableFollowsTheMethodAndShowsHandicapOnlyWhenThereIsSome) {
    game::Score s = score_of(50, 40, 6.5, 0);
    // The table shows how many points each list holds, so default points are enough. The numbers
    // agree with the totals above: 30 + 20 = 50 and 25 + 15 = 40.
    s.black_territory.resize(30);
    s.white_territory.resize(25);
    s.black_stones_or_prisoners = 20;
    s.white_stones_or_prisoners = 15;
    s.territory_method = true;
    EXPECT_EQ(table_rows(s), (std::vector<TableRow>{{"Territory", "30", "25"},
                                                    {"Captures", "20", "15"},
                                                    {"Komi", "", "6.5"},
                                                    {"Total", "50", "46.5"}}));
    // The same two fields feed the second row under either method; only its label changes. The
    // bonus puts a Handicap row before Total and raises White to 40 + 6.5 + 2 = 48.5.
    s.territory_method = false;
    s.white_bonus = 2;
    const std::vector<TableRow> rows = table_rows(s);
    // Stops the test here on a wrong size, since rows[4] below would otherwise read past the end.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[1].label, "Stones");
    EXPECT_EQ(rows[3], (TableRow{"Handicap", "", "2"}));
    EXPECT_EQ(rows[4], (TableRow{"Total", "50", "48.5"}));
}

TEST(CountWindow, ChoosingTheRecordsOwnMethodFollowsTheRules) {
    using M = game::ScoringMethod;
    // The first argument is the method picked, the second the one the record's rules give. Picking
    // the rules' own method stores no choice, so nullopt stands for following the rules.
    EXPECT_EQ(choose_method(M::Area, M::Area), std::nullopt);
    EXPECT_EQ(choose_method(M::Territory, M::Area), CountingChoice(M::Territory));
    EXPECT_EQ(choose_method(M::Area, M::Territory), CountingChoice(M::Area));
}

TEST(CountWindow, SetResultIsCheckedOnlyForTheExactText) {
    CountContent content;
    content.score = score_of(10, 10, 6.5, 0);
    // The first element spells out the pair type because the list's element type is deduced from
    // it; the bare braces after it have no type of their own.
    for (const auto& [result, set] :
         {std::pair<std::optional<std::string>, bool>{std::nullopt, false},
          {"W+6.5", true},
          {"W+6.5 ", false},
          {"W+6.50", false},
          {"B+6.5", false}}) {
        SCOPED_TRACE(result.value_or("none"));
        content.record_result = result;
        EXPECT_EQ(result_is_set(content), set);
    }
}

// Binary mode keeps the record's line endings as stored. A file that cannot be opened gives an
// empty string, not an error at this point.
std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Two finished records at their ends: the window counts exactly as the game model does with
// the record's dead marks, rules, komi and handicap, and Set result writes that count.
TEST(CountWindow, FinishedRecordsAreCountedByTheGameModelAndTheirResultWritten) {
    for (const char* name : {"panda1.sgf", "sgf-pro_game.sgf"}) {
        SCOPED_TRACE(name);
        App app;
        board::testing::open_record(app,
                                    read_file(std::filesystem::path(MORIV_TEST_DATA_DIR) / name));
        const game::Game& g = app.doc.game();
        // The count is meant for a finished game, so the record must have opened on a node with
        // nothing after it.
        ASSERT_TRUE(g.entry(app.doc.current).children().empty());
        const auto position = g.position(app.doc.current);
        // The Count tool marks a dead stone: the first stone of the position.
        std::optional<game::Point> stone;
        // Scans row by row from y = 0; both loop conditions test stone, so the first hit ends the
        // whole search.
        for (std::uint8_t y = 0; y < position->height() && !stone; ++y) {
            for (std::uint8_t x = 0; x < position->width() && !stone; ++x) {
                if (position->at({x, y}) != 0)
                    stone = game::Point{x, y};
            }
        }
        ASSERT_TRUE(stone);
        {
            game::NodeKey cursor = app.doc.current;
            ActionContext context = board_views::action_context(app, cursor);
            input::actions::toggle_dead_group(context, *stone, true);
        }
        // Read after the toggle, through g, so g has to refer to the live game and not to a copy
        // taken earlier.
        const std::vector<game::Point> dead = game::territory_marks(g, app.doc.current);
        // With no dead stones the comparison below would pass even if the window ignored the
        // marks.
        ASSERT_FALSE(dead.empty());
        const game::Score expected =
            game::board::score(*position, dead, g.rules(), g.komi(), g.handicap());
        const CountContent content = content_of(app);
        EXPECT_EQ(content.score, expected);
        EXPECT_EQ(window_title(content.score), window_title(expected));
        const std::vector<TableRow> rows = table_rows(content.score);
        // Total is the last row with or without a Handicap row, so back() finds it in both
        // records.
        EXPECT_EQ(rows.back().black, i18n::numbers::points_text(expected.black_total));
        EXPECT_EQ(rows.back().white,
                  i18n::numbers::points_text(expected.white_bonus +
                                             (expected.komi + expected.white_total)));
        EXPECT_FALSE(result_is_set(content));
        input::run(app, input::actions::Action::SetResult);
        EXPECT_EQ(game::game_info(app.doc.game()).result, game::board::result_text(expected));
        // The content is taken again because the earlier one was made before the command wrote the
        // result.
        EXPECT_TRUE(result_is_set(content_of(app)));
    }
}

TEST(CountWindow, TheWindowCountsAgainOnlyWhenTheNodeItsDeadStonesOrTheChoiceChange) {
    testing::HeadlessImgui ui;
    App app;
    board::testing::open_record(
        app, read_file(std::filesystem::path(MORIV_TEST_DATA_DIR) / "panda1.sgf"));
    app.board_input.tool = board::tool::Score{};
    // Draws the window n times in a row with nothing changed between the frames, so a count made
    // on every frame would show up in counts_made.
    const auto frames = [&](int n) {
        for (int i = 0; i < n; ++i)
            ui.frame([&]() { show(app); });
    };
    frames(5);
    EXPECT_EQ(app.count.counts_made, 1u);

    const game::Game& g = app.doc.game();
    const auto position = g.position(app.doc.current);
    std::optional<game::Point> stone;
    for (std::uint8_t y = 0; y < position->height() && !stone; ++y) {
        for (std::uint8_t x = 0; x < position->width() && !stone; ++x) {
            if (position->at({x, y}) != 0)
                stone = game::Point{x, y};
        }
    }
    ASSERT_TRUE(stone);
    {
        game::NodeKey cursor = app.doc.current;
        ActionContext context = board_views::action_context(app, cursor);
        input::actions::toggle_dead_group(context, *stone, true);
    }
    frames(3);
    EXPECT_EQ(app.count.counts_made, 2u);
    // The count shown is the one with the dead stone.
    EXPECT_EQ(content_of(app).score,
              input::actions::final_score(g, app.doc.current, app.count.choice));

    // Only the choice changes here; the node and its dead stones stay as they were, so the third
    // count can come from nothing else.
    app.count.choice = game::ScoringMethod::Territory;
    frames(3);
    EXPECT_EQ(app.count.counts_made, 3u);

    input::run(app, input::actions::Action::StepBack);
    frames(3);
    EXPECT_EQ(app.count.counts_made, 4u);
    // The Territory choice outlives the step back, so the expected score is worked out with it at
    // the new current node.
    EXPECT_EQ(content_of(app).score,
              input::actions::final_score(g, app.doc.current, app.count.choice));
}

using testing::SmallBodies;

TEST_F(SmallBodies, SetResultIsEnabledUntilDoneThenDisabledWiderAndChecked) {
    const input::keymap::Keymap keymap =
        input::keymap::keymap_for(input::keymap::KeyPreset::Katrain, {});
    std::vector<input::actions::Action> queued;
    for (const bool done : {false, true}) {
        SCOPED_TRACE(done);
        // The queue is shared by both passes, and the enabled pass leaves one action in it.
        queued.clear();
        const auto body = [&] {
            count::set_result_button("Set result", done, keymap, queued);
        };
        frame(body);
        frame(body);
        const access::Node* button = find(access::Role::Button, "Set result");
        ASSERT_NE(button, nullptr);
        // A node may carry no disabled flag at all, which is read as enabled.
        EXPECT_EQ(button->disabled.value_or(false), done);
        const ImGuiStyle& style = ImGui::GetStyle();
        // An ImGui button is as wide as its text plus the frame padding on both sides; the check
        // adds its slot and one inner spacing to that.
        const float plain = ImGui::CalcTextSize("Set result").x + 2 * style.FramePadding.x;
        EXPECT_FLOAT_EQ(button->bounds->width,
                        plain + (done ? count::CHECK_SLOT + style.ItemInnerSpacing.x : 0));
        // With no theme applied, the check is in the default accent, faded with the button.
        ui::Rgba faded = ui::ACCENT_FALLBACK;
        // The cast drops the fraction; at ImGui's default DisabledAlpha of 0.60 the alpha is 153.
        faded.a = static_cast<std::uint8_t>(255 * style.DisabledAlpha);
        EXPECT_EQ(drawn_in(ui::to_draw(faded)), done);
        click(centre(*button), body);
        EXPECT_EQ(queued.size(), done ? 0U : 1U);
        // A failed EXPECT_EQ does not end the test, and front() is undefined on an empty vector,
        // so the disabled pass must not reach it.
        if (!done) {
            EXPECT_EQ(queued.front(), input::actions::Action::SetResult);
        }
    }
}

}  // namespace
}  // namespace moriv::app::count
