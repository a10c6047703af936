// Backgrounds with pictures, as a whole frame draws them: the window's picture behind the
// areas and in their rounded corners, an area's tiled picture in its panel, the board's picture
// in place of its wood, the fading by opacity, and a picture that cannot be read.
#include "ui/area_draw.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <imgui.h>
#include <stb/stb_image_write.h>
#include <unistd.h>

#include "moriv/base/log.h"
#include "moriv/docking/ops.h"
#include "moriv/docking/tree.h"

#include "app/app.h"
#include "app/frame.h"
#include "areas.h"
#include "board/paint.h"
#include "support/headless_imgui.h"
#include "ui/backgrounds.h"

namespace moriv::app {
namespace {

namespace dk = moriv::docking;
namespace fs = std::filesystem;

TEST(AreaDraw, APictureCoversItsPlaceCentredOrRepeatsAtItsOwnSize) {
    struct Case {
        const char* name;
        ImVec2 place;
        int width;
        int height;
        bool tile;
        ImVec2 min;
        ImVec2 max;
    };

    const float third = 1.0F / 3.0F;
    const Case cases[] = {
        {"tiled: three across, two down", {300, 100}, 100, 50, true, {0, 0}, {3, 2}},
        {"a wider place crops top and bottom",
         {300, 100},
         100,
         50,
         false,
         {0, 0.5F - third},
         {1, 0.5F + third}},
        {"a taller place crops the sides",
         {100, 300},
         100,
         50,
         false,
         {0.5F - 1.0F / 12, 0},
         {0.5F + 1.0F / 12, 1}},
        {"the same shape takes the whole picture", {200, 100}, 100, 50, false, {0, 0}, {1, 1}},
        {"a picture of no size counts as one pixel", {30, 20}, 0, 0, true, {0, 0}, {30, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto range = area_draw::picture_range(c.place, c.width, c.height, c.tile);
        EXPECT_NEAR(range.min.x, c.min.x, 1e-5);
        EXPECT_NEAR(range.min.y, c.min.y, 1e-5);
        EXPECT_NEAR(range.max.x, c.max.x, 1e-5);
        EXPECT_NEAR(range.max.y, c.max.y, 1e-5);
    }
}

// One vertex of a textured draw command as the renderer gets it.
struct Textured {
    ImVec2 pos;
    ImVec2 uv;
    ImU32 col;
};

// Every vertex drawn with the texture in the frame's draw data.
std::vector<Textured> drawn_with(std::uintptr_t texture) {
    std::vector<Textured> out;
    const ImDrawData* data = ImGui::GetDrawData();
    for (int i = 0; i < data->CmdListsCount; ++i) {
        const ImDrawList& list = *data->CmdLists[i];
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            if (cmd.UserCallback != nullptr ||
                cmd.TextureId != reinterpret_cast<ImTextureID>(texture))
                continue;
            for (unsigned k = 0; k < cmd.ElemCount; ++k) {
                const ImDrawVert& v = list.VtxBuffer[static_cast<int>(
                    cmd.VtxOffset + list.IdxBuffer[static_cast<int>(cmd.IdxOffset + k)])];
                out.push_back({v.pos, v.uv, v.col});
            }
        }
    }
    return out;
}

bool colour_drawn(ImU32 colour) {
    const ImDrawData* data = ImGui::GetDrawData();
    for (int i = 0; i < data->CmdListsCount; ++i) {
        for (const ImDrawVert& v : data->CmdLists[i]->VtxBuffer) {
            if (v.col == colour)
                return true;
        }
    }
    return false;
}

// A rounded picture's soft edge reaches half a pixel past its rectangle.
constexpr float EDGE = 0.51F;

struct Bounds {
    ImVec2 min{1e9F, 1e9F};
    ImVec2 max{-1e9F, -1e9F};
};

Bounds bounds_of(const std::vector<Textured>& vertices) {
    Bounds b;
    for (const Textured& v : vertices) {
        b.min = ImVec2(std::min(b.min.x, v.pos.x), std::min(b.min.y, v.pos.y));
        b.max = ImVec2(std::max(b.max.x, v.pos.x), std::max(b.max.y, v.pos.y));
    }
    return b;
}

// A whole App in a headless frame whose pictures are read at once and "uploaded" as the
// texture numbers 1, 2, … in the order they are first asked for.
struct PictureFrames : ::testing::Test {
    testing::HeadlessImgui ui;
    App app;
    fs::path dir;
    // The tile flag of each texture made, in the order they were made.
    std::vector<bool> uploaded;
    std::vector<std::string> warnings;
    moriv::log::Sink old_sink;

    PictureFrames() {
        dir = fs::temp_directory_path() /
              ("moriv-area-draw-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        background::TextureHost host;
        host.max_side = 4096;
        host.run_blocking = [](std::function<void()> job) {
            job();
        };
        host.upload = [this](const background::Picture& p,
                             bool tile) -> std::optional<background::Texture> {
            uploaded.push_back(tile);
            return background::Texture{uploaded.size(), p.width, p.height};
        };
        app.pictures = std::make_unique<background::TextureCache>(std::move(host));
        old_sink = moriv::log::set_sink([this](const moriv::log::Record& r) {
            if (r.level == moriv::log::Level::Warn && r.target == "moriv_app::background")
                warnings.emplace_back(r.message);
        });
    }

    ~PictureFrames() override {
        moriv::log::set_sink(old_sink);
        fs::remove_all(dir);
    }

    fs::path picture(const char* name, int w, int h) {
        const fs::path p = dir / name;
        std::vector<unsigned char> rgba(static_cast<std::size_t>(w * h * 4), 200);
        EXPECT_NE(stbi_write_png(p.c_str(), w, h, 4, rgba.data(), w * 4), 0);
        return p;
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            FrameIo io;
            ui.frame([&]() { frame::update(app, io); });
        }
    }

    const dk::AreaRects& rects() {
        const dk::AreaRects* r = dk::ops::last_layout(app.docking.ui.area_rects, std::nullopt);
        EXPECT_NE(r, nullptr);
        return *r;
    }
};

TEST_F(PictureFrames, TheWindowsPictureCoversItAndRunsOnUnbrokenThroughEveryAreasCorners) {
    settings::DisplaySection& display = app.shell.settings.display;
    display.window_background = {"#204060", settings::ImageSource{picture("w.png", 100, 50)}, false,
                                 0.5F};
    // Two areas side by side, so that corners stand well inside the window.
    ASSERT_TRUE(dk::tree::insert_beside(app.docking.layout, app.docking.layout.root,
                                        areas::make_area(areas::Editor::Blank),
                                        dk::Orientation::Vertical, 0.4F, true));
    frames(2);
    ASSERT_EQ(rects().layout.leaves.size(), 2U);
    ASSERT_EQ(uploaded.size(), 1U) << "one texture, made once, for every place it shows";
    const std::vector<Textured> window = drawn_with(1);
    ASSERT_FALSE(window.empty());
    const dk::Rect& behind = rects().dock_rect;
    const auto range =
        area_draw::picture_range(ImVec2(behind.width(), behind.height()), 100, 50, false);
    // Wherever the picture is drawn (behind the areas and in their corners) a point shows the
    // part of the picture that lies at that point of the window.
    int in_corners = 0;
    for (const Textured& v : window) {
        const float u =
            range.min.x + (v.pos.x - behind.min_x) / behind.width() * (range.max.x - range.min.x);
        const float w =
            range.min.y + (v.pos.y - behind.min_y) / behind.height() * (range.max.y - range.min.y);
        EXPECT_NEAR(v.uv.x, u, 1e-4);
        EXPECT_NEAR(v.uv.y, w, 1e-4);
        // Faded to half: white at alpha 128 in the renderer's straight-alpha form.
        EXPECT_EQ(v.col, IM_COL32(255, 255, 255, 128));
        for (const dk::LeafRect& leaf : rects().layout.leaves) {
            const dk::Rect& r = leaf.rect;
            if (v.pos.x > r.min_x + 0.01F && v.pos.x < r.max_x - 0.01F &&
                v.pos.y > r.min_y + 0.01F && v.pos.y < r.max_y - 0.01F)
                ++in_corners;
        }
    }
    EXPECT_GT(in_corners, 0) << "the corner pieces are drawn with the window's picture";
    // Behind the areas it covers the whole window: the picture's vertices reach its edges.
    const Bounds b = bounds_of(window);
    EXPECT_NEAR(b.min.x, behind.min_x, 0.01);
    EXPECT_NEAR(b.max.y, behind.max_y, 0.01);
    // The colour stays under the picture.
    EXPECT_TRUE(colour_drawn(IM_COL32(0x20, 0x40, 0x60, 128)));
}

TEST_F(PictureFrames, AnAreasTiledPictureFillsItsPanelAndTheBoardsPictureTakesThePlaceOfTheWood) {
    settings::DisplaySection& display = app.shell.settings.display;
    const fs::path tile = picture("t.png", 40, 20);
    dk::Area* board_area = app.docking.layout.area(app.docking.layout.root);
    ASSERT_NE(board_area, nullptr);
    board_area->as<areas::Area>()->background =
        settings::Background{std::nullopt, settings::ImageSource{tile}, true, 1.0F};
    display.board_background = {std::nullopt, settings::ImageSource{picture("b.png", 64, 64)},
                                false, 0.75F};
    frames(3);
    ASSERT_EQ(uploaded.size(), 2U);
    // The panel's picture (asked for first: panels are painted before their bodies) repeats
    // at its own size over the whole area.
    ASSERT_EQ(rects().layout.leaves.size(), 1U);
    const dk::Rect area_rect = rects().layout.leaves.front().rect;
    EXPECT_TRUE(uploaded[0]) << "a tiled picture is made a repeating texture";
    const std::vector<Textured> panel = drawn_with(1);
    ASSERT_FALSE(panel.empty());
    const Bounds pb = bounds_of(panel);
    EXPECT_NEAR(pb.min.x, area_rect.min_x, EDGE);
    EXPECT_NEAR(pb.min.y, area_rect.min_y, EDGE);
    EXPECT_NEAR(pb.max.x, area_rect.max_x, EDGE);
    EXPECT_NEAR(pb.max.y, area_rect.max_y, EDGE);
    float widest_u = 0;
    for (const Textured& v : panel)
        widest_u = std::max(widest_u, v.uv.x);
    EXPECT_NEAR(widest_u, area_rect.width() / 40.0F, 1e-3);
    // The board's picture lies over the board's rectangle, stretched, at its opacity; the wood
    // is not painted.
    ASSERT_TRUE(app.active_board.geometry);
    const game::BoardGeometry& g = *app.active_board.geometry;
    const std::vector<Textured> wood = drawn_with(2);
    ASSERT_FALSE(wood.empty());
    const Bounds wb = bounds_of(wood);
    EXPECT_NEAR(wb.min.x, g.rect.min_x, EDGE);
    EXPECT_NEAR(wb.min.y, g.rect.min_y, EDGE);
    EXPECT_NEAR(wb.max.x, g.rect.max_x, EDGE);
    EXPECT_NEAR(wb.max.y, g.rect.max_y, EDGE);
    EXPECT_EQ(wood.front().col, IM_COL32(255, 255, 255, 191));
    EXPECT_FALSE(colour_drawn(app.sync.board_style.board));
    // Without a picture the wood is painted at the board background's opacity.
    display.board_background.image.reset();
    frames(2);
    EXPECT_TRUE(drawn_with(2).empty());
    EXPECT_TRUE(colour_drawn(board::colour::at_opacity(app.sync.board_style.board, 0.75F)));
}

TEST_F(PictureFrames, APictureThatCannotBeReadLeavesTheColourAndIsReportedOnce) {
    settings::DisplaySection& display = app.shell.settings.display;
    display.window_background = {"#336699", settings::ImageSource{dir / "missing.png"}, false,
                                 1.0F};
    display.panel_background = {"#996633", settings::ImageSource{dir / "missing.png"}, false, 1.0F};
    frames(4);
    EXPECT_TRUE(uploaded.empty());
    EXPECT_TRUE(colour_drawn(IM_COL32(0x33, 0x66, 0x99, 255)));
    EXPECT_TRUE(colour_drawn(IM_COL32(0x99, 0x66, 0x33, 255)));
    ASSERT_EQ(warnings.size(), 1U) << "one warning for the file, however often it is asked for";
    EXPECT_NE(warnings.front().find("missing.png"), std::string::npos);
}

}  // namespace
}  // namespace moriv::app
