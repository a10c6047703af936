// The engine's layers on the draw list: each layer draws at its point in its colour while it is
// switched on and is gone when it is off, and the markers, dots and crosses lie on their points
// however the board is mirrored or turned.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <imgui.h>

#include "app/bodies/board.h"
#include "board/analysed_game.h"
#include "board/layers.h"
#include "board/paint.h"
#include "fonts/fonts.h"
#include "support/draw_probe.h"
#include "support/headless_imgui.h"

namespace moriv::app::board {
namespace {

using moriv::app::testing::drawn_at;
using testing::AnalysedGame;

constexpr ImU32 FIRST_CHOICE = IM_COL32(50, 135, 245, 255);

ViewOptions all_off() {
    ViewOptions o;
    o.candidates = false;
    o.next_move = false;
    o.variation_letters = false;
    o.buttons = false;
    return o;
}

// A full marker's colour with these visits against the mean of the full markers: faded from
// the minimum opacity up to solid at the mean.
ImU32 marker(ImU32 colour, double visits, double mean, float min_opacity) {
    const float a =
        static_cast<float>(std::min(visits / mean, 1.0)) * (1.0F - min_opacity) + min_opacity;
    return colour::at_opacity(colour, a);
}

class AnalysisLayers : public ::testing::Test {
protected:
    AnalysisLayers() {
        display_.candidate_threshold.reset();
        display_.candidate_min_visits = 0;
    }

    BoardView view(const ViewOptions& options) {
        const AnalysisInput input{ag_.analyses, ag_.classes, 1, true};
        return build_view(ag_.game, ag_.shown, options, &input, display_, style_, std::nullopt);
    }

    // Paints the view for two frames; returns its geometry.
    game::BoardGeometry paint(const BoardView& v) {
        const auto req = board_area::build_paint(v, region_);
        EXPECT_TRUE(req);
        for (int i = 0; i < 2; ++i) {
            ui_.frame([&]() {
                ImGui::SetNextWindowPos(ImVec2(0, 0));
                ImGui::SetNextWindowSize(ImVec2(800, 800));
                ImGui::Begin("board", nullptr, ImGuiWindowFlags_NoDecoration);
                board_area::show(v, region_);
                ImGui::End();
            });
        }
        return req->geometry;
    }

    static const ImDrawData& drawn() { return *ImGui::GetDrawData(); }

    AnalysedGame ag_;
    AnalysisDisplay display_;
    BoardStyle style_;
    const board_area::Region region_{ImVec2(0, 0), ImVec2(800, 800)};
    moriv::app::testing::HeadlessImgui ui_;
};

TEST_F(AnalysisLayers, EachLayerShowsWhenOnAndIsGoneWhenOff) {
    struct Layer {
        const char* name;
        bool ViewOptions::*flag;
        game::Point point;
        ImU32 colour;
        float dx = 0.0F;  // where on the point to look, in cells from its centre
    };

    const double mean = (200.0 + 100.0 + 50.0) / 3.0;
    const Layer layers[] = {
        {"ownership", &ViewOptions::ownership, AnalysedGame::BLACK_OWNED,
         colour::with_alpha(style_.black_owner, static_cast<int>(std::lround(0.9 * 130)))},
        {"policy", &ViewOptions::policy, AnalysedGame::POLICY,
         colour::rgb_at_alpha(style_.policy, 190)},
        {"dead stones", &ViewOptions::death_marks, AnalysedGame::DEAD_BLACK, style_.white_stone},
        {"first choice", &ViewOptions::candidates, AnalysedGame::FIRST_CHOICE,
         marker(FIRST_CHOICE, 200, mean, 0.3F)},
        // 2.5 points lost: the class of 1.5 points, the fourth colour.
        {"another candidate", &ViewOptions::candidates, AnalysedGame::SECOND,
         marker(style_.class_colours[3], 100, mean, 0.3F)},
        {"low-visit dot", &ViewOptions::candidates, AnalysedGame::LOW,
         IM_COL32(70, 70, 70, std::lround(5.0 / 10.0 * 150 + 40))},
        // White's last move lost nothing: the best class.
        {"loss dot", &ViewOptions::eval_dots, AnalysedGame::LAST, style_.class_colours[5]},
        // The ring on the next move, 0.44 cell out, in the mover's stone colour.
        {"next move", &ViewOptions::next_move, AnalysedGame::NEXT, style_.black_stone, 0.44F},
        {"variation letter", &ViewOptions::variation_letters, AnalysedGame::VARIATION,
         colour::at_opacity(style_.black_stone, 0.55F)},
    };
    // The second choice has fewer visits than the mean: its disc is faded.
    EXPECT_LT(colour::channel(layers[4].colour, IM_COL32_A_SHIFT), 255);
    for (const Layer& layer : layers) {
        SCOPED_TRACE(layer.name);
        ViewOptions on = all_off();
        on.*layer.flag = true;
        const game::BoardGeometry g = paint(view(on));
        ImVec2 at = point_center(g, layer.point);
        at.x += layer.dx * g.cell;
        EXPECT_TRUE(drawn_at(drawn(), at, layer.colour));
        paint(view(all_off()));
        EXPECT_FALSE(drawn_at(drawn(), at, layer.colour));
    }
}

TEST_F(AnalysisLayers, MarkersDotsAndCrossesLieOnTheirPointsInEveryOrientation) {
    const double mean = (200.0 + 100.0 + 50.0) / 3.0;
    const ImU32 first = marker(FIRST_CHOICE, 200, mean, 0.3F);
    const ImU32 second = marker(style_.class_colours[3], 100, mean, 0.3F);
    const ImU32 dot = style_.class_colours[5];
    for (const bool mirrored : {false, true}) {
        for (std::uint8_t turns = 0; turns < 4; ++turns) {
            SCOPED_TRACE(std::string(mirrored ? "mirrored" : "plain") + ", turns " +
                         std::to_string(turns));
            ViewOptions on = all_off();
            on.mirrored = mirrored;
            on.turns = turns;
            on.candidates = on.eval_dots = on.death_marks = true;
            const game::BoardGeometry g = paint(view(on));
            const ImVec2 first_at = point_center(g, AnalysedGame::FIRST_CHOICE);
            EXPECT_TRUE(drawn_at(drawn(), first_at, first));
            EXPECT_TRUE(drawn_at(drawn(), point_center(g, AnalysedGame::SECOND), second));
            EXPECT_TRUE(drawn_at(drawn(), point_center(g, AnalysedGame::LAST), dot));
            EXPECT_TRUE(
                drawn_at(drawn(), point_center(g, AnalysedGame::DEAD_BLACK), style_.white_stone));
            // The disc ends inside its cell.
            EXPECT_FALSE(drawn_at(drawn(), ImVec2(first_at.x + 0.55F * g.cell, first_at.y), first));
            EXPECT_FALSE(drawn_at(drawn(), ImVec2(first_at.x, first_at.y - 0.55F * g.cell), first));
        }
    }
}

TEST_F(AnalysisLayers, AMarkOnThePointWinsOverTheMarkerAndTheLastMoveIsRinged) {
    BoardView v = view([] {
        ViewOptions o = all_off();
        o.candidates = true;
        return o;
    }());
    ASSERT_TRUE(v.candidates);
    v.candidates->marked.push_back(AnalysedGame::FIRST_CHOICE);
    const game::BoardGeometry g = paint(v);
    const double mean = (200.0 + 100.0 + 50.0) / 3.0;
    EXPECT_FALSE(drawn_at(drawn(), point_center(g, AnalysedGame::FIRST_CHOICE),
                          marker(FIRST_CHOICE, 200, mean, 0.3F)));
    // The ring of the last move: a white stone, so the black stone colour, 0.216 cell out.
    ImVec2 ring_at = point_center(g, AnalysedGame::LAST);
    ring_at.x += 0.216F * g.cell;
    EXPECT_TRUE(drawn_at(drawn(), ring_at, style_.black_stone));
}

TEST_F(AnalysisLayers, LowVisitDotsFollowTheCutoff) {
    ViewOptions o = all_off();
    o.candidates = true;
    BoardView v = view(o);
    ASSERT_TRUE(v.candidates);
    // A cutoff of 1: a candidate without visits is a dot of alpha 190.
    for (auto& c : v.candidates->candidates) {
        if (c.mv == game::Vertex::at(AnalysedGame::LOW))
            c.visits = 0;
    }
    v.candidates->low_visits = 1;
    game::BoardGeometry g = paint(v);
    EXPECT_TRUE(drawn_at(drawn(), point_center(g, AnalysedGame::LOW), IM_COL32(70, 70, 70, 190)));
    // A cutoff of 0: nothing is low, the candidate gets a full marker in its class colour.
    v.candidates->low_visits = 0;
    g = paint(v);
    const ImVec2 at = point_center(g, AnalysedGame::LOW);
    EXPECT_FALSE(drawn_at(drawn(), at, IM_COL32(70, 70, 70, 190)));
    const auto found = moriv::app::testing::colours_at(drawn(), at);
    EXPECT_TRUE(std::any_of(found.begin(), found.end(), [&](ImU32 c) {
        return (c & ~IM_COL32_A_MASK) == (style_.class_colours[4] & ~IM_COL32_A_MASK);
    }));
}

TEST_F(AnalysisLayers, PointsTheMarkersTookAreLeftToThemByTheLetters) {
    ViewOptions o = all_off();
    o.candidates = o.next_move = o.variation_letters = true;
    const BoardView v = view(o);
    const ImU32 hint = colour::at_opacity(style_.black_stone, 0.55F);
    const game::BoardGeometry g = paint(v);
    // The record's next move carries its candidate's marker, not the branch disc.
    EXPECT_FALSE(drawn_at(drawn(), point_center(g, AnalysedGame::NEXT), hint));
    EXPECT_TRUE(drawn_at(drawn(), point_center(g, AnalysedGame::VARIATION), hint));
    ImDrawList scratch(ImGui::GetDrawListSharedData());
    scratch._ResetForNewFrame();
    const auto req = board_area::build_paint(v, region_);
    ASSERT_TRUE(req);
    // Once for the branch its marker took over, once as the next move.
    EXPECT_EQ(loss_markers(scratch, *req, *v.candidates),
              (std::vector<game::Point>{AnalysedGame::NEXT, AnalysedGame::NEXT}));
}

// The height of the lowest glyph of this colour the frame drew (each glyph two triangles);
// none when no glyph of it was drawn.
std::optional<float> lowest_glyph(const ImDrawData& data, ImU32 colour) {
    std::optional<float> lowest;
    const auto corners = moriv::app::testing::drawn_triangles(data);
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        const auto& [x0, y0, u0, v0, c0] = corners[i];
        const auto& [x1, y1, u1, v1, c1] = corners[i + 1];
        const auto& [x2, y2, u2, v2, c2] = corners[i + 2];
        // A glyph samples the atlas away from its white pixel: its corners' texture places differ.
        if (c0 != colour || c1 != colour || c2 != colour || (u0 == u1 && u1 == u2))
            continue;
        const float height = std::max({y0, y1, y2}) - std::min({y0, y1, y2});
        lowest = lowest ? std::min(*lowest, height) : height;
    }
    return lowest;
}

// On a board of the main window's default size, the figures in the candidate discs (three
// lines of them) and the coordinates grow with the interface scale and are never lower than
// the interface's smallest text: its digits set at that size.
TEST_F(AnalysisLayers, DiscFiguresAndCoordinatesAreNoSmallerThanTheSmallestText) {
    display_.candidate_text.line1 = settings::TextField::Order;
    display_.candidate_text.line2 = settings::TextField::Rank;
    display_.candidate_text.line3 = settings::TextField::Order;
    ViewOptions o = all_off();
    o.candidates = true;
    o.coordinates = true;
    const BoardView v = view(o);
    const board_area::Region small{ImVec2(0, 0), ImVec2(560, 560)};
    for (const float zoom : {1.0F, 1.5F}) {
        SCOPED_TRACE(std::to_string(zoom));
        ImGui::GetIO().FontGlobalScale = zoom;
        for (int i = 0; i < 2; ++i) {
            ui_.frame([&]() {
                ImGui::SetNextWindowPos(ImVec2(0, 0));
                ImGui::SetNextWindowSize(ImVec2(800, 800));
                ImGui::Begin("board", nullptr, ImGuiWindowFlags_NoDecoration);
                board_area::show(v, small);
                ImGui::End();
            });
        }
        const auto req = board_area::build_paint(v, small);
        ASSERT_TRUE(req);
        ASSERT_LT(req->geometry.cell, 30.0F);
        const auto figures = lowest_glyph(drawn(), IM_COL32(0, 0, 0, 255));
        const auto coordinates = lowest_glyph(drawn(), style_.coordinates);
        ui_.frame([&]() {
            ImGui::GetForegroundDrawList()->AddText(
                ImGui::GetFont(),
                fonts::small_size(ImGui::GetFontSize(), fonts::SMALL_TEXT_SIZES[1]), ImVec2(10, 10),
                IM_COL32(1, 2, 3, 255), "1234567890");
        });
        // The digits at the smallest text's size.
        const auto least = lowest_glyph(drawn(), IM_COL32(1, 2, 3, 255));
        ASSERT_TRUE(figures) << "no figures";
        ASSERT_TRUE(coordinates) << "no coordinates";
        ASSERT_TRUE(least) << "no digits";
        EXPECT_GE(*figures, *least - 0.5F);
        EXPECT_GE(*coordinates, *least - 0.5F);
    }
    ImGui::GetIO().FontGlobalScale = 1.0F;
}

// On a board as small as the main window gives it at 150 % and 200 %, the two lines of figures
// in each candidate disc stand inside the disc and clear of each other: where the disc cannot
// hold both at the smallest text, it shows the first alone.
TEST_F(AnalysisLayers, DiscFiguresStayInsideTheirDiscsAtLargeScales) {
    ViewOptions o = all_off();
    o.candidates = true;
    const BoardView v = view(o);
    const game::Point discs[] = {AnalysedGame::FIRST_CHOICE, AnalysedGame::SECOND,
                                 AnalysedGame::NEXT};
    for (const float zoom : {1.0F, 1.5F, 2.0F}) {
        for (const float side : {560.0F, 400.0F}) {
            SCOPED_TRACE(std::to_string(zoom) + " on " + std::to_string(side));
            ImGui::GetIO().FontGlobalScale = zoom;
            const board_area::Region small{ImVec2(0, 0), ImVec2(side, side)};
            for (int i = 0; i < 2; ++i) {
                ui_.frame([&]() {
                    ImGui::SetNextWindowPos(ImVec2(0, 0));
                    ImGui::SetNextWindowSize(ImVec2(800, 800));
                    ImGui::Begin("board", nullptr, ImGuiWindowFlags_NoDecoration);
                    board_area::show(v, small);
                    ImGui::End();
                });
            }
            const auto req = board_area::build_paint(v, small);
            ASSERT_TRUE(req);
            const game::BoardGeometry& g = req->geometry;
            const float radius = 0.48F * g.cell;
            // Each glyph's box, two triangles of six corners, by the disc it lies nearest.
            std::vector<std::vector<ImVec4>> glyphs(std::size(discs));
            const auto corners = moriv::app::testing::drawn_triangles(drawn());
            for (std::size_t t = 0; t + 5 < corners.size(); t += 6) {
                const auto& [x0, y0, u0, v0, c0] = corners[t];
                const auto& [x1, y1, u1, v1, c1] = corners[t + 1];
                if (c0 != IM_COL32(0, 0, 0, 255) || (u0 == u1 && v0 == v1))
                    continue;
                ImVec4 box(FLT_MAX, FLT_MAX, -FLT_MAX, -FLT_MAX);
                for (std::size_t k = t; k < t + 6; ++k) {
                    const auto& [x, y, u, w, c] = corners[k];
                    box = ImVec4(std::min(box.x, x), std::min(box.y, y), std::max(box.z, x),
                                 std::max(box.w, y));
                }
                const ImVec2 mid((box.x + box.z) / 2, (box.y + box.w) / 2);
                std::size_t nearest = 0;
                float best = FLT_MAX;
                for (std::size_t d = 0; d < std::size(discs); ++d) {
                    const ImVec2 c = point_center(g, discs[d]);
                    const float dist = std::hypot(mid.x - c.x, mid.y - c.y);
                    if (dist < best) {
                        best = dist;
                        nearest = d;
                    }
                }
                glyphs[nearest].push_back(box);
            }
            for (std::size_t d = 0; d < std::size(discs); ++d) {
                SCOPED_TRACE("disc " + std::to_string(d));
                ASSERT_FALSE(glyphs[d].empty()) << "the disc shows no figure";
                const ImVec2 c = point_center(g, discs[d]);
                // Every glyph's ink (its box less the atlas's one pixel of padding) inside the
                // disc.
                for (const ImVec4& b : glyphs[d]) {
                    for (const ImVec2 p : {ImVec2(b.x + 1, b.y + 1), ImVec2(b.z - 1, b.y + 1),
                                           ImVec2(b.x + 1, b.w - 1), ImVec2(b.z - 1, b.w - 1)})
                        EXPECT_LE(std::hypot(p.x - c.x, p.y - c.y), radius + 0.5F)
                            << "a glyph reaches over the disc's edge";
                }
                // The lines one below the other: no glyph of one overlaps a glyph of another.
                for (std::size_t a = 0; a < glyphs[d].size(); ++a) {
                    for (std::size_t b = a + 1; b < glyphs[d].size(); ++b) {
                        const ImVec4& p = glyphs[d][a];
                        const ImVec4& q = glyphs[d][b];
                        const float across = std::min(p.z, q.z) - std::max(p.x, q.x);
                        const float down = std::min(p.w, q.w) - std::max(p.y, q.y);
                        EXPECT_FALSE(across > 1.5F && down > 1.5F) << "two glyphs overlap";
                    }
                }
            }
        }
    }
    ImGui::GetIO().FontGlobalScale = 1.0F;
}

TEST_F(AnalysisLayers, TheLastMoveMarkByTheStyle) {
    const ImVec2 probe_offset(-0.45F, -0.45F);  // inside the corner flag, off the stone

    struct Case {
        LastMoveMark mark;
        ImU32 colour;
        ImVec2 offset;
        bool drawn;
    };

    const Case cases[] = {
        {LastMoveMark::Ring, style_.black_stone, ImVec2(0.216F, 0.0F), true},
        // White's stone: the blue flag in its top-left corner.
        {LastMoveMark::CornerFlag, IM_COL32(0x28, 0x6e, 0xe6, 255), probe_offset, true},
        {LastMoveMark::None, style_.black_stone, ImVec2(0.216F, 0.0F), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mark));
        style_.last_move_mark = c.mark;
        const BoardView v = view(all_off());
        auto req = board_area::build_paint(v, region_);
        ASSERT_TRUE(req);
        req->style.last_move_mark = c.mark;
        ui_.frame([&]() {
            ImGui::Begin("marks", nullptr, ImGuiWindowFlags_NoDecoration);
            paint_board(*ImGui::GetWindowDrawList(), *req);
            ImGui::End();
        });
        ui_.frame([&]() {
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(800, 800));
            ImGui::Begin("marks", nullptr, ImGuiWindowFlags_NoDecoration);
            paint_board(*ImGui::GetWindowDrawList(), *req);
            ImGui::End();
        });
        const float s = req->geometry.cell;
        ImVec2 at = point_center(req->geometry, AnalysedGame::LAST);
        at.x += c.offset.x * s;
        at.y += c.offset.y * s;
        EXPECT_EQ(drawn_at(drawn(), at, c.colour), c.drawn);
    }
}

TEST_F(AnalysisLayers, AShadeDrawingLiesBetweenItsCornersUnderTheGrid) {
    const game::NodeKey shaded =
        ag_.game.insert_child(ag_.shown, 5,
                              ::moriv::sgf::PropertyList{::moriv::sgf::Property{
                                  "MVD", ::moriv::sgf::ValueList{"S #ff0000 6,6 8,7"}}});
    const ImU32 red = IM_COL32(255, 0, 0, 135);
    for (const int turns : {0, 1, 3}) {
        ViewOptions o = all_off();
        o.turns = static_cast<std::uint8_t>(turns);
        o.mirrored = turns == 3;
        const BoardView v =
            build_view(ag_.game, shaded, o, nullptr, display_, style_, std::nullopt);
        ASSERT_EQ(v.drawings.size(), 1u);
        const game::BoardGeometry g = paint(v);
        EXPECT_TRUE(drawn_at(drawn(), point_center(g, game::Point{7, 6}), red));
        EXPECT_TRUE(drawn_at(drawn(), point_center(g, game::Point{8, 7}), red));
        EXPECT_FALSE(drawn_at(drawn(), point_center(g, game::Point{9, 7}), red));
        EXPECT_FALSE(drawn_at(drawn(), point_center(g, game::Point{7, 5}), red));
    }
}

}  // namespace
}  // namespace moriv::app::board
