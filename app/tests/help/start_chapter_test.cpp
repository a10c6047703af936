// The Start chapter's figures as a reader meets them on a help page (the table runs of
// chapter_figures.h), the window tour's areas, the first review's script and the engine's
// states, and the captions the search index takes of them.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "help/chapter_figures.h"
#include "help/examples/kit.h"
#include "help/examples/start.h"
#include "i18n/i18n.h"
#include "input/keymap.h"
#include "support/draw_probe.h"

namespace moriv::app::help::examples::start_chapter_tests {
namespace {

using chapter_figures::Case;
using input::actions::Action;
using start::StartFigure;

// The index is the enum's own value. Tests that ask for captions without drawing pass the same
// numbers bare: 0 for the tour, 1 for the review, 2 for the engine's states.
HelpFigure start_figure(StartFigure figure) {
    return {static_cast<std::uint8_t>(Family::Start), static_cast<std::uint8_t>(figure)};
}

// The third number has to agree with the counts further down: twelve tour items, and six review
// captions for steps 0 to 5. The engine's states have no script, so their row leaves it at its
// default.
const Case CASES[] = {
    {start_figure(StartFigure::Tour), start::TOUR_HEIGHT, 12},
    {start_figure(StartFigure::FirstReview), start::REVIEW_HEIGHT, 6},
    {start_figure(StartFigure::EngineStatus), start::STATUS_HEIGHT},
};

// Adds nothing of its own; ui_, env_, app_, min_ and frames() come from the base. The separate
// type gives these tests their own suite name.
class StartChapter : public chapter_figures::ChapterFigures {};

TEST_F(StartChapter, EachFigureDrawsInItsHeightWithItsCaptionsAndScriptedOnesKeepTheirClock) {
    each_figure_draws_in_its_height_and_keeps_its_clock(
        CASES, [&](HelpFigure f) { return start::shown_captions(f.index, env_); });
}

// The window tour and the first review fill their whole rectangle, as the window would: no
// box is painted round them and the tour's menu bar starts at the figure's own corner.
TEST_F(StartChapter, TheTourAndTheReviewPaintNoBox) {
    // Parks the pointer off the figure, so that no hover colour gets into the frames probed below.
    ui_.pointer(chapter_figures::AWAY, false);
    for (StartFigure which : {StartFigure::Tour, StartFigure::FirstReview}) {
        SCOPED_TRACE(static_cast<int>(which));
        frames(start_figure(which), 3);
        // A point just inside the figure, where a painted box would leave its background colour.
        const ImVec2 corner{min_.x + 3, min_.y + 3};
        EXPECT_FALSE(testing::drawn_at(*ImGui::GetDrawData(), corner, kit::figure_background()));
        if (which == StartFigure::Tour) {
            EXPECT_TRUE(testing::drawn_at(*ImGui::GetDrawData(), {min_.x + 4, min_.y + 7},
                                          ImGui::GetColorU32(ImGuiCol_MenuBarBg)));
        }
    }
}

// In every language the Board area's name stands above the miniature board, not over it.
TEST_F(StartChapter, TheTourBoardsNameStandsAboveTheBoard) {
    ui_.pointer(chapter_figures::AWAY, false);
    // The board is found in the draw data by this colour alone, so it must stay equal to the one
    // the miniature board is painted with.
    const ImU32 wood = IM_COL32(220, 179, 92, 255);
    for (const char* tag : {"en", "de", "es", "ja", "ko", "zh-Hans", "zh-Hant"}) {
        SCOPED_TRACE(tag);
        i18n::set_locales({tag});
        frames(start_figure(StartFigure::Tour), 3);
        // ImGui's solid shapes sample this one texel, while glyphs sample their own place in the
        // atlas. It is read again after each language's frames, so that it belongs to the atlas
        // they were drawn with.
        const ImVec2 white = ImGui::GetIO().Fonts->TexUvWhitePixel;
        const auto corners = testing::drawn_triangles(*ImGui::GetDrawData());
        // The bounds start inside out, so the first wood corner sets all four. If none is found,
        // left stays greater than right and the assertion after the loop stops the test instead of
        // letting it pass on an empty board.
        float left = 1e9F, right = -1e9F, top = 1e9F, bottom = -1e9F;
        for (const auto& [x, y, u, v, col] : corners) {
            if (col != wood)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
        ASSERT_LT(left, right);
        for (const auto& [x, y, u, v, col] : corners) {
            const bool ink = col == ImGui::GetColorU32(ImGuiCol_Text) ||
                             col == ImGui::GetColorU32(ImGuiCol_TextDisabled);
            // Colour alone is not enough, since a line or filled shape may use a text colour too;
            // only texture coordinates away from the white texel mark a letter.
            const bool glyph = ink && (u != white.x || v != white.y);
            // Text to the left or right of the board may share its height, so only corners
            // strictly between its sides count.
            if (glyph && x > left && x < right) {
                // Half a pixel of overlap at the top is allowed: with the board's top at 40, a
                // glyph corner at 40.5 passes and one at 40.6 fails.
                EXPECT_FALSE(y > top + 0.5F && y < bottom) << x << "," << y << " board top " << top;
            }
        }
    }
    // The locale is shared by the whole process, so English is put back for the tests that follow.
    i18n::set_locales({"en"});
}

TEST_F(StartChapter, ClicksAllOverTheFiguresLeaveTheProgramAsItWas) {
    clicks_all_over_leave_the_program_as_it_was(CASES);
}

TEST_F(StartChapter, TheReviewsKeysFollowTheReadersBindingsAndTheIndexNamesNone) {
    // A reference, not a copy: the edits below must reach the keymap from which the captions take
    // their keys.
    auto& bindings = app_->shell.keymap.bindings;
    // Removes every binding of Save, since an action may have several and one left over would
    // still be named.
    std::erase_if(bindings,
                  [](const input::keymap::KeyBinding& b) { return b.action == Action::Save; });
    const auto shown = start::shown_captions(1, env_);
    ASSERT_EQ(shown.size(), 6u);
    // Unbound, Save is named by its place in the menus.
    EXPECT_NE(shown[5].find("Save"), std::string::npos);
    EXPECT_EQ(shown[5].find("\uE000"), std::string::npos);
    input::keymap::KeyBinding f8;
    f8.action = Action::Save;
    f8.chord.key = *input::keymap::key_from_name("F8");
    bindings.insert(bindings.begin(), f8);
    EXPECT_EQ(start::shown_captions(1, env_)[5], "F8 saves the game with its analysis.");
    // The index passes no environment, so no bindings are known. Steps 1, 2 and 5, which press a
    // key, drop out, and steps 0, 3 and 4 give these three captions.
    EXPECT_EQ(start::captions(1, WHOLE_BUILD),
              (std::vector<std::string>{
                  "A game is opened, and its moves fill the board.",
                  "The blue marker is the move the engine prefers.",
                  "With Show Playout on Hover ticked in the board's menu, resting the pointer on "
                  "it plays its line out."}));
}

TEST(StartFigures, TheTourLightsEachAreaOfTheStandardLayoutOnce) {
    i18n::set_locales({"en"});
    const auto items = start::tour_items();
    ASSERT_EQ(items.size(), 12u);
    const auto areas = start::tour_areas({0, 0}, {600, 232});
    // A multiset keeps duplicates: an editor laid out twice counts 2 and fails below, where a
    // plain set would hide it.
    std::multiset<areas::Editor> laid;
    for (const auto& a : areas) {
        laid.insert(a.editor);
        EXPECT_LT(a.min.x, a.max.x);
        EXPECT_LT(a.min.y, a.max.y);
        EXPECT_GE(a.min.x, 0);
        EXPECT_LE(a.max.y, 232);
    }
    for (const auto& item : items)
        EXPECT_EQ(laid.count(item.editor), 1u) << areas::name(item.editor);
    // The search takes the bare texts; the strip puts the area's name in front.
    EXPECT_EQ(start::captions(0, WHOLE_BUILD)[3],
              "the score across the whole game, with the findings marked under it.");
    EXPECT_EQ(start::shown_captions(0, {})[3],
              "Chart \u2014 the score across the whole game, with the findings marked under it.");
}

TEST(StartFigures, TheFirstReviewOpensAnalysesJumpsPointsPlaysAndSaves) {
    using start::ReviewFrame;

    // The time t counts from the beginning of its own step, not of the whole script.
    struct Row {
        std::size_t step;
        float t;
        ReviewFrame frame;
    };

    // What a step reaches stays for the later ones: the curve remains at 1 after step 1, and the
    // layers stay on from step 2. The played-out line does not: it is off at 0.2 of step 4, on at
    // 0.3 and off again in step 5. A key is named for longer than it is held down, as step 1 shows
    // at 0.1, 0.2 and 0.9.
    for (const Row r : {Row{0, 0.0F, {0, false, 0, false, std::nullopt, false}},
                        Row{0, 0.72F, {24, false, 0, false, std::nullopt, false}},
                        Row{1, 0.1F, {24, false, 0, false, Action::Sweep, false}},
                        Row{1, 0.2F, {24, false, 0.04296875F, false, Action::Sweep, true}},
                        Row{1, 0.9F, {24, false, 1, false, Action::Sweep, false}},
                        Row{2, 0.2F, {14, true, 1, false, Action::NextMistake, true}},
                        Row{3, 0.2F, {14, true, 1, false, std::nullopt, false}},
                        Row{4, 0.2F, {14, true, 1, false, std::nullopt, false}},
                        Row{4, 0.3F, {14, true, 1, true, std::nullopt, false}},
                        Row{5, 0.4F, {14, true, 1, false, Action::Save, false}}}) {
        SCOPED_TRACE(::testing::PrintToString(r.step) + " at " + ::testing::PrintToString(r.t));
        // The last argument is the node the opened game runs to, which is why step 0 ends at 24
        // before the jump to 14.
        const ReviewFrame got = start::review_frame(r.step, r.t, 24);
        EXPECT_EQ(got.node, r.frame.node);
        EXPECT_EQ(got.layers, r.frame.layers);
        EXPECT_NEAR(got.curve, r.frame.curve, 1e-5);
        EXPECT_EQ(got.line, r.frame.line);
        EXPECT_EQ(got.key, r.frame.key);
        EXPECT_EQ(got.pressed, r.frame.pressed);
    }
}

TEST(StartFigures, TheEngineStatesAreReadyStartingDownloadingAndFailed) {
    i18n::set_locales({"en"});
    namespace es = app::panels::engine_status;
    const auto states = start::indicator_states(WHOLE_BUILD);
    // Stops here on a wrong count, because the checks below index up to states[3].
    ASSERT_EQ(states.size(), 4u);
    EXPECT_EQ(start::captions(2, WHOLE_BUILD),
              (std::vector<std::string>{"Engine ready", "Starting engine", "Downloading model",
                                        "Engine failed"}));
    // The ready state shows no text beside its icon, though its caption still names it for the
    // search.
    EXPECT_FALSE(states[0].indicator.text);
    EXPECT_EQ(states[1].indicator.progress, es::Progress::Spinner);
    EXPECT_EQ(states[2].indicator.progress, es::Progress::Fraction);
    EXPECT_FLOAT_EQ(states[2].indicator.fraction, 0.42F);
    EXPECT_EQ(states[3].indicator.tone, es::Tone::Problem);
    // A build that downloads nothing shows no engine where the download would be.
    EXPECT_EQ(start::captions(2, {true, false}),
              (std::vector<std::string>{"Engine ready", "Starting engine", "No engine",
                                        "Engine failed"}));
    // The third state keeps its place without downloads, so there are still four, but it takes the
    // same problem tone as the failed engine.
    EXPECT_EQ(start::indicator_states({false, false})[2].indicator.tone, es::Tone::Problem);
    // Any other index is the states' figure.
    EXPECT_EQ(start::captions(7, WHOLE_BUILD), start::captions(2, WHOLE_BUILD));
}

}  // namespace
}  // namespace moriv::app::help::examples::start_chapter_tests
