// The command icons: every code painted into a small square keeps inside it, codes without
// a drawing add nothing, mirrored pairs are exact mirrors, and the open File and Edit menus
// paint each command's icon in its row's slot.
#include <cmath>
#include <filesystem>
#include <numbers>

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include "app/frame.h"
#include "app/startup.h"
#include "input/actions.h"
#include "panels/menu_bar/rows.h"
#include "support/draw_probe.h"
#include "support/fresh_app.h"
#include "support/headless_imgui.h"
#include "ui/access.h"
#include "ui/icon_points.h"
#include "ui/icons.h"

namespace moriv::app::ui {
namespace {

constexpr Rgba INK{40, 160, 220, 255};

template <typename Check>
void paint_one(Icon icon, ImVec2 min, ImVec2 max, Check check) {
    testing::HeadlessImgui ui(ImVec2(400, 400));
    ui.frame([] {});
    ui.frame([&] { paint(*ImGui::GetBackgroundDrawList(), min, max, icon, INK); });
    check(*ImGui::GetDrawData());
}

// The arc runs from straight below its centre round the side to straight above it, and k = −1
// gives its mirror about the origin's vertical; the cog's teeth sit at their four radii.
TEST(CommandIcons, ArcAndCogPoints) {
    const ImVec2 o{100, 50};
    const std::vector<ImVec2> arc = icons::arc_points(o, 20, 1, 0, 12);
    ASSERT_EQ(arc.size(), 13u);
    EXPECT_NEAR(arc.front().x, 104, 1e-4);
    EXPECT_NEAR(arc.front().y, 64, 1e-4);
    EXPECT_NEAR(arc[6].x, 115, 1e-4);
    EXPECT_NEAR(arc[6].y, 53, 1e-4);
    EXPECT_NEAR(arc.back().x, 104, 1e-4);
    EXPECT_NEAR(arc.back().y, 42, 1e-4);
    const std::vector<ImVec2> mirrored = icons::arc_points(o, 20, -1, 0, 12);
    for (std::size_t i = 0; i < arc.size(); ++i) {
        EXPECT_FLOAT_EQ(mirrored[i].x - o.x, o.x - arc[i].x);
        EXPECT_FLOAT_EQ(mirrored[i].y, arc[i].y);
    }
    EXPECT_EQ(icons::arc_points(o, 20, 1, 3, 4).size(), 2u);
    EXPECT_TRUE(icons::arc_points(o, 20, 1, 5, 4).empty());

    const float step = std::numbers::pi_v<float> / 4;
    const std::vector<ImVec2> cog = icons::cog_points(o, 10, step, 0, 8);
    ASSERT_EQ(cog.size(), 32u);
    const float radii[] = {6.2F, 9.0F, 9.0F, 6.2F};
    for (std::size_t i = 0; i < cog.size(); ++i)
        EXPECT_NEAR(std::hypot(cog[i].x - o.x, cog[i].y - o.y), radii[i % 4], 1e-4);
    // Tooth 2 points straight down: its outer points lie either side of the vertical.
    const std::vector<ImVec2> tooth = icons::cog_points(o, 10, step, 2, 3);
    ASSERT_EQ(tooth.size(), 4u);
    EXPECT_NEAR(tooth[1].x - o.x, -(tooth[2].x - o.x), 1e-4);
    EXPECT_GT(tooth[1].y, o.y + 8.5F);
}

TEST(CommandIcons, EveryCodeStaysInItsRectangleAndTheCodesWithoutADrawingAddNothing) {
    // Half the widest stroke (2 points), and the toolkit's half-point fringe beyond it.
    constexpr float SLACK = 1.0F + 0.5F;
    const ImVec2 min{100, 100};
    const ImVec2 max{132, 132};
    for (int code = 0; code < 256; ++code) {
        SCOPED_TRACE(code);
        const bool none = code == 13 || code >= 136;
        const bool command = code >= 67 && code <= 119;
        paint_one(static_cast<Icon>(code), min, max, [&](const ImDrawData& d) {
            if (none) {
                EXPECT_EQ(d.TotalVtxCount, 0);
            }
            if (command) {
                EXPECT_GT(d.TotalVtxCount, 0);
            }
            for (int l = 0; l < d.CmdListsCount; ++l) {
                for (const ImDrawVert& v : d.CmdLists[l]->VtxBuffer) {
                    EXPECT_GE(v.pos.x, min.x - SLACK);
                    EXPECT_LE(v.pos.x, max.x + SLACK);
                    EXPECT_GE(v.pos.y, min.y - SLACK);
                    EXPECT_LE(v.pos.y, max.y + SLACK);
                }
            }
        });
    }
}

// Whatever the one covers, the other covers at the point mirrored about the centre's
// vertical (or horizontal) axis.
TEST(CommandIcons, MirroredPairsMatchExactly) {
    struct Pair {
        Icon a;
        Icon b;
        bool vertical;  // mirrored top to bottom
    };

    const Pair pairs[] = {
        {Icon::Undo, Icon::Redo, false},
        {Icon::AddLeftColumn, Icon::AddRightColumn, false},
        {Icon::AddTopRow, Icon::AddBottomRow, true},
        {Icon::TreeUp, Icon::TreeDown, true},
        {Icon::SearchNext, Icon::SearchNext, false},  // control: not symmetric
    };
    const ImU32 ink = to_draw(INK);
    for (const Pair& p : pairs) {
        SCOPED_TRACE(static_cast<int>(p.a));
        std::vector<bool> a;
        std::vector<bool> b;
        const auto sample = [&](std::vector<bool>& out, bool mirrored) {
            return [&out, mirrored, ink, vertical = p.vertical](const ImDrawData& d) {
                for (float y = 100.75F; y < 164; y += 1.5F) {
                    for (float x = 100.75F; x < 164; x += 1.5F) {
                        const ImVec2 at = !mirrored  ? ImVec2(x, y)
                                          : vertical ? ImVec2(x, 264 - y)
                                                     : ImVec2(264 - x, y);
                        out.push_back(testing::drawn_at(d, at, ink));
                    }
                }
            };
        };
        paint_one(p.a, {100, 100}, {164, 164}, sample(a, false));
        paint_one(p.b, {100, 100}, {164, 164}, sample(b, true));
        if (p.a == p.b) {
            EXPECT_NE(a, b);
        } else {
            EXPECT_EQ(a, b);
        }
        EXPECT_NE(std::count(a.begin(), a.end(), true), 0);
    }
}

TEST(CommandIcons, PassKeepsTwoPointDashesAtSixteenPoints) {
    paint_one(Icon::Pass, {100, 100}, {132, 132}, [](const ImDrawData& d) {
        // 32 segments of 0.72·16·2π/32 ≈ 2.26 points, drawn as dashes of 2 and gaps of 2:
        // about 72 / 4 = 18 dashes, each one line or two where a dash turns a corner.
        const int lines = d.TotalVtxCount / 4;
        EXPECT_GE(lines, 18);
        EXPECT_LE(lines, 40);
    });
}

namespace fs = std::filesystem;
using input::actions::Action;

class MenuIcons : public ::testing::Test {
protected:
    void SetUp() override {
        access::set_listening(true);
        dir_ = fs::temp_directory_path() / "moriv-menu-icons";
        fs::remove_all(dir_);
        app_ = testing::fresh_app(dir_);
        ASSERT_TRUE(app_);
        frame();
    }

    void TearDown() override {
        app_.reset();
        access::set_listening(false);
        fs::remove_all(dir_);
    }

    void frame(std::vector<KeyPress> presses = {}) {
        FrameIo io;
        io.key_presses = std::move(presses);
        ui_.frame([&]() { frame::update(*app_, io); });
    }

    testing::HeadlessImgui ui_;
    fs::path dir_;
    std::unique_ptr<App> app_;
};

int vertices_inside(const ImDrawData& d, ImVec2 lo, ImVec2 hi) {
    int n = 0;
    for (int l = 0; l < d.CmdListsCount; ++l) {
        for (const ImDrawVert& v : d.CmdLists[l]->VtxBuffer)
            n += v.pos.x > lo.x && v.pos.x < hi.x && v.pos.y > lo.y && v.pos.y < hi.y ? 1 : 0;
    }
    return n;
}

TEST_F(MenuIcons, EachCommandIconPaintsInItsRowsSlot) {
    for (const int letter : {GLFW_KEY_F, GLFW_KEY_E}) {
        SCOPED_TRACE(letter);
        frame({KeyPress{letter, false, true}});
        frame();
        std::size_t painted = 0;
        for (const access::Node& n : access::last_frame()) {
            if (n.role != access::Role::MenuItem || !n.bounds || n.toggled)
                continue;
            std::optional<Action> action;
            for (const Action a : input::actions::all()) {
                if (input::actions::texts(a).first == n.name)
                    action = a;
            }
            if (!action || input::actions::icon(*action) == 255)
                continue;
            SCOPED_TRACE(n.name);
            const float top =
                n.bounds->y + std::floor((n.bounds->height - panels::menu_bar::SLOT_SIZE) / 2);
            const ImVec2 lo{n.bounds->x, top};
            const ImVec2 hi{n.bounds->x + panels::menu_bar::SLOT_SIZE,
                            top + panels::menu_bar::SLOT_SIZE};
            EXPECT_GT(vertices_inside(*ImGui::GetDrawData(), lo, hi), 0);
            ++painted;
        }
        EXPECT_GE(painted, 4u);
        frame({KeyPress{GLFW_KEY_ESCAPE}});
        frame();
    }
}

}  // namespace
}  // namespace moriv::app::ui
