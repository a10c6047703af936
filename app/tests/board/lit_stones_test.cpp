// Shaded stones: each look and colour is made a texture once and kept across frames, each
// stone is one image of it over the stone's square, flat stones stay flat where the style or a
// small board asks for it, and the picture itself is lit from the upper left with a soft edge.
#include "board/lit_stones.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <imgui.h>

#include "moriv/game/board.h"

#include "board/paint.h"
#include "board_style.h"
#include "support/draw_probe.h"
#include "support/headless_imgui.h"
#include "ui/kept_geometry.h"

namespace moriv::app::board {
namespace {

using moriv::app::testing::drawn_at;

// A texture source that hands out numbered textures and keeps every picture it was given.
struct CountingSource {
    std::vector<app::stones::StonePicture> pictures;
    std::vector<ImTextureID> released;

    app::stones::TextureSource source() {
        app::stones::TextureSource s;
        s.upload = [this](const app::stones::StonePicture& p) {
            pictures.push_back(p);
            return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(pictures.size()));
        };
        s.release = [this](ImTextureID id) {
            released.push_back(id);
        };
        return s;
    }
};

// The images of one texture on the draw data: the centre and side of each.
struct Image {
    ImVec2 centre;
    float side;
};

std::vector<Image> images_of(const ImDrawData& data, ImTextureID id) {
    std::vector<Image> out;
    for (int l = 0; l < data.CmdListsCount; ++l) {
        const ImDrawList& list = *data.CmdLists[l];
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            if (cmd.UserCallback != nullptr || cmd.TextureId != id)
                continue;
            for (unsigned i = 0; i + 5 < cmd.ElemCount; i += 6) {
                ImVec2 lo(1e9F, 1e9F);
                ImVec2 hi(-1e9F, -1e9F);
                for (unsigned k = 0; k < 6; ++k) {
                    const ImDrawVert& v = list.VtxBuffer[static_cast<int>(
                        cmd.VtxOffset + list.IdxBuffer[static_cast<int>(cmd.IdxOffset + i + k)])];
                    lo = ImVec2(std::min(lo.x, v.pos.x), std::min(lo.y, v.pos.y));
                    hi = ImVec2(std::max(hi.x, v.pos.x), std::max(hi.y, v.pos.y));
                }
                out.push_back({ImVec2((lo.x + hi.x) / 2, (lo.y + hi.y) / 2), hi.x - lo.x});
            }
        }
    }
    return out;
}

ImTextureID texture_number(std::uintptr_t n) {
    return reinterpret_cast<ImTextureID>(n);
}

class LitStones : public ::testing::Test {
protected:
    LitStones() {
        board_.put({2, 2}, 1);
        board_.put({6, 6}, 1);
        board_.put({2, 6}, 2);
    }

    // Paints the position for three frames in a window of `side` points.
    game::BoardGeometry paint(const BoardStyle& style, float side = 600.0F) {
        const auto g = fit_board(ImVec2(0, 0), ImVec2(side, side), 9, 9, ViewOptions{});
        EXPECT_TRUE(g);
        for (int i = 0; i < 3; ++i) {
            ui_.frame([&]() {
                ImGui::SetNextWindowPos(ImVec2(0, 0));
                ImGui::SetNextWindowSize(ImVec2(side, side));
                ImGui::Begin("board", nullptr, ImGuiWindowFlags_NoDecoration);
                paint_position(*ImGui::GetWindowDrawList(), *g, style, board_, std::nullopt);
                ImGui::End();
            });
        }
        return *g;
    }

    static const ImDrawData& drawn() { return *ImGui::GetDrawData(); }

    moriv::app::testing::HeadlessImgui ui_;
    CountingSource counting_;
    game::Board board_{9, 9};
};

TEST_F(LitStones, OneLitStoneTexturePerLookAndColourAcrossFrames) {
    app::stones::StoneTextures textures(counting_.source());
    BoardStyle style;

    struct Step {
        const char* name;
        StoneLook look;
        ImU32 white;
        std::size_t uploads;  // after the step's frames
        bool lit;
    };

    const ImU32 other_white = IM_COL32(0xf4, 0xf4, 0xf4, 255);
    const Step steps[] = {
        {"worn: one texture for each colour", StoneLook::Worn, style.white_stone, 2, true},
        {"worn again: nothing new", StoneLook::Worn, style.white_stone, 2, true},
        {"glossy: two more", StoneLook::Glossy, style.white_stone, 4, true},
        {"another white: one more", StoneLook::Glossy, other_white, 5, true},
        {"back to worn: kept", StoneLook::Worn, style.white_stone, 5, true},
        {"flat: discs, no texture", StoneLook::Flat, style.white_stone, 5, false},
    };
    std::map<std::uintptr_t, int> seen;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        style.stone_look = step.look;
        style.white_stone = step.white;
        const game::BoardGeometry g = paint(style);
        EXPECT_EQ(textures.uploads(), step.uploads);
        EXPECT_EQ(counting_.pictures.size(), step.uploads);
        // Which texture each colour got: the same one every time it is asked for again.
        ImTextureID black = textures.texture(step.look, false, style.black_stone);
        ImTextureID white = textures.texture(step.look, true, style.white_stone);
        EXPECT_EQ(textures.uploads(), step.uploads);
        if (!step.lit) {
            EXPECT_TRUE(drawn_at(drawn(), point_center(g, {2, 2}), style.black_stone));
            EXPECT_TRUE(drawn_at(drawn(), point_center(g, {2, 6}), style.white_stone));
            for (std::uintptr_t n = 1; n <= step.uploads; ++n)
                EXPECT_TRUE(images_of(drawn(), texture_number(n)).empty()) << n;
            continue;
        }
        // One image per stone, over the stone's square; no flat disc under it.
        const auto black_images = images_of(drawn(), black);
        const auto white_images = images_of(drawn(), white);
        ASSERT_EQ(black_images.size(), 2u);
        ASSERT_EQ(white_images.size(), 1u);
        const std::vector<game::Point> black_points{{2, 2}, {6, 6}};
        for (std::size_t i = 0; i < 2; ++i) {
            const ImVec2 c = point_center(g, black_points[i]);
            EXPECT_NEAR(black_images[i].centre.x, c.x, 0.01F);
            EXPECT_NEAR(black_images[i].centre.y, c.y, 0.01F);
            EXPECT_NEAR(black_images[i].side, g.cell, 0.01F);
        }
        EXPECT_NEAR(white_images[0].centre.x, point_center(g, {2, 6}).x, 0.01F);
        EXPECT_FALSE(drawn_at(drawn(), point_center(g, {2, 2}), style.black_stone));
    }
    // The textures leave with the set that made them.
    EXPECT_TRUE(counting_.released.empty());
}

TEST_F(LitStones, SmallBoardsAndContextsWithoutTexturesPaintFlatStones) {
    const BoardStyle style;
    {
        // No textures in this context: flat stones, nothing asked for.
        const game::BoardGeometry g = paint(style);
        EXPECT_TRUE(drawn_at(drawn(), point_center(g, {6, 6}), style.black_stone));
    }
    app::stones::StoneTextures textures(counting_.source());
    {
        // A thumbnail: cells below 8 points have no shadows and plain discs.
        const game::BoardGeometry g = paint(style, 60.0F);
        ASSERT_LT(g.cell, 8.0F);
        EXPECT_EQ(textures.uploads(), 0u);
        EXPECT_TRUE(drawn_at(drawn(), point_center(g, {6, 6}), style.black_stone));
    }
    // A source that makes no texture is asked once per look and colour; the stones stay flat.
    app::stones::StoneTextures failing(app::stones::TextureSource{});
    const game::BoardGeometry g = paint(style);
    EXPECT_TRUE(drawn_at(drawn(), point_center(g, {6, 6}), style.black_stone));
    EXPECT_EQ(failing.texture(StoneLook::Worn, false, style.black_stone), nullptr);
}

TEST_F(LitStones, TheTexturesAreReleasedWithTheirSetAndTheContextForgetsThem) {
    {
        app::stones::StoneTextures textures(counting_.source());
        EXPECT_EQ(app::stones::current_textures(), &textures);
        paint(BoardStyle{});
        ASSERT_EQ(textures.uploads(), 2u);
    }
    EXPECT_EQ(app::stones::current_textures(), nullptr);
    ASSERT_EQ(counting_.released.size(), 2u);
    EXPECT_NE(counting_.released[0], counting_.released[1]);

    // The textures of a later set (another window's) are made afresh, of the same pictures,
    // and with a colour changed the picture is that colour's.
    const BoardStyle style;
    CountingSource later;
    app::stones::StoneTextures again(later.source());
    ASSERT_NE(again.texture(StoneLook::Worn, false, style.black_stone), nullptr);
    ASSERT_NE(again.texture(StoneLook::Worn, false, IM_COL32(200, 40, 40, 255)), nullptr);
    ASSERT_EQ(later.pictures.size(), 2u);
    EXPECT_EQ(later.pictures[0].rgba,
              app::stones::lit_stone_picture(StoneLook::Worn, false, style.black_stone).rgba);
    EXPECT_EQ(
        later.pictures[1].rgba,
        app::stones::lit_stone_picture(StoneLook::Worn, false, IM_COL32(200, 40, 40, 255)).rgba);
}

TEST_F(LitStones, ANumberedMoveIsAShadedStoneOfTheSameTexture) {
    app::stones::StoneTextures textures(counting_.source());
    const BoardStyle style;
    const auto g = fit_board(ImVec2(0, 0), ImVec2(600, 600), 9, 9, ViewOptions{});
    ASSERT_TRUE(g);
    for (int i = 0; i < 2; ++i) {
        ui_.frame([&]() {
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(600, 600));
            ImGui::Begin("board", nullptr, ImGuiWindowFlags_NoDecoration);
            ImDrawList& dl = *ImGui::GetWindowDrawList();
            paint_position(dl, *g, style, board_, std::nullopt);
            numbered_stone(dl, *g, style, game::Color::White, {4, 4}, 123);
            ImGui::End();
        });
    }
    EXPECT_EQ(textures.uploads(), 2u);
    const auto white =
        images_of(drawn(), textures.texture(style.stone_look, true, style.white_stone));
    ASSERT_EQ(white.size(), 2u);
    EXPECT_NEAR(white[1].centre.x, point_center(*g, {4, 4}).x, 0.01F);
    // The ring inside the edge is in the other stone's colour.
    const ImVec2 c = point_center(*g, {4, 4});
    const float w = std::max(0.09F * g->cell, 2.0F);
    EXPECT_TRUE(drawn_at(drawn(), ImVec2(c.x + 0.5F * g->cell - w / 2, c.y), style.black_stone));
}

// The texel of the picture at (row, column).
std::array<int, 4> texel(const app::stones::StonePicture& p, int row, int column) {
    const std::size_t i = (static_cast<std::size_t>(row) * app::stones::PICTURE_SIDE + column) * 4;
    return {p.rgba[i], p.rgba[i + 1], p.rgba[i + 2], p.rgba[i + 3]};
}

TEST(LitStonePicture, LitFromTheUpperLeftOpaqueInsideAndClearOutside) {
    struct Case {
        const char* name;
        StoneLook look;
        bool white;
        ImU32 colour;
        std::array<int, 3> centre;  // worked out by hand from the light and the finish
    };

    const Case cases[] = {
        {"worn black", StoneLook::Worn, false, IM_COL32(0x1e, 0x1e, 0x20, 255), {37, 37, 39}},
        {"worn white", StoneLook::Worn, true, IM_COL32(0xec, 0xea, 0xe4, 255), {222, 220, 215}},
        {"glossy black", StoneLook::Glossy, false, IM_COL32(0x14, 0x14, 0x17, 255), {36, 36, 39}},
        {"glossy white", StoneLook::Glossy, true, IM_COL32(0xed, 0xeb, 0xe2, 255), {214, 213, 205}},
    };
    constexpr int MID = app::stones::PICTURE_SIDE / 2;
    constexpr int LAST = app::stones::PICTURE_SIDE - 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const app::stones::StonePicture p =
            app::stones::lit_stone_picture(c.look, c.white, c.colour);
        ASSERT_EQ(p.rgba.size(), static_cast<std::size_t>(app::stones::PICTURE_SIDE) *
                                     app::stones::PICTURE_SIDE * 4);
        const auto centre = texel(p, MID, MID);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(centre[k], c.centre[k], 1) << "channel " << k;
        EXPECT_EQ(centre[3], 255);
        // Outside the disc: nothing at all, colour included.
        EXPECT_EQ(texel(p, 0, 0), (std::array<int, 4>{0, 0, 0, 0}));
        EXPECT_EQ(texel(p, LAST, LAST), (std::array<int, 4>{0, 0, 0, 0}));
        // The upper left faces the light, the lower right turns away from it.
        const auto lit = texel(p, MID / 2, MID / 2);
        const auto away = texel(p, MID + MID / 2, MID + MID / 2);
        EXPECT_GT(lit[0] + lit[1] + lit[2], away[0] + away[1] + away[2]);
        // The edge is soft: where it crosses a quarter's row, a texel is partly covered.
        bool partial = false;
        for (int j = 0; j < MID; ++j)
            partial = partial || (texel(p, MID / 2, j)[3] > 0 && texel(p, MID / 2, j)[3] < 255);
        EXPECT_TRUE(partial);
    }
}

// The stones as they were drawn before their discs were made copies of one shape: every
// circle tessellated where it stands.
void stones_in_place(ImDrawList& dl,
                     const game::BoardGeometry& g,
                     const BoardStyle& style,
                     const game::Board& b,
                     bool drop_shadows) {
    const float r =
        !drop_shadows || style.stone_look == StoneLook::Flat ? 0.48F * g.cell : 0.5F * g.cell;
    const float rim = std::max(0.03F * g.cell, 0.75F);
    const auto each = [&](const std::function<void(game::Point, int)>& f) {
        for (std::uint8_t y = 0; y < g.rows; ++y) {
            for (std::uint8_t x = 0; x < g.columns; ++x) {
                if (b.at({x, y}) != 0)
                    f({x, y}, b.at({x, y}));
            }
        }
    };
    if (drop_shadows) {
        const game::StoneShadow shadow = game::geometry::stone_shadow(g);
        const float d = shadow.offset;
        const float halo = r + std::min(0.08F * r, shadow.blur);
        each([&](game::Point p, int) {
            const ImVec2 c = point_center(g, p);
            dl.AddCircleFilled(ImVec2(c.x + d, c.y + d), halo, IM_COL32(0, 0, 0, 20));
            dl.AddCircleFilled(ImVec2(c.x + d, c.y + d), r, IM_COL32(0, 0, 0, 60));
        });
    }
    std::array<ImTextureID, 2> lit{nullptr, nullptr};
    if (app::stones::StoneTextures* textures = app::stones::current_textures();
        textures != nullptr && drop_shadows && style.stone_look != StoneLook::Flat) {
        lit[0] = textures->texture(style.stone_look, false, style.black_stone);
        lit[1] = textures->texture(style.stone_look, true, style.white_stone);
    }
    for (const int side : {1, 2}) {
        if (lit[side - 1] == nullptr)
            continue;
        each([&](game::Point p, int v) {
            const ImVec2 at = point_center(g, p);
            if (v == side)
                dl.AddImage(lit[side - 1], ImVec2(at.x - r, at.y - r), ImVec2(at.x + r, at.y + r));
        });
    }
    each([&](game::Point p, int v) {
        const ImVec2 at = point_center(g, p);
        if (lit[v - 1] != nullptr) {
            dl.AddCircle(at, r - rim / 2.0F, colour::at_opacity(style.rim, 0.4F), 0, rim);
            return;
        }
        dl.AddCircleFilled(at, r, v == 1 ? style.black_stone : style.white_stone);
        dl.AddCircle(at, r, style.rim, 0, rim);
    });
}

TEST_F(LitStones, CopiedStoneShapesStandWhereStonesTessellatedInPlaceStand) {
    // A full 19 by 19 board at fractional places, and a 9 by 9 one; flat and lit stones, with
    // and without shadows, on a window without textures too.
    game::Board full(19, 19);
    for (std::uint8_t y = 0; y < 19; ++y) {
        for (std::uint8_t x = 0; x < 19; ++x) {
            if ((x * 7 + y * 3) % 5 != 0)
                full.put({x, y}, static_cast<std::uint8_t>((x + y) % 2 + 1));
        }
    }

    struct Case {
        const char* name;
        const game::Board* board;
        ImVec2 min;
        ImVec2 max;
        StoneLook look;
        bool shadows;
        bool textures;
    };

    const Case cases[] = {
        {"full, worn, lit", &full, ImVec2(13.37F, 7.1F), ImVec2(1210.9F, 1199.3F), StoneLook::Worn,
         true, true},
        {"full, glossy, no textures", &full, ImVec2(0.5F, 0.25F), ImVec2(731.3F, 740.0F),
         StoneLook::Glossy, true, false},
        {"full, flat", &full, ImVec2(3.3F, 2.2F), ImVec2(503.7F, 499.9F), StoneLook::Flat, true,
         true},
        {"full, no shadows", &full, ImVec2(1.0F, 1.0F), ImVec2(333.3F, 333.3F), StoneLook::Worn,
         false, true},
        {"nine, worn", &board_, ImVec2(0, 0), ImVec2(600, 600), StoneLook::Worn, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<app::stones::StoneTextures> textures;
        if (c.textures)
            textures.emplace(counting_.source());
        BoardStyle style;
        style.stone_look = c.look;
        const game::BoardGeometry g =
            *fit_board(c.min, c.max, c.board->width(), c.board->height(), ViewOptions{});
        ui_.frame([&]() {
            const ImDrawList& window = *ImGui::GetForegroundDrawList();
            const auto want = app::testing::list_like(window);
            stones_in_place(*want, g, style, *c.board, c.shadows);
            const auto got = app::testing::list_like(window);
            stones(*got, g, style, *c.board, c.shadows);
            EXPECT_GT(want->IdxBuffer.Size, 0);
            EXPECT_EQ(app::testing::triangles_differ(*got, *want, 1e-3F), std::nullopt);
        });
    }
}

TEST(ShapePicture, TheShadowsTwoDiscsComposedAndTheRimsRingInWhite) {
    struct Case {
        const char* name;
        app::stones::ShapeKind kind;
        int inner_steps;
        int centre_alpha;  // inside the inner radius
        int band_alpha;    // between the inner radius and the edge
    };

    // The shadow's middle: 20 and then 60 of 255 composed, 255 * (1 - (235 / 255) * (195 / 255)).
    const Case cases[] = {
        {"shadow", app::stones::ShapeKind::Shadow, 112, 75, 20},
        {"rim", app::stones::ShapeKind::Rim, 112, 0, 255},
        {"thin rim", app::stones::ShapeKind::Rim, 124, 0, 255},
    };
    constexpr int MID = app::stones::PICTURE_SIDE / 2;
    constexpr int LAST = app::stones::PICTURE_SIDE - 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const app::stones::StonePicture p = app::stones::shape_picture(c.kind, c.inner_steps);
        ASSERT_EQ(p.rgba.size(), static_cast<std::size_t>(app::stones::PICTURE_SIDE) *
                                     app::stones::PICTURE_SIDE * 4);
        // Along the middle row from the centre outwards: the centre's alpha up to the inner
        // radius, the band's from there to the edge, a texel or two of soft edge between.
        const int inner = MID * c.inner_steps / app::stones::SHAPE_STEPS;
        EXPECT_NEAR(texel(p, MID, MID)[3], c.centre_alpha, 1);
        EXPECT_NEAR(texel(p, MID, MID + inner - 2)[3], c.centre_alpha, 1);
        EXPECT_NEAR(texel(p, MID, MID + inner + 1)[3], c.band_alpha, 1);
        EXPECT_NEAR(texel(p, MID, LAST - 1)[3], c.band_alpha, 1);
        EXPECT_EQ(texel(p, 0, 0)[3], 0);
        EXPECT_EQ(texel(p, LAST, LAST)[3], 0);
        // White everywhere: the tint gives the colour, and filtering never darkens it.
        for (int i = 0; i < app::stones::PICTURE_SIDE; i += 37) {
            for (int j = 0; j < app::stones::PICTURE_SIDE; j += 41) {
                const auto t = texel(p, i, j);
                EXPECT_EQ((std::array<int, 3>{t[0], t[1], t[2]}),
                          (std::array<int, 3>{255, 255, 255}));
            }
        }
    }
}

TEST_F(LitStones, AWindowThatMakesShapesDrawsEachShadowAndRimAsOnePicture) {
    // A source that makes shapes: each stone is three quads (its shadow, its image, its rim),
    // the shadow at the stone's shadow offset over the halo's square in black, the rim over the
    // stone's square in the rim's colour, each half a pixel inside, where the toolkit's circles
    // have their edge; the two shape textures are made once across frames
    // and sizes that round to the same steps; flat stones keep their drawn discs.
    CountingSource shapes_source;
    app::stones::TextureSource source = shapes_source.source();
    source.shapes = true;
    app::stones::StoneTextures textures(source);
    BoardStyle style;
    const game::BoardGeometry g = paint(style);
    ASSERT_EQ(textures.uploads(), 2u);
    ASSERT_EQ(textures.shape_uploads(), 2u);
    ASSERT_EQ(shapes_source.pictures.size(), 4u);

    const float r = 0.5F * g.cell;
    const float rim = std::max(0.03F * g.cell, 0.75F);
    const game::StoneShadow shadow = game::geometry::stone_shadow(g);
    const float halo = r + std::min(0.08F * r, shadow.blur);
    const float shadow_side = halo - 0.5F;
    const float rim_side = r - 0.5F;
    const float shadow_inner = (r - 0.5F) / shadow_side;
    const float rim_inner = (rim_side - rim) / rim_side;
    ImTextureID shadow_id = textures.shape_texture(app::stones::ShapeKind::Shadow, shadow_inner);
    ImTextureID rim_id = textures.shape_texture(app::stones::ShapeKind::Rim, rim_inner);
    ASSERT_NE(shadow_id, nullptr);
    ASSERT_NE(rim_id, nullptr);
    ASSERT_NE(shadow_id, rim_id);
    EXPECT_EQ(textures.shape_uploads(), 2u);
    // The pictures uploaded are the shapes' own at the rounded steps.
    const auto steps = [](float f) {
        return static_cast<int>(std::lround(f * app::stones::SHAPE_STEPS));
    };
    const auto number = [](ImTextureID id) {
        return reinterpret_cast<std::uintptr_t>(id);
    };
    EXPECT_EQ(shapes_source.pictures[number(shadow_id) - 1].rgba,
              app::stones::shape_picture(app::stones::ShapeKind::Shadow, steps(shadow_inner)).rgba);
    EXPECT_EQ(shapes_source.pictures[number(rim_id) - 1].rgba,
              app::stones::shape_picture(app::stones::ShapeKind::Rim, steps(rim_inner)).rgba);

    const auto shadows = images_of(drawn(), shadow_id);
    const auto rims = images_of(drawn(), rim_id);
    const std::vector<game::Point> points{{2, 2}, {2, 6}, {6, 6}};  // row by row
    ASSERT_EQ(shadows.size(), points.size());
    ASSERT_EQ(rims.size(), points.size());
    const ImU32 rim_colour = colour::at_opacity(style.rim, 0.4F);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const ImVec2 c = point_center(g, points[i]);
        EXPECT_NEAR(shadows[i].centre.x, c.x + shadow.offset, 0.01F);
        EXPECT_NEAR(shadows[i].centre.y, c.y + shadow.offset, 0.01F);
        EXPECT_NEAR(shadows[i].side, 2 * shadow_side, 0.01F);
        EXPECT_NEAR(rims[i].centre.x, c.x, 0.01F);
        EXPECT_NEAR(rims[i].centre.y, c.y, 0.01F);
        EXPECT_NEAR(rims[i].side, 2 * rim_side, 0.01F);
    }
    // The tints: black for the shadows, the rim's colour at 0.4 for the rims.
    for (int l = 0; l < drawn().CmdListsCount; ++l) {
        const ImDrawList& list = *drawn().CmdLists[l];
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            if (cmd.TextureId != shadow_id && cmd.TextureId != rim_id)
                continue;
            for (unsigned k = 0; k < cmd.ElemCount; ++k) {
                const ImDrawVert& v = list.VtxBuffer[static_cast<int>(
                    cmd.VtxOffset + list.IdxBuffer[static_cast<int>(cmd.IdxOffset + k)])];
                EXPECT_EQ(v.col, cmd.TextureId == shadow_id ? IM_COL32(0, 0, 0, 255) : rim_colour);
            }
        }
    }
    // A slightly larger board rounds to the same steps: nothing new is made.
    paint(style, 604.0F);
    EXPECT_EQ(textures.shape_uploads(), 2u);
    // Flat stones: their discs and rims drawn as before, under a shadow picture still.
    style.stone_look = StoneLook::Flat;
    const game::BoardGeometry flat = paint(style);
    EXPECT_TRUE(drawn_at(drawn(), point_center(flat, {6, 6}), style.black_stone));
    EXPECT_EQ(images_of(drawn(), rim_id).size(), 0u);
}

TEST_F(LitStones, EachHaloIsOnePictureOfItsRingInItsColourWhereTheWindowMakesShapes) {
    // The candidates' halos, redrawn every frame while they move: where the window makes
    // shapes, each is a quad of one ring picture (made once for both) over the ring's square,
    // half a pixel inside the stroke's outer edge, tinted the halo's colour; elsewhere each
    // is the toolkit's stroked circle, and no picture is asked for.
    struct Case {
        const char* name;
        bool shapes;
    };

    const Case cases[] = {{"a window that makes shapes", true}, {"one that makes none", false}};
    const ImU32 green = IM_COL32(60, 200, 90, 180);
    const ImU32 blue = IM_COL32(40, 90, 230, 255);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountingSource counting;
        app::stones::TextureSource source = counting.source();
        source.shapes = c.shapes;
        app::stones::StoneTextures textures(source);
        const auto g = fit_board(ImVec2(0, 0), ImVec2(600, 600), 9, 9, ViewOptions{});
        ASSERT_TRUE(g);
        BoardPaint req;
        req.geometry = *g;
        req.board = &board_;
        CandidateOverlay ov;
        ov.rings = {{{4, 4}, green}, {{7, 2}, blue}};
        for (int i = 0; i < 2; ++i) {
            ui_.frame([&]() {
                ImGui::SetNextWindowPos(ImVec2(0, 0));
                ImGui::SetNextWindowSize(ImVec2(600, 600));
                ImGui::Begin("board", nullptr, ImGuiWindowFlags_NoDecoration);
                loss_markers(*ImGui::GetWindowDrawList(), req, ov);
                ImGui::End();
            });
        }
        const float width = 0.06F * g->cell;
        const float side = 0.55F * g->cell + width / 2.0F - 0.5F;
        if (!c.shapes) {
            EXPECT_EQ(textures.shape_uploads(), 0u);
            for (const Ring& r : ov.rings) {
                const ImVec2 at = point_center(*g, r.point);
                EXPECT_TRUE(
                    drawn_at(drawn(), ImVec2(at.x + 0.55F * g->cell - 0.5F, at.y), r.colour));
                EXPECT_FALSE(drawn_at(drawn(), at, r.colour));
            }
            continue;
        }
        ASSERT_EQ(textures.shape_uploads(), 1u);
        ImTextureID ring =
            textures.shape_texture(app::stones::ShapeKind::Rim, (side - width) / side);
        EXPECT_EQ(textures.shape_uploads(), 1u);
        const auto images = images_of(drawn(), ring);
        ASSERT_EQ(images.size(), ov.rings.size());
        for (std::size_t i = 0; i < images.size(); ++i) {
            const ImVec2 at = point_center(*g, ov.rings[i].point);
            EXPECT_NEAR(images[i].centre.x, at.x, 0.01F);
            EXPECT_NEAR(images[i].centre.y, at.y, 0.01F);
            EXPECT_NEAR(images[i].side, 2 * side, 0.01F);
        }
        // Each quad in its own halo's colour, and no stroke of either colour beside them.
        std::map<ImU32, int> in_picture;
        std::map<ImU32, int> elsewhere;
        ui::for_each_part(drawn(), [&](const ui::DrawnPart& part) {
            for (unsigned k = 0; k < part.count; ++k) {
                const ImU32 col = part.corner(k).col;
                if (col == green || col == blue)
                    ++(part.texture == ring ? in_picture : elsewhere)[col];
            }
        });
        EXPECT_EQ(in_picture, (std::map<ImU32, int>{{green, 6}, {blue, 6}}));
        EXPECT_TRUE(elsewhere.empty());
    }
}

// The toolkit's allocations while `draw` runs, passed on to its own allocator.
int toolkit_allocations(const std::function<void()>& draw) {
    struct Allocator {
        ImGuiMemAllocFunc alloc = nullptr;
        ImGuiMemFreeFunc free = nullptr;
        void* data = nullptr;
        int count = 0;
    };

    static Allocator before;
    ImGui::GetAllocatorFunctions(&before.alloc, &before.free, &before.data);
    before.count = 0;
    ImGui::SetAllocatorFunctions(
        [](std::size_t size, void*) {
            ++before.count;
            return before.alloc(size, before.data);
        },
        [](void* at, void*) { before.free(at, before.data); });
    draw();
    ImGui::SetAllocatorFunctions(before.alloc, before.free, before.data);
    return before.count;
}

TEST_F(LitStones, AFullBoardsStonesGrowAFreshListOnce) {
    // A full board's stones drawn into a fresh list, as on the first frame after an empty
    // board, and into a list with room to spare: the fresh list's two buffers each grow once
    // more, not step by step (each step a copy of all they hold), for lit and flat stones.
    game::Board full(19, 19);
    for (std::uint8_t y = 0; y < 19; ++y) {
        for (std::uint8_t x = 0; x < 19; ++x)
            full.put({x, y}, static_cast<std::uint8_t>((x + y) % 2 + 1));
    }
    app::stones::StoneTextures textures(counting_.source());
    for (const StoneLook look : {StoneLook::Worn, StoneLook::Flat}) {
        SCOPED_TRACE(look == StoneLook::Worn ? "lit" : "flat");
        BoardStyle style;
        style.stone_look = look;
        const game::BoardGeometry g =
            *fit_board(ImVec2(0, 0), ImVec2(900, 900), 19, 19, ViewOptions{});
        ui_.frame([&]() {
            const ImDrawList& window = *ImGui::GetForegroundDrawList();
            const auto fresh = app::testing::list_like(window);
            const auto roomy = app::testing::list_like(window);
            roomy->VtxBuffer.reserve(1 << 20);
            roomy->IdxBuffer.reserve(1 << 22);
            const int grown = toolkit_allocations([&]() { stones(*fresh, g, style, full, true); });
            const int kept = toolkit_allocations([&]() { stones(*roomy, g, style, full, true); });
            EXPECT_LE(grown - kept, 2);
            EXPECT_EQ(app::testing::triangles_differ(*fresh, *roomy, 0.0F), std::nullopt);
        });
    }
}

}  // namespace
}  // namespace moriv::app::board
