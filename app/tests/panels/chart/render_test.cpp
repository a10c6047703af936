#include "panels/chart/render.h"

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "panels/chart/chart.h"
#include "panels/chart/chart_fixture.h"
#include "panels/chart/reduce.h"
#include "panels/chart/texts.h"
#include "support/draw_probe.h"
#include "support/headless_imgui.h"
#include "ui/access.h"
#include "ui/kept_geometry.h"

namespace moriv::app::panels::chart {
namespace {

using app::testing::drawn_at;
using app::testing::drawn_triangles;

// The area the chart is drawn in: its plot runs from x 144 to 692 and y 102 to 366, the
// findings strip under it to 384, the move numbers below.
constexpr Rect AREA{100, 100, 700, 400};
constexpr float PLOT_LEFT = 144;
constexpr float PLOT_RIGHT = 692;
constexpr float STRIP_TOP = 366;
constexpr float STRIP_BOTTOM = 384;

// A line of 60 moves, every position analysed, White's move 38 a blunder and Black holding
// the game from move 50.
struct Game60 {
    testing::ChartLine g;
    ChartSeries series;

    Game60() {
        g.moves(60);
        for (std::size_t i = 0; i <= 60; ++i) {
            const double lead = i < 38 ? 2.0 + 0.1 * static_cast<double>(i) : 18.0;
            g.analyse(i, lead, i >= 50 ? 0.97 : 0.6, 500, 3.0);
        }
        series = series::collect(g.game, g.analyses, g.line, ChartOptions{});
    }
};

float x_of(std::size_t i, std::size_t last = 60) {
    return PLOT_LEFT + (PLOT_RIGHT - PLOT_LEFT) * static_cast<float>(i) / static_cast<float>(last);
}

class ChartPanel : public ::testing::Test {
protected:
    void SetUp() override {
        access::set_listening(true);
        frame(Game60().series, 0);  // the host window exists from here on
    }

    void TearDown() override { access::set_listening(false); }

    render::ChartResponse frame(const ChartSeries& s,
                                std::size_t current,
                                Measure measure = Measure::Points,
                                const std::unordered_set<game::NodeKey>& pending = {},
                                Rect area = AREA) {
        render::ChartResponse r;
        access::begin_frame();
        ui_.frame([&]() {
            host([&]() {
                r = render::show(area, 7, s, colours_, current, measure, pending, options_);
            });
        });
        access::end_frame();
        return r;
    }

    static void host(const std::function<void()>& body) {
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(1280, 820));
        ImGui::Begin("host", nullptr,
                     ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                         ImGuiWindowFlags_NoSavedSettings);
        body();
        ImGui::End();
    }

    static void pointer(float x, float y, bool primary = false, bool secondary = false) {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = ImVec2(x, y);
        io.MouseDown[0] = primary;
        io.MouseDown[1] = secondary;
    }

    static const access::Node* find(access::Role role) {
        for (const access::Node& n : access::last_frame()) {
            if (n.role == role)
                return &n;
        }
        return nullptr;
    }

    app::testing::HeadlessImgui ui_;
    std::vector<Rgba> colours_{opaque(216, 45, 45),   opaque(232, 140, 40), opaque(226, 200, 40),
                               opaque(160, 213, 108), opaque(70, 170, 80),  opaque(28, 150, 140)};
    render::RenderOptions options_;
};

TEST_F(ChartPanel, AClickGoesToTheMoveAndAMarkToThePositionBeforeIt) {
    const Game60 g;
    ASSERT_EQ(g.series.marks[38].player, PLAYER_WHITE);
    pointer(x_of(20), 200);
    frame(g.series, 60);
    pointer(x_of(20), 200, true);
    EXPECT_EQ(frame(g.series, 60).clicked, std::optional<std::size_t>(20));
    // Dragging along keeps choosing the move under the pointer.
    pointer(x_of(25), 200, true);
    EXPECT_EQ(frame(g.series, 20).clicked, std::optional<std::size_t>(25));
    pointer(x_of(25), 200);
    frame(g.series, 25);
    frame(g.series, 25);

    // A press anywhere over the strip snaps to the nearest mark.
    const float white_row = STRIP_TOP + 0.72F * (STRIP_BOTTOM - STRIP_TOP);
    pointer(x_of(36), white_row, true);
    const render::ChartResponse on_mark = frame(g.series, 25);
    EXPECT_EQ(on_mark.clicked, std::optional<std::size_t>(37));
    ASSERT_TRUE(on_mark.strip);
    EXPECT_EQ(*on_mark.strip, (Rect{PLOT_LEFT, STRIP_TOP, PLOT_RIGHT, STRIP_BOTTOM}));
    pointer(x_of(36), white_row);
    frame(g.series, 37);
    frame(g.series, 37);

    // Another button chooses nothing.
    pointer(x_of(10), 200, false, true);
    EXPECT_EQ(frame(g.series, 37).clicked, std::nullopt);
}

TEST_F(ChartPanel, TheCardDescribesTheMoveUnderThePointer) {
    const Game60 g;
    pointer(x_of(37), 200);
    frame(g.series, 60);
    const render::ChartResponse r = frame(g.series, 60);
    EXPECT_EQ(r.hovered, std::optional<std::size_t>(37));
    const access::Node* card = find(access::Role::Group);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->name.rfind("Move 37 · B ", 0), 0U) << card->name;
    EXPECT_EQ(card->value, "B+5.7 ±3.0, B 60.0%, —, +0.1");
    // The card opens to the right of and above the pointer.
    ASSERT_TRUE(card->bounds);
    EXPECT_NEAR(card->bounds->x, x_of(37) + 14, 1);
    EXPECT_NEAR(card->bounds->y + card->bounds->height, 190, 1);

    // Over the strip: the nearest mark's note, and the move it was played from.
    pointer(x_of(30), STRIP_TOP + 2);
    frame(g.series, 60);
    EXPECT_EQ(frame(g.series, 60).hovered, std::optional<std::size_t>(38));
    card = find(access::Role::Group);
    ASSERT_NE(card, nullptr);
    EXPECT_NE(card->value.find("Blunder · \xE2\x88\x92"), std::string::npos) << card->value;

    // Near the screen's right edge the card opens to the left.
    const Rect right_area{700, 100, 1270, 400};
    pointer(1250, 200);
    frame(g.series, 60, Measure::Points, {}, right_area);
    frame(g.series, 60, Measure::Points, {}, right_area);
    card = find(access::Role::Group);
    ASSERT_NE(card, nullptr);
    EXPECT_NEAR(card->bounds->x + card->bounds->width, 1250 - 14, 1);
}

TEST_F(ChartPanel, TheWheelZoomsAboutThePointerAndADoubleClickShowsTheWholeLine) {
    const Game60 g;
    const float y = 200;
    const auto leftmost = [&]() {
        pointer(PLOT_LEFT, y);
        return *frame(g.series, 30).hovered;
    };
    const auto rightmost = [&]() {
        pointer(PLOT_RIGHT, y);
        return *frame(g.series, 30).hovered;
    };
    pointer(x_of(30), y);
    frame(g.series, 30);
    ImGui::GetIO().MouseWheel = 3;
    frame(g.series, 30);
    // About 30.6 moves wide around move 30, which stays under the pointer.
    EXPECT_EQ(leftmost(), 15U);
    EXPECT_EQ(rightmost(), 45U);
    pointer(x_of(30), y);
    frame(g.series, 30);
    // Zooming far in still leaves ten moves across.
    ImGui::GetIO().MouseWheel = 40;
    frame(g.series, 30);
    EXPECT_GE(rightmost() - leftmost(), std::size_t{9});
    EXPECT_LE(rightmost() - leftmost(), std::size_t{10});
    // A sideways scroll pans.
    pointer(x_of(30), y);
    frame(g.series, 30);
    const std::size_t before = leftmost();
    pointer(x_of(30), y);
    ImGui::GetIO().MouseWheelH = -2;
    frame(g.series, 30);
    EXPECT_GT(leftmost(), before);

    for (const bool down : {true, false, true}) {
        pointer(x_of(30), y, down);
        frame(g.series, 30);
    }
    pointer(x_of(30), y);
    frame(g.series, 30);
    EXPECT_EQ(leftmost(), 0U);
    EXPECT_EQ(rightmost(), 60U);
}

TEST_F(ChartPanel, ShapesArePaintedInTheirColours) {
    const Game60 g;
    pointer(0, 0);
    frame(g.series, 10);
    frame(g.series, 10);
    const ImDrawData& d = *ImGui::GetDrawData();
    EXPECT_TRUE(drawn_at(d, ImVec2(680, 110), straight(render::PLOT_BACKGROUND)));
    // Black leads all game long: the shading above the middle line is Black's.
    // Exactly at a move, where two pieces of the shading meet: no seam between them.
    EXPECT_TRUE(drawn_at(d, ImVec2(x_of(20), 220), straight(render::BLACK_AHEAD)));
    EXPECT_FALSE(drawn_at(d, ImVec2(x_of(20), 300), straight(render::BLACK_AHEAD)));
    // The decided wash shows in the strip only.
    EXPECT_TRUE(drawn_at(d, ImVec2(x_of(55), STRIP_TOP + 4), straight(render::DECIDED_WASH)));
    EXPECT_FALSE(drawn_at(d, ImVec2(x_of(55), 300), straight(render::DECIDED_WASH)));
    // The blunder's mark in the first class's colour, on White's row.
    EXPECT_TRUE(drawn_at(d, ImVec2(x_of(38), STRIP_TOP + 0.72F * 18), IM_COL32(216, 45, 45, 255)));
    // The cursor.
    EXPECT_TRUE(drawn_at(d, ImVec2(x_of(10), 150), IM_COL32(255, 255, 255, 255)));

    // Without the plot only the marks and the cursor stay.
    options_.view.plot = false;
    frame(g.series, 10);
    const ImDrawData& bare = *ImGui::GetDrawData();
    EXPECT_FALSE(drawn_at(bare, ImVec2(680, 110), straight(render::PLOT_BACKGROUND)));
    EXPECT_TRUE(
        drawn_at(bare, ImVec2(x_of(38), STRIP_TOP + 0.72F * 18), IM_COL32(216, 45, 45, 255)));
    EXPECT_TRUE(drawn_at(bare, ImVec2(x_of(10), 150), IM_COL32(255, 255, 255, 255)));
}

TEST_F(ChartPanel, TheValueAxisLabelsAreDrawnWholeLeftOfThePlot) {
    // The labels stand right-aligned 5 px left of the plot: every corner of their glyphs must
    // lie inside the clip rectangle they are drawn with, zoomed in or not.
    const Game60 g;
    pointer(0, 0);
    for (const bool zoomed : {false, true}) {
        SCOPED_TRACE(zoomed ? "zoomed in" : "the whole line");
        if (zoomed) {
            pointer(x_of(30), 200);
            ImGui::GetIO().MouseWheel = 3.0F;
        }
        frame(g.series, 10);
        ImGui::GetIO().MouseWheel = 0.0F;
        frame(g.series, 10);
        const ImDrawData& d = *ImGui::GetDrawData();
        // The labels' grey, made readable on the panel's fill of the theme in force.
        const ImU32 text = straight(render::axis_label_colour());
        std::size_t corners = 0;
        float leftmost = PLOT_LEFT;
        for (int l = 0; l < d.CmdListsCount; ++l) {
            const ImDrawList& list = *d.CmdLists[l];
            for (const ImDrawCmd& cmd : list.CmdBuffer) {
                for (unsigned i = 0; i < cmd.ElemCount; ++i) {
                    const ImDrawVert& v = list.VtxBuffer[static_cast<int>(
                        cmd.VtxOffset + list.IdxBuffer[static_cast<int>(cmd.IdxOffset + i)])];
                    if (v.col != text || v.pos.x >= PLOT_LEFT - 4.0F)
                        continue;
                    ++corners;
                    leftmost = std::min(leftmost, v.pos.x);
                    EXPECT_GE(v.pos.x, cmd.ClipRect.x) << "a label cut at x " << cmd.ClipRect.x;
                    EXPECT_LE(v.pos.x, cmd.ClipRect.z);
                }
            }
        }
        // Labels such as "B+10" reach well into the margin.
        EXPECT_GT(corners, 12U);
        EXPECT_LT(leftmost, PLOT_LEFT - 20.0F);
    }
}

// The glyph boxes the frame drew in a colour (each glyph two triangles sampling the atlas).
std::vector<std::array<float, 4>> chart_glyph_boxes(const ImDrawData& d, ImU32 colour) {
    std::vector<std::array<float, 4>> out;
    const auto corners = drawn_triangles(d);
    for (std::size_t t = 0; t + 5 < corners.size(); t += 6) {
        const auto& [x0, y0, u0, v0, c0] = corners[t];
        const auto& [x1, y1, u1, v1, c1] = corners[t + 1];
        if (c0 != colour || c1 != colour || (u0 == u1 && v0 == v1))
            continue;
        std::array<float, 4> b{x0, y0, x0, y0};
        for (std::size_t k = t; k < t + 6; ++k) {
            const auto& [x, y, u, v, c] = corners[k];
            b = {std::min(b[0], x), std::min(b[1], y), std::max(b[2], x), std::max(b[3], y)};
        }
        out.push_back(b);
    }
    return out;
}

// In a long game the opening ends early, its line near the plot's left edge: the phases' names
// along the bottom stay clear of the corner's "White ahead" there (they stood run together as
// "Whiteopening"), at 100 % and 150 %.
TEST_F(ChartPanel, ThePhasesNamesStayClearOfTheCornersNames) {
    testing::ChartLine g;
    g.moves(300);
    for (std::size_t i = 0; i <= 300; ++i)
        g.analyse(i, 2.0, 0.6, 500, 3.0);
    const ChartSeries series = series::collect(g.game, g.analyses, g.line, ChartOptions{});
    ASSERT_GT(series.opening_end, 0U);
    pointer(0, 0);
    for (const float zoom : {1.0F, 1.5F}) {
        SCOPED_TRACE(zoom);
        ImGui::GetIO().FontGlobalScale = zoom;
        frame(series, 10);
        frame(series, 10);
        const ImDrawData& d = *ImGui::GetDrawData();
        const auto corner = chart_glyph_boxes(d, straight(render::CORNER_DARK));
        const auto phases = chart_glyph_boxes(d, straight(render::TEXT));
        ASSERT_FALSE(corner.empty()) << "no corner name";
        ASSERT_FALSE(phases.empty()) << "no phase name";
        for (const auto& a : corner) {
            for (const auto& b : phases) {
                const float across = std::min(a[2], b[2]) - std::max(a[0], b[0]);
                const float down = std::min(a[3], b[3]) - std::max(a[1], b[1]);
                EXPECT_FALSE(across > -1.0F && down > 1.0F)
                    << "a phase's name runs into the corner's at x " << b[0];
            }
        }
    }
    ImGui::GetIO().FontGlobalScale = 1.0F;
}

// In a short game (14 moves on 9 x 9) the opening's line stands near the plot's right edge: each
// phase's name drawn lies whole inside the plot ("midga" ran past it).
TEST_F(ChartPanel, AShortGamesPhaseNamesStayInsideThePlot) {
    testing::ChartLine g(9);
    g.moves(14);
    for (std::size_t i = 0; i <= 14; ++i)
        g.analyse(i, 2.0, 0.6, 500, 3.0);
    const ChartSeries series = series::collect(g.game, g.analyses, g.line, ChartOptions{});
    ASSERT_GT(series.opening_end, 0U);
    pointer(0, 0);
    for (const float zoom : {1.0F, 1.5F}) {
        SCOPED_TRACE(zoom);
        ImGui::GetIO().FontGlobalScale = zoom;
        frame(series, 10);
        frame(series, 10);
        const auto phases = chart_glyph_boxes(*ImGui::GetDrawData(), straight(render::TEXT));
        ASSERT_FALSE(phases.empty()) << "no phase name";
        for (const auto& b : phases) {
            EXPECT_GE(b[0], PLOT_LEFT - 0.5F);
            EXPECT_LE(b[2], PLOT_RIGHT + 0.5F) << "a phase's name runs past the plot's edge";
        }
    }
    ImGui::GetIO().FontGlobalScale = 1.0F;
}

TEST_F(ChartPanel, TheAreaCountFillsFromBothEdges) {
    Game60 g;
    for (std::size_t i = 0; i <= 60; ++i) {
        // Black owns a quarter of the board; White a quarter plus a komi that runs past it.
        g.series.areas[i] = AreaCount{90.25F, i < 30 ? 90.25F : 400.0F};
        g.series.black_area[i] = 90.25F;
    }
    pointer(x_of(15), 200);
    frame(g.series, 60, Measure::Territory);
    const render::ChartResponse r = frame(g.series, 60, Measure::Territory);
    EXPECT_EQ(r.hovered, std::optional<std::size_t>(15));
    // The card puts the plotted measure first.
    const access::Node* card = find(access::Role::Group);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->value.rfind("B 90 · W 84 + 6.5, B+3.5 ±3.0, B 60.0%", 0), 0U) << card->value;
    const ImDrawData& d = *ImGui::GetDrawData();
    const float plot_top = 102;
    const float h = STRIP_TOP - plot_top;
    // Black's quarter from the bottom, White's from the top, the undecided half between.
    EXPECT_TRUE(drawn_at(d, ImVec2(x_of(10), STRIP_TOP - 0.1F * h), straight(render::BLACK_AHEAD)));
    EXPECT_TRUE(drawn_at(d, ImVec2(x_of(10), plot_top + 0.1F * h), straight(render::WHITE_AHEAD)));
    EXPECT_FALSE(drawn_at(d, ImVec2(x_of(10), plot_top + 0.5F * h), straight(render::WHITE_AHEAD)));
    EXPECT_FALSE(drawn_at(d, ImVec2(x_of(10), plot_top + 0.5F * h), straight(render::BLACK_AHEAD)));
    // Past the board's points White's edge stays on the bottom: all of the plot is White's.
    EXPECT_TRUE(drawn_at(d, ImVec2(x_of(45), plot_top + 0.9F * h), straight(render::WHITE_AHEAD)));
    // White's fill fades out over one pixel below its edge.
    const float white_edge = STRIP_TOP - 0.75F * h;
    bool feathered = false;
    for (const ImDrawVert& v : d.CmdLists[0]->VtxBuffer) {
        feathered = feathered || (v.col == (straight(render::WHITE_AHEAD) & ~IM_COL32_A_MASK) &&
                                  std::fabs(v.pos.x - x_of(10)) < 0.01F &&
                                  std::fabs(v.pos.y - (white_edge + 1)) < 0.01F);
    }
    EXPECT_TRUE(feathered);
    // Two hover dots, on each side's edge.
    EXPECT_TRUE(drawn_at(d, ImVec2(x_of(15), STRIP_TOP - 0.25F * h), straight(render::CURVE)));
    EXPECT_TRUE(drawn_at(d, ImVec2(x_of(15), plot_top + 0.25F * h), straight(render::CURVE)));
}

TEST(ChartColours, PremultipliedValuesBecomeStraightAtTheDrawCall) {
    struct Case {
        Rgba premultiplied;
        ImU32 drawn;
    };

    const Case cases[] = {
        {render::DECIDED_WASH, IM_COL32(176, 122, 226, 71)},
        {render::WHITE_AHEAD, IM_COL32(255, 255, 255, 150)},
        {render::BLACK_AHEAD, IM_COL32(0, 0, 0, 165)},
        {render::GLOW, IM_COL32(91, 215, 215, 115)},
        {render::CORNER_LIGHT, IM_COL32(199, 199, 199, 179)},
        {Rgba{}, IM_COL32(0, 0, 0, 0)},
        {render::CURVE, IM_COL32(64, 136, 236, 255)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(straight(c.premultiplied), c.drawn);
    EXPECT_EQ(premultiplied(IM_COL32(176, 120, 224, 128)), (Rgba{88, 60, 112, 128}));
    EXPECT_EQ(scaled(render::TEXT, 0.5F), (Rgba{75, 75, 75, 128}));
}

TEST_F(ChartPanel, TheAccessibleChartNamesTheMeasureAndTheFigures) {
    const Game60 g;
    pointer(0, 0);
    frame(g.series, 60, Measure::Winrate);
    const access::Node* chart = find(access::Role::Chart);
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->name, "Chart");
    EXPECT_EQ(chart->bounds, (access::Bounds{100, 100, 600, 300}));
    EXPECT_EQ(chart->value.rfind("Win rate: Move 60 · W ", 0), 0U) << chart->value;
    EXPECT_NE(chart->value.find("B+18.0 ±3.0, B 97.0%, —"), std::string::npos) << chart->value;
}

TEST_F(ChartPanel, AHugeImportedLeadStillDraws) {
    Game60 g;
    g.series.score[40] = 3e38F;
    g.series.score[41] = 3.4e38F;
    g.series.score[42] = -3.4e38F;
    pointer(x_of(41), 200);
    frame(g.series, 60);
    const render::ChartResponse r = frame(g.series, 60);
    EXPECT_EQ(r.hovered, std::optional<std::size_t>(41));
    // The lead leaves the scale upwards at 40 and downwards at 42.
    const float scale = render::visible_score_scale(g.series, render::ViewRange{0, 60});
    EXPECT_TRUE(std::isfinite(scale));
    const auto off = render::off_scale_marks(g.series, scale, render::ViewRange{0, 60});
    EXPECT_EQ(off, (std::vector<std::pair<std::size_t, int>>{{40, 1}, {42, -1}}));
}

TEST(ChartOffScale, TheMarksOfAWindowAreThoseOfTheWholeLineInIt) {
    // A lead swinging past ±20 every few moves, with gaps.
    ChartSeries s;
    s.score.resize(3'000);
    for (std::size_t i = 0; i < s.score.size(); ++i) {
        if (i % 11 != 4)
            s.score[i] = 30.0F * std::sin(static_cast<float>(i) * 0.37F);
    }
    // Every mark of the line, then those the window holds.
    std::vector<std::pair<std::size_t, int>> whole;
    int previous = 0;
    for (std::size_t i = 0; i < s.score.size(); ++i) {
        const auto& v = s.score[i];
        const int dir = v && *v > 20.0F ? 1 : v && *v < -20.0F ? -1 : 0;
        if (dir != 0 && dir != previous)
            whole.emplace_back(i, dir);
        previous = dir;
    }
    ASSERT_GT(whole.size(), 100U);
    const float nan = std::nanf("");
    for (const render::ViewRange w :
         {render::ViewRange{0, 2'999}, render::ViewRange{0.5F, 40.5F}, render::ViewRange{1.5F, 9},
          render::ViewRange{2.5F, 30}, render::ViewRange{1'203.7F, 1'260.2F},
          render::ViewRange{2'990, 3'500}, render::ViewRange{4'000, 4'100},
          render::ViewRange{nan, 50}, render::ViewRange{100, nan}}) {
        SCOPED_TRACE(::testing::Message() << w.start << " " << w.end);
        std::vector<std::pair<std::size_t, int>> in_window;
        for (const auto& mark : whole) {
            const auto at = static_cast<float>(mark.first);
            if (at >= w.start && at <= w.end)
                in_window.push_back(mark);
        }
        EXPECT_EQ(render::off_scale_marks(s, 20.0F, w), in_window);
    }
}

TEST_F(ChartPanel, HostileValuesDrawWithoutHarm) {
    Game60 g;
    const float nan = std::nanf("");
    const float inf = std::numeric_limits<float>::infinity();
    const float values[] = {nan, inf, -inf, 3.4e38F, -3.4e38F, 1e-40F};
    for (std::size_t i = 0; i <= 60; ++i) {
        const float v = values[i % std::size(values)];
        g.series.score[i] = v;
        g.series.winrate[i] = v;
        g.series.score_stdev[i] = values[(i + 1) % std::size(values)];
        g.series.losses[i] = v;
        g.series.classes[i] = 255;
        g.series.areas[i] = AreaCount{v, values[(i + 2) % std::size(values)]};
        g.series.black_area[i] = v;
    }
    g.series.points = nan;
    g.series.komi = inf;
    const std::unordered_set<game::NodeKey> pending{g.series.nodes[3]};
    for (const Measure m : {Measure::Points, Measure::Winrate, Measure::Territory}) {
        for (std::size_t i = 0; i <= 60; i += 6) {
            pointer(x_of(i), 200);
            EXPECT_EQ(frame(g.series, i, m, pending).hovered, std::optional<std::size_t>(i));
            EXPECT_FALSE(render::hover_texts(g.series, i).title.empty());
        }
    }
}

TEST_F(ChartPanel, TheWashOverPendingPositionsAsksForFramesOnlyWhenItMoves) {
    const Game60 g;
    const std::unordered_set<game::NodeKey> pending{g.series.nodes[20], g.series.nodes[21],
                                                    g.series.nodes[40]};
    EXPECT_EQ(render::pending_indices(g.series, pending), (std::vector<std::size_t>{20, 21, 40}));
    EXPECT_EQ(render::index_runs(render::pending_indices(g.series, pending)),
              (std::vector<std::pair<std::size_t, std::size_t>>{{20, 21}, {40, 40}}));
    pointer(0, 0);
    options_.style = activity::Style::Rainbow;
    EXPECT_TRUE(frame(g.series, 60, Measure::Points, pending).animating);
    options_.style = activity::Style::SolidGray;
    EXPECT_FALSE(frame(g.series, 60, Measure::Points, pending).animating);
    EXPECT_TRUE(
        drawn_at(*ImGui::GetDrawData(), ImVec2(x_of(40), 150), IM_COL32(150, 150, 150, 102)));
    options_.style = activity::Style::Rainbow;
    options_.animations = false;
    EXPECT_FALSE(frame(g.series, 60, Measure::Points, pending).animating);
}

TEST(ChartPending, TheLinesPendingPlacesAreFoundAmongNodesOfLikeIndices) {
    // A long line whose nodes' indices repeat every 4,096 and beyond, and positions in flight
    // on it and off it: other versions of its nodes' indices, and nodes of no line.
    ChartSeries s;
    for (std::uint32_t i = 0; i < 20'000; ++i)
        s.nodes.push_back(game::NodeKey{(i * 4'096 + i / 5) % 65'537, i % 3});
    std::unordered_set<game::NodeKey> pending;
    for (const std::size_t i : {0U, 1U, 4'096U, 8'191U, 19'999U})
        pending.insert(s.nodes[i]);
    for (const std::size_t i : {2U, 5'000U, 12'345U})
        pending.insert(game::NodeKey{s.nodes[i].index, s.nodes[i].version + 7});
    pending.insert(game::NodeKey{70'000, 0});
    std::vector<std::size_t> every;
    for (std::size_t i = 0; i < s.nodes.size(); ++i) {
        if (pending.contains(s.nodes[i]))
            every.push_back(i);
    }
    EXPECT_EQ(render::pending_indices(s, pending), every);
    EXPECT_GE(every.size(), 5U);
}

TEST_F(ChartPanel, AreasTooSmallDrawNothing) {
    const Game60 g;
    EXPECT_EQ(render::layout(Rect{0, 0, 600, 61}, g.series, {}, {0, 60})->move_labels, false);
    EXPECT_EQ(render::layout(Rect{0, 0, 600, 62}, g.series, {}, {0, 60})->move_labels, true);
    // 15 points high: a plot of 9 points.
    EXPECT_EQ(render::layout(Rect{0, 0, 600, 15}, g.series, {}, {0, 60}), std::nullopt);
    EXPECT_EQ(render::layout(Rect{0, 0, 600, 300}, ChartSeries{}, {}, {0, 0}), std::nullopt);
    pointer(50, 5, true);
    const render::ChartResponse r = frame(g.series, 60, Measure::Points, {}, Rect{0, 0, 600, 15});
    EXPECT_EQ(r, render::ChartResponse{});
}

// A made series of `n` nodes whose lead swings within ±30 points from move to move.
ChartSeries swinging_series(std::size_t n) {
    ChartSeries s;
    std::uint32_t seed = 71;
    for (std::size_t i = 0; i < n; ++i) {
        seed = seed * 1664525U + 1013904223U;
        s.nodes.push_back(game::NodeKey{static_cast<std::uint32_t>(i + 1)});
        s.score.emplace_back(static_cast<float>(seed >> 8) / 16777216.0F * 60.0F - 30.0F);
    }
    s.winrate.assign(n, 0.5F);
    s.classes.assign(n, std::nullopt);
    s.vertices.assign(n, std::nullopt);
    s.colors.assign(n, NO_PLAYER);
    s.losses.assign(n, std::nullopt);
    s.score_stdev.assign(n, std::nullopt);
    s.hidden.assign(n, false);
    s.areas.assign(n, std::nullopt);
    s.black_area.assign(n, std::nullopt);
    s.marks.assign(n, ChartMark{});
    s.points = 361;
    return s;
}

// The screen points of the curve's solid vertices, in draw order.
std::vector<std::pair<float, float>> curve_vertices(const ImDrawData& d) {
    std::vector<std::pair<float, float>> out;
    for (int l = 0; l < d.CmdListsCount; ++l) {
        for (const ImDrawVert& v : d.CmdLists[l]->VtxBuffer) {
            if (v.col == straight(render::CURVE))
                out.emplace_back(v.pos.x, v.pos.y);
        }
    }
    return out;
}

TEST_F(ChartPanel, ALongLineReachesEveryColumnsExtremesAndIsKeptUntilItsSeriesChanges) {
    const std::size_t n = 20'000;
    const ChartSeries s = swinging_series(n);
    pointer(0, 0);
    options_.series_revision = 1;
    frame(s, 0);
    frame(s, 0);
    const auto drawn = curve_vertices(*ImGui::GetDrawData());
    // About four points a column of the 548 across, not the line's 40,000.
    EXPECT_LT(drawn.size(), 20'000U);

    // The whole curve's lowest and highest point in each column, on the screen.
    const auto lay = render::layout(AREA, s, options_.view, {0.0F, static_cast<float>(n - 1)});
    ASSERT_TRUE(lay);
    const render::PlotFrame& pf = lay->plot;
    const float scale = render::visible_score_scale(s, {0.0F, static_cast<float>(n - 1)});
    std::map<long long, std::pair<float, float>> whole;
    for (const Polyline& run : smooth_runs(s.score, samples_per_move(pf.right - pf.left, n - 1))) {
        for (const Vec2& p : run) {
            const float y = render::y_at(pf, Measure::Points, p.y, scale, s.points);
            const auto [at, fresh] = whole.try_emplace(pixel_column(pf, p.x, 1.0F), y, y);
            at->second = {std::min(at->second.first, y), std::max(at->second.second, y)};
            (void)fresh;
        }
    }
    // The drawn line reaches each of them, within its own half width and its fringe (the
    // 2-point line's vertices stand two points beside its path, to either side).
    for (const auto& [column, extent] : whole) {
        bool top = false;
        bool bottom = false;
        for (const auto& [x, y] : drawn) {
            if (std::fabs(std::floor(x - pf.left) - static_cast<float>(column)) > 2.0F)
                continue;
            top = top || y <= extent.first + 2.5F;
            bottom = bottom || y >= extent.second - 2.5F;
        }
        EXPECT_TRUE(top && bottom) << "column " << column;
    }

    // Another series under the same revision draws what was kept; a new revision draws anew.
    ChartSeries flat = swinging_series(n);
    for (auto& v : flat.score)
        v = 1.0F;
    frame(flat, 0);
    EXPECT_EQ(curve_vertices(*ImGui::GetDrawData()), drawn);
    options_.series_revision = 2;
    frame(flat, 0);
    const auto anew = curve_vertices(*ImGui::GetDrawData());
    ASSERT_FALSE(anew.empty());
    EXPECT_NE(anew, drawn);
    const float y1 = render::y_at(pf, Measure::Points, 1.0F, 11.0F, s.points);
    for (const auto& [x, y] : anew)
        EXPECT_NEAR(y, y1, 2.5F);
}

TEST_F(ChartPanel, TheCurveKeptBetweenFramesDrawsExactlyAsAFreshOne) {
    // A long line's shading, score band and line, kept once found and copied after: each
    // frame draws what a chart without a kept series draws, also after the series changes,
    // the plot moves and the measure changes.
    ChartSeries s = swinging_series(20'000);
    for (std::size_t i = 0; i < s.score_stdev.size(); i += 3)
        s.score_stdev[i] = 1.5F + static_cast<float>(i % 5);
    pointer(0, 0);
    const auto fresh_of = [&](const ChartSeries& series, Measure measure, Rect area) {
        const std::uint64_t revision = options_.series_revision;
        options_.series_revision = 0;
        frame(series, 0, measure, {}, area);
        options_.series_revision = revision;
        return drawn_triangles(*ImGui::GetDrawData());
    };
    const auto fresh = fresh_of(s, Measure::Points, AREA);
    options_.series_revision = 9;
    frame(s, 0);  // drawn and kept
    EXPECT_EQ(drawn_triangles(*ImGui::GetDrawData()), fresh);
    frame(s, 0);  // copied
    EXPECT_EQ(drawn_triangles(*ImGui::GetDrawData()), fresh);

    ChartSeries edited = s;
    for (std::size_t i = 5'000; i < 6'000; ++i)
        edited.score[i] = -*edited.score[i];
    const auto edited_fresh = fresh_of(edited, Measure::Points, AREA);
    ASSERT_NE(edited_fresh, fresh);
    options_.series_revision = 10;
    for (int k = 0; k < 2; ++k) {
        frame(edited, 0);
        EXPECT_EQ(drawn_triangles(*ImGui::GetDrawData()), edited_fresh) << k;
    }
    const Rect moved{120, 90, 680, 380};
    const auto moved_fresh = fresh_of(edited, Measure::Points, moved);
    for (int k = 0; k < 2; ++k) {
        frame(edited, 0, Measure::Points, {}, moved);
        EXPECT_EQ(drawn_triangles(*ImGui::GetDrawData()), moved_fresh) << k;
    }
    const auto winrate_fresh = fresh_of(edited, Measure::Winrate, moved);
    for (int k = 0; k < 2; ++k) {
        frame(edited, 0, Measure::Winrate, {}, moved);
        EXPECT_EQ(drawn_triangles(*ImGui::GetDrawData()), winrate_fresh) << k;
    }
}

TEST_F(ChartPanel, MarksKeptBetweenFramesDrawExactlyAsFreshOnes) {
    // Findings of every kind at every seventh move of a long line: thousands of marks, more
    // vertices than one draw command's 16-bit indices reach.
    ChartSeries s = swinging_series(20'000);
    for (std::size_t i = 0; i < s.marks.size(); i += 7) {
        s.marks[i] = ChartMark{2.0F, static_cast<std::uint8_t>(i % 5),
                               i % 3 == 0 ? MARK_HIGHLIGHT : MARK_LOSS, i % 4 == 0,
                               static_cast<std::uint8_t>(i % 2)};
    }
    pointer(0, 0);
    options_.series_revision = 0;  // nothing kept: drawn afresh
    frame(s, 0);
    const auto fresh = drawn_triangles(*ImGui::GetDrawData());
    options_.series_revision = 9;
    frame(s, 0);  // drawn and kept
    EXPECT_EQ(drawn_triangles(*ImGui::GetDrawData()), fresh);
    frame(s, 0);  // copied
    EXPECT_EQ(drawn_triangles(*ImGui::GetDrawData()), fresh);
    // Other class colours are another drawing.
    colours_[0] = opaque(10, 20, 30);
    frame(s, 0);
    EXPECT_NE(drawn_triangles(*ImGui::GetDrawData()), fresh);
}

// The commands of the last frame that stand for kept geometry, with what they name.
std::vector<ui::kept_geometry::Named> kept_commands() {
    std::vector<ui::kept_geometry::Named> out;
    const ImDrawData& d = *ImGui::GetDrawData();
    for (int l = 0; l < d.CmdListsCount; ++l) {
        for (const ImDrawCmd& cmd : d.CmdLists[l]->CmdBuffer) {
            const ui::kept_geometry::Named named = ui::kept_geometry::named_by(cmd);
            if (named.id != 0)
                out.push_back(named);
        }
    }
    return out;
}

TEST_F(ChartPanel, MarksTheRendererKeepsReadAsTheMarksCopiedIntoTheFrame) {
    // A long line's findings: the renderer keeps their triangles, and the frame names them
    // where a renderer without kept geometry has them copied in. Both frames hold the same
    // triangles in the same order, as the chart changes.
    ChartSeries s = swinging_series(20'000);
    for (std::size_t i = 0; i < s.marks.size(); i += 5) {
        s.marks[i] = ChartMark{2.0F, static_cast<std::uint8_t>(i % 5),
                               i % 3 == 0 ? MARK_HIGHLIGHT : MARK_LOSS, i % 4 == 0,
                               static_cast<std::uint8_t>(i % 2)};
    }
    Rect area = AREA;

    struct Step {
        const char* name;
        std::function<void()> make;
    };

    const std::vector<Step> steps = {
        {"the whole line",
         [] {
         }},
        {"zoomed in",
         [&] {
             pointer(x_of(30), 200);
             ImGui::GetIO().MouseWheel = 3.0F;
         }},
        {"resized",
         [&] {
             area.right -= 57.0F;
         }},
        {"other class colours",
         [&] {
             colours_[1] = opaque(10, 20, 30);
         }},
        {"more analysis",
         [&] {
             for (std::size_t i = 1; i < s.marks.size(); i += 11)
                 s.marks[i] = ChartMark{1.0F, 2, MARK_LOSS, true, 1};
             ++options_.series_revision;
         }},
    };
    pointer(0, 0);
    options_.series_revision = 3;
    std::uint64_t last_id = 0;
    int swapped = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.make();
        frame(s, 0, Measure::Points, {}, area);
        ImGui::GetIO().MouseWheel = 0.0F;
        pointer(0, 0);
        ui::kept_geometry::set_renderer_draws(false);
        frame(s, 0, Measure::Points, {}, area);
        ui::kept_geometry::set_renderer_draws(true);
        EXPECT_TRUE(kept_commands().empty());
        const auto copied = drawn_triangles(*ImGui::GetDrawData());
        const int copied_vertices = ImGui::GetDrawData()->TotalVtxCount;
        frame(s, 0, Measure::Points, {}, area);
        const auto kept = kept_commands();
        ASSERT_EQ(kept.size(), 1U);
        ASSERT_NE(kept[0].geometry, nullptr);
        EXPECT_EQ(drawn_triangles(*ImGui::GetDrawData()), copied);
        // The marks' vertices are not in the frame's lists.
        EXPECT_EQ(ImGui::GetDrawData()->TotalVtxCount +
                      static_cast<int>(kept[0].geometry->vertices.size()),
                  copied_vertices);
        // Nothing changed: the same geometry, not sent to the renderer again.
        frame(s, 0, Measure::Points, {}, area);
        const auto again = kept_commands();
        ASSERT_EQ(again.size(), 1U);
        EXPECT_EQ(again[0].id, kept[0].id);
        EXPECT_EQ(again[0].generation, kept[0].generation);
        // Marks drawn anew for another series let go of the old ones.
        if (last_id != 0 && last_id != kept[0].id) {
            EXPECT_EQ(ui::kept_geometry::named(last_id).geometry, nullptr);
            ++swapped;
        }
        last_id = kept[0].id;
    }
    EXPECT_EQ(swapped, 1);  // the new analysis
}

TEST_F(ChartPanel, KeptMarksStandWhereMarksTessellatedInPlaceStand) {
    // Every look (loss and highlight, filled and hollow, each class and one past the colours,
    // a hollow mark in a colour with no alpha) on both sides, at fractional places across a
    // strip as wide as a large screen; more vertices than one command's 16-bit indices reach.
    const std::size_t n = 3'001;
    ChartSeries s = swinging_series(n);
    std::vector<std::size_t> indices;
    for (std::size_t i = 0; i < n; i += 2) {
        s.marks[i] = ChartMark{1.0F, static_cast<std::uint8_t>(i % 9),
                               i % 5 == 0 ? MARK_HIGHLIGHT : MARK_LOSS, i % 3 == 0,
                               static_cast<std::uint8_t>(i % 4 == 0 ? PLAYER_BLACK : PLAYER_WHITE)};
        indices.push_back(i);
    }
    indices.push_back(1);  // a node without a finding draws nothing
    colours_[3] = Rgba{};
    const render::PlotFrame strip{3.3F,
                                  366.0F,
                                  3830.7F,
                                  384.0F,
                                  static_cast<std::uint32_t>(n),
                                  0.0F,
                                  static_cast<float>(n - 1)};
    ui_.frame([&]() {
        host([&]() {
            const ImDrawList& window = *ImGui::GetWindowDrawList();
            // Drawn twice, the second time into a list already holding shapes.
            const auto in_place = app::testing::list_like(window);
            render::paint_marks(*in_place, strip, s, indices, colours_);
            render::paint_marks(*in_place, strip, s, indices, colours_);
            ASSERT_GT(in_place->VtxBuffer.Size, 65'536);
            const auto copied = app::testing::list_like(window);
            ui::KeptShapes kept;
            render::keep_marks(kept, *copied, strip, s, indices, colours_, 5);
            ASSERT_TRUE(kept.holds(5));
            kept.replay(*copied);
            kept.replay(*copied);
            EXPECT_EQ(app::testing::triangles_differ(*copied, *in_place, 2e-3F), std::nullopt);
        });
    });
}

TEST_F(ChartPanel, MarksLeaveOutOnlyWhatLaterMarksPaintOver) {
    // A long line's marks a fraction of a pixel apart (a finding every 20 moves of 20,000 on a
    // strip 300 points wide, both sides, in three classes); and marks of every look (filled and
    // hollow, losses and highlights, a colour with no alpha) a pixel or more apart on both
    // sides. Each kept whole and with what the marks after it paint over left out: the same
    // picture, sampled four times a pixel, from fewer vertices where marks crowd.
    struct Line {
        const char* name;
        std::size_t moves;
        std::size_t every;
        float right;
        double most_kept;  // of the vertices drawn whole
    };

    colours_[3] = Rgba{};
    for (const Line& line :
         {Line{"crowded", 20'000, 20, 303.3F, 0.85}, Line{"every look", 1'500, 1, 903.3F, 1.0}}) {
        SCOPED_TRACE(line.name);
        ChartSeries s = swinging_series(line.moves);
        std::vector<std::size_t> indices;
        for (std::size_t i = 0; i < line.moves; i += line.every) {
            const std::size_t k = i / line.every;
            s.marks[i] =
                line.every > 1
                    ? ChartMark{3.0F, static_cast<std::uint8_t>(k % 3), MARK_LOSS, false,
                                static_cast<std::uint8_t>(k % 2)}
                    : ChartMark{1.0F, static_cast<std::uint8_t>(k % 9),
                                k % 5 == 0 ? MARK_HIGHLIGHT : MARK_LOSS, k % 3 == 0,
                                static_cast<std::uint8_t>(k % 4 < 2 ? PLAYER_BLACK : PLAYER_WHITE)};
            indices.push_back(i);
        }
        const render::PlotFrame strip{3.3F,
                                      366.0F,
                                      line.right,
                                      384.0F,
                                      static_cast<std::uint32_t>(line.moves),
                                      0.0F,
                                      static_cast<float>(line.moves - 1)};
        ui_.frame([&]() {
            host([&]() {
                const ImDrawList& window = *ImGui::GetWindowDrawList();
                const auto drawn = [&](render::CoveredParts covered) {
                    auto list = app::testing::list_like(window);
                    ui::KeptShapes kept;
                    render::keep_marks(kept, *list, strip, s, indices, colours_, 5, covered);
                    EXPECT_TRUE(kept.holds(5));
                    kept.replay(*list);
                    return list;
                };
                const auto whole = drawn(render::CoveredParts::Drawn);
                const auto fewer = drawn(render::CoveredParts::Hidden);
                EXPECT_LE(fewer->VtxBuffer.Size,
                          static_cast<int>(line.most_kept * whole->VtxBuffer.Size));
                const ImVec2 min(strip.left - 10.0F, strip.top - 10.0F);
                const ImVec2 max(strip.right + 10.0F, strip.bottom + 10.0F);
                const auto want = app::testing::composited(*whole, min, max, 2);
                const auto got = app::testing::composited(*fewer, min, max, 2);
                ASSERT_EQ(got.size(), want.size());
                std::size_t differ = 0;
                std::size_t painted = 0;
                for (std::size_t k = 0; k < got.size(); ++k) {
                    differ += got[k] == want[k] ? 0 : 1;
                    painted += want[k] == std::array<float, 3>{} ? 0 : 1;
                }
                EXPECT_EQ(differ, 0U);
                EXPECT_GT(painted, got.size() / 10);
            });
        });
    }
}

TEST_F(ChartPanel, QuadsWrittenDirectlyAreTheToolkitsQuadsWithoutAntiAliasedFill) {
    // Enough quads to pass a draw command's 16-bit indices, with a transparent one among them:
    // the same vertices, indices and commands as the toolkit's filled quads.
    const auto draw = [this](bool direct) {
        std::vector<ImDrawVert> vertices;
        std::vector<ImDrawIdx> indices;
        std::vector<unsigned> commands;
        ui_.frame([&]() {
            host([&]() {
                ImDrawList& list = *ImGui::GetWindowDrawList();
                const ImDrawListFlags flags = list.Flags;
                list.Flags &= ~ImDrawListFlags_AntiAliasedFill;
                const int first_vertex = list.VtxBuffer.Size;
                const int first_index = list.IdxBuffer.Size;
                for (int k = 0; k < 20'000; ++k) {
                    const auto x = static_cast<float>(k % 600) + 0.25F;
                    const ImVec2 a(x, 10.5F);
                    const ImVec2 b(x + 1.5F, 12.0F + static_cast<float>(k % 7));
                    const ImVec2 c(x + 1.5F, 300.0F);
                    const ImVec2 d(x, 300.0F);
                    const ImU32 colour = k == 17 ? IM_COL32(10, 20, 30, 0)
                                                 : IM_COL32(k % 256, 40, 200, 120 + k % 100);
                    if (direct)
                        render::plain_quad(list, a, b, c, d, colour);
                    else
                        list.AddQuadFilled(a, b, c, d, colour);
                }
                list.Flags = flags;
                vertices.assign(list.VtxBuffer.begin() + first_vertex, list.VtxBuffer.end());
                indices.assign(list.IdxBuffer.begin() + first_index, list.IdxBuffer.end());
                for (const ImDrawCmd& cmd : list.CmdBuffer)
                    commands.push_back(cmd.VtxOffset);
            });
        });
        return std::tuple(vertices, indices, commands);
    };
    const auto [vertices, indices, commands] = draw(false);
    const auto [direct_vertices, direct_indices, direct_commands] = draw(true);
    ASSERT_EQ(direct_vertices.size(), vertices.size());
    EXPECT_GT(vertices.size(), 65'536U);
    for (std::size_t k = 0; k < vertices.size(); ++k) {
        EXPECT_EQ(direct_vertices[k].pos.x, vertices[k].pos.x) << k;
        EXPECT_EQ(direct_vertices[k].pos.y, vertices[k].pos.y) << k;
        EXPECT_EQ(direct_vertices[k].uv.x, vertices[k].uv.x) << k;
        EXPECT_EQ(direct_vertices[k].uv.y, vertices[k].uv.y) << k;
        ASSERT_EQ(direct_vertices[k].col, vertices[k].col) << k;
    }
    EXPECT_EQ(direct_indices, indices);
    EXPECT_EQ(direct_commands, commands);
}

TEST(ChartWindow, FollowsTheCurrentMoveAndKeepsAWholeLineWhole) {
    // Fresh: the whole line; a whole line stays whole as moves are added.
    EXPECT_EQ(render::window_for(std::nullopt, 61, 60), (render::ViewRange{0, 60}));
    EXPECT_EQ(render::window_for(render::ChartZoom{0, 60, 61, 60}, 70, 69),
              (render::ViewRange{0, 69}));
    // Going to move 150 from a window of 100 … 140, and back to 95 from there.
    const render::ViewRange right =
        render::window_for(render::ChartZoom{100, 140, 201, 120}, 201, 150);
    EXPECT_EQ(right, (render::ViewRange{114, 154}));
    EXPECT_EQ(render::window_for(render::ChartZoom{right.start, right.end, 201, 150}, 201, 95),
              (render::ViewRange{91, 131}));
    // A window that still holds the move stays.
    EXPECT_EQ(render::window_for(render::ChartZoom{100, 140, 201, 120}, 201, 130),
              (render::ViewRange{100, 140}));
}

TEST_F(ChartPanel, AnEmptyChartSaysWhy) {
    testing::ChartLine g;
    g.moves(5);
    const ChartSeries s = series::collect(g.game, g.analyses, g.line, ChartOptions{});
    const areas::ChartView view;
    const review::MistakeClasses classes = review::classes::defaults();
    const auto note = [&](const std::unordered_set<game::NodeKey>& pending) {
        const ChartInput input{s,
                               view,
                               colours_,
                               classes,
                               g.line.back(),
                               pending,
                               true,
                               activity::Style::Rainbow,
                               std::nullopt};
        access::begin_frame();
        ui_.frame([&]() { host([&]() { show(ImVec2(100, 100), ImVec2(700, 400), 3, input); }); });
        access::end_frame();
        const access::Node* text = find(access::Role::Text);
        return text == nullptr ? std::string() : text->name;
    };
    EXPECT_EQ(note({}), "No analysis yet: analyze the game to see its chart.");
    EXPECT_EQ(note({g.line[2]}), "Waiting for analysis…");
    // Found wherever the guess of its place points: right, wrong, past the end.
    for (const std::uint32_t guess : {0U, 1U, 3U, 99U}) {
        EXPECT_EQ(current_index(s, g.line[3], guess), 3U) << guess;
        EXPECT_EQ(current_index(s, game::NodeKey{999, 9}, guess), 5U) << guess;
    }
}

}  // namespace
}  // namespace moriv::app::panels::chart
