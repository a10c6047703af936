/*
 * Checks the strip under the chart in three stages: its colours against their backgrounds, the
 * pure row layout, and the strip drawn in a headless ImGui window. The layout tests pass part
 * widths and compare exact x positions. The drawing tests read the result back through the
 * accessibility record, which is filled only while listening is on, and through the plot corner
 * that `show` returns. Both drawing tests switch listening off again, since that setting outlives
 * the test.
 */
#include <gtest/gtest.h>

#include "board/maps.h"
#include "panels/chart/render.h"
#include "panels/chart_strip/strip.h"
#include "support/headless_imgui.h"
#include "ui/access.h"
#include "ui/contrast.h"
#include "ui/interface_style.h"

namespace moriv::app::panels::chart_strip {
namespace {

using P = StripPart;

// Every text of the strip, the evaluation and the legend's labels, and the chart's own value and
// move axis labels beside the plot, reads at 4.5:1 or more against the panels' fill in every
// theme (the light one drew near-white, and the axes mid grey, on light grey).
TEST(ChartStripColours, EveryThemesStripTextsMeetTheReadableContrast) {
    testing::HeadlessImgui ui;
    for (std::size_t theme = 0; theme < settings_sync::THEME_COUNT; ++theme) {
        SCOPED_TRACE(theme);
        StripColours colours;
        ui::Rgba axis;
        ui.frame([&] {
            // The theme has to be set before the colours are read, and within the same frame, or
            // the figures would belong to the previous theme.
            settings_sync::set_visuals(theme, std::nullopt, 1.0F);
            colours = strip_colours();
            axis = chart::render::axis_label_colour();
        });
        EXPECT_GE(ui::contrast_ratio(colours.text, colours.background), ui::READABLE_CONTRAST);
        EXPECT_GE(ui::contrast_ratio(colours.weak, colours.background), ui::READABLE_CONTRAST);
        EXPECT_GE(ui::contrast_ratio(axis, colours.background), ui::READABLE_CONTRAST);
        // The influence map's key, on its box over a wooden, a dark and a white board.
        for (const ui::Rgba board :
             {ui::rgb(0xdc, 0xb3, 0x5c), ui::rgb(40, 40, 40), ui::rgb(255, 255, 255)}) {
            const ui::Rgba chrome_panel = settings_sync::theme_colours(theme).chrome.panel;
            // The key's box is blended over the board before the contrast is measured, because the
            // board's colour affects what lies behind the text.
            const ui::Rgba key = board::maps::key_text(colours.text, chrome_panel, board);
            EXPECT_GE(ui::contrast_ratio(
                          key, ui::over_background(board::maps::key_box(chrome_panel), board)),
                      ui::READABLE_CONTRAST);
        }
        // The weak text stays weaker than the evaluation's where the theme allows.
        EXPECT_GE(ui::contrast_ratio(colours.text, colours.background) + 1e-9,
                  ui::contrast_ratio(colours.weak, colours.background));
    }
}

// Covers a text lighter than a light ground, greys on white and on dark, a translucent text, and
// one that needs no change.
TEST(ChartStripColours, AFaintTextMovesJustFarEnoughTowardBlackOrWhite) {
    struct Case {
        const char* name;
        ui::Rgba text;
        ui::Rgba background;
    };

    const Case cases[] = {
        {"near-white on light grey", ui::rgb(235, 235, 235), ui::rgb(225, 225, 225)},
        {"mid grey on white", ui::rgb(150, 150, 150), ui::rgb(255, 255, 255)},
        {"mid grey on dark", ui::rgb(90, 90, 90), ui::rgb(40, 40, 40)},
        {"half-transparent on black", ui::Rgba{60, 60, 60, 128}, ui::rgb(0, 0, 0)},
        {"already readable", ui::rgb(20, 20, 20), ui::rgb(250, 250, 250)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ui::Rgba got = ui::readable_on(c.text, c.background);
        // The result is opaque even for the half-transparent case, so its contrast no longer
        // depends on blending.
        EXPECT_EQ(got.a, 255);
        EXPECT_GE(ui::contrast_ratio(got, c.background), ui::READABLE_CONTRAST);
    }
    // A text that already reads well comes back unchanged rather than being pushed on to pure
    // black.
    EXPECT_EQ(ui::readable_on(ui::rgb(20, 20, 20), ui::rgb(250, 250, 250)), ui::rgb(20, 20, 20));
    // Black on white is the largest ratio there is: (1 + 0.05) / (0 + 0.05) = 21. The grey on the
    // next line falls just short of 4.5.
    EXPECT_NEAR(ui::contrast_ratio(ui::rgb(0, 0, 0), ui::rgb(255, 255, 255)), 21.0, 1e-9);
    EXPECT_NEAR(ui::contrast_ratio(ui::rgb(119, 119, 119), ui::rgb(255, 255, 255)), 4.48, 0.01);
}

TEST(ChartStripRows, TheWidthDecidesHowManyRowsThePartsTake) {
    // Buttons 150, legend 300, evaluation 100 points wide.
    const std::vector<std::pair<StripPart, float>> all = {
        {P::Buttons, 150}, {P::Legend, 300}, {P::Evaluation, 100}};

    struct Case {
        const char* name;
        std::vector<std::pair<StripPart, float>> parts;
        float width;
        StripRows rows;
    };

    // Parts keep 12 points apart. 574 is the least width for one row: 150 + 12 + 300 + 12 + 100,
    // with the legend at 162. At 400 the buttons and evaluation still share a row (262), and the
    // legend is centred below at (400 − 300) / 2 = 50. At 200 each part stands alone: the
    // evaluation stays right-aligned at 100, and the legend, wider than the row, starts at 0
    // instead of a negative x.
    const Case cases[] = {
        {"nothing", {}, 500, {}},
        {"one part", {{P::Legend, 300}}, 500, {{{P::Legend, 100}}}},
        {"all fit", all, 574, {{{P::Buttons, 0}, {P::Legend, 162}, {P::Evaluation, 474}}}},
        {"the legend goes below",
         all,
         400,
         {{{P::Buttons, 0}, {P::Evaluation, 300}}, {{P::Legend, 50}}}},
        {"one row each", all, 200, {{{P::Buttons, 0}}, {{P::Legend, 0}}, {{P::Evaluation, 100}}}},
        {"no legend to move",
         {{P::Buttons, 150}, {P::Evaluation, 100}},
         200,
         {{{P::Buttons, 0}}, {{P::Evaluation, 100}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(layout_rows(c.parts, c.width), c.rows);
    }
    // No rows take no height at all; the second and third rows together add 48 points to the first
    // one's 28.
    EXPECT_EQ(strip_height(0), 0);
    EXPECT_EQ(strip_height(1), 28);
    EXPECT_EQ(strip_height(3), 76);
}

TEST(ChartStripRows, TheLegendKeepsClearOfTheButtonsAndTheEvaluation) {
    // Centred would put the legend at 87, over the buttons: it starts after them; and it
    // never reaches under the evaluation.
    const auto rows = layout_rows({{P::Buttons, 100}, {P::Legend, 100}, {P::Evaluation, 50}}, 274);
    // The width is exactly 100 + 12 + 100 + 12 + 50 = 274. A second row would make the index below
    // meaningless, so the count is asserted first.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_FLOAT_EQ(rows[0][1].x, 112);
    const auto wide = layout_rows({{P::Buttons, 10}, {P::Legend, 100}, {P::Evaluation, 100}}, 300);
    // Centred, the legend would span 100 to 200 and touch the evaluation, which starts at 200.
    // Keeping the gap puts it at 200 − 12 − 100 = 88.
    EXPECT_FLOAT_EQ(wide[0][1].x, 88);
}

// The strip drawn for real: its buttons choose the measure, and the plot keeps the rest.
TEST(ChartStripDrawing, AButtonChoosesTheMeasureAndANarrowAreaStacksTheParts) {
    testing::HeadlessImgui ui;
    access::set_listening(true);
    ChartStripInput input;
    // The literal is split because a hex escape takes in every hex digit that follows: unsplit,
    // the 3 of "3.1" would become part of the escape.
    input.eval = std::pair<std::string, std::string>(
        "B+12.5 \xc2\xb1"
        "3.1",
        "B 96.2%");
    input.classes.thresholds = {12, 6, 3, 1.5, 0.5, 0};
    const auto draw = [&](float width) {
        StripOutcome out;
        // Each size is drawn twice and only the second outcome is kept, so the check does not rest
        // on a window's first frame.
        for (int i = 0; i < 2; ++i) {
            ui.frame([&]() {
                access::begin_frame();
                ImGui::SetNextWindowPos(ImVec2(0, 0));
                ImGui::SetNextWindowSize(ImVec2(width, 300));
                ImGui::Begin("chart");
                out = show(5, ImVec2(0, 0), ImVec2(width, 300), input);
                ImGui::End();
                access::end_frame();
            });
        }
        return out;
    };
    const StripOutcome wide = draw(1200);
    // One row of 28 points is taken from the bottom of the 300-point area. The narrow strip must
    // take more than that.
    EXPECT_FLOAT_EQ(wide.plot_max.y, 300 - 28);
    const StripOutcome narrow = draw(420);
    EXPECT_GT(300 - narrow.plot_max.y, 28);
    // The bounds come from the last drawing, the 420-point one, so the click below has to use the
    // same width for the button to be there.
    std::optional<access::Bounds> winrate;
    for (const access::Node& n : access::last_frame()) {
        if (n.role == access::Role::Button && n.name == "Win rate")
            winrate = n.bounds;
        if (n.role == access::Role::Text && n.name.starts_with("Evaluation")) {
            EXPECT_EQ(n.value,
                      "B+12.5 \xc2\xb1"
                      "3.1 B 96.2%");
        }
    }
    ASSERT_TRUE(winrate);

    // Press and release on the Win rate button.
    const ImVec2 at(winrate->x + winrate->width / 2, winrate->y + winrate->height / 2);
    StripOutcome clicked;
    access::set_listening(false);
    for (int step = 0; step < 5; ++step) {
        ui.frame([&]() {
            ImGuiIO& io = ImGui::GetIO();
            io.MousePos = at;
            // Step 0 only hovers, steps 1 and 2 hold the button down, step 3 releases it and step
            // 4 runs with it up.
            io.MouseDown[0] = step == 1 || step == 2;
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(420, 300));
            ImGui::Begin("chart");
            const StripOutcome o = show(5, ImVec2(0, 0), ImVec2(420, 300), input);
            // `input` is never updated with the outcome, so the measure differs only in a frame
            // that reports the click; that frame is kept.
            if (o.view.measure != input.view.measure)
                clicked = o;
            ImGui::End();
        });
    }
    EXPECT_EQ(clicked.view.measure, areas::ChartMeasure::Winrate);
}

// A legend that would take a row of its own over a plot too low to read is left out; with the
// room, it keeps its row under the others.
TEST(ChartStripDrawing, TheLegendGivesWayToALowPlot) {
    struct Case {
        const char* name;
        float height;
        bool legend;
    };

    // The last two heights sit on either side of the limit: with exactly `PLOT_ROOM` left above
    // two rows the legend stays, and one point less removes it.
    const Case cases[] = {
        {"a tall area", 300, true},
        {"the plot's least room above two rows", PLOT_ROOM + strip_height(2), true},
        {"less than that", PLOT_ROOM + strip_height(2) - 1, false},
    };
    testing::HeadlessImgui ui;
    access::set_listening(true);
    ChartStripInput input;
    input.eval = std::pair<std::string, std::string>("B+12.5", "B 96.2%");
    input.classes.thresholds = {12, 6, 3, 1.5, 0.5, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StripOutcome out;
        for (int i = 0; i < 2; ++i) {
            ui.frame([&]() {
                access::begin_frame();
                ImGui::SetNextWindowPos(ImVec2(0, 0));
                ImGui::SetNextWindowSize(ImVec2(420, c.height));
                ImGui::Begin("chart");
                out = show(5, ImVec2(0, 0), ImVec2(420, c.height), input);
                ImGui::End();
                access::end_frame();
            });
        }
        bool legend = false;
        for (const access::Node& n : access::last_frame())
            legend = legend || n.name == "Chart legend";
        EXPECT_EQ(legend, c.legend);
        // When the legend goes, its row goes too: the strip shrinks to one row and the plot gains
        // the height.
        EXPECT_FLOAT_EQ(c.height - out.plot_max.y, strip_height(c.legend ? 2 : 1));
    }
    access::set_listening(false);
}

}  // namespace
}  // namespace moriv::app::panels::chart_strip
