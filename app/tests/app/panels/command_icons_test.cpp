// The command icons: every code painted into a small square keeps inside it, codes without
// a drawing add nothing, mirrored pairs are exact mirrors, and the open File and Edit menus
// paint each command's icon in its row's slot: the slot's pixels are the icon set's own painting of
// that icon, and unlike another's.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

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

// A crop of the square `lo` (SLOT_SIZE wide) and a margin around it, read by pixel centre:
// which pixels the frame inks in the colour.
constexpr int CROP_MARGIN = 2;

std::vector<bool> crop(const ImDrawData& data, ImVec2 lo, ImU32 rgb) {
    const int n = static_cast<int>(panels::menu_bar::SLOT_SIZE) + 2 * CROP_MARGIN;
    std::vector<bool> out(static_cast<std::size_t>(n * n), false);
    const float x0 = std::floor(lo.x) - CROP_MARGIN;
    const float y0 = std::floor(lo.y) - CROP_MARGIN;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const ImVec2 at(x0 + static_cast<float>(x) + 0.5F, y0 + static_cast<float>(y) + 0.5F);
            out[static_cast<std::size_t>(y) * static_cast<std::size_t>(n) +
                static_cast<std::size_t>(x)] = testing::coverage_at(data, at, rgb) >= 0.5F;
        }
    }
    return out;
}

// The share of the painting's pixels that the screen inks too (1 when all of the icon is
// there, where it belongs; what else the row draws near it, its neighbours' fringes, a
// tooltip passing over, is not the icon's).
double likeness(const std::vector<bool>& shown, const std::vector<bool>& painted) {
    int both = 0;
    int wanted = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        both += shown[i] && painted[i] ? 1 : 0;
        wanted += painted[i] ? 1 : 0;
    }
    return wanted == 0 ? 0 : static_cast<double>(both) / wanted;
}

// The share of the pixels either crop inks that both ink.
double overlap(const std::vector<bool>& a, const std::vector<bool>& b) {
    int both = 0;
    int either = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        both += a[i] && b[i] ? 1 : 0;
        either += a[i] || b[i] ? 1 : 0;
    }
    return either == 0 ? 0 : static_cast<double>(both) / either;
}

// The colour the slot is inked in: the commonest colour of the vertices inside it (alpha
// aside), at its strongest alpha; none when nothing lies there.
std::optional<ImU32> ink_colour(const ImDrawData& data, ImVec2 lo, ImVec2 hi) {
    std::map<ImU32, int> counts;
    std::map<ImU32, ImU32> strongest;
    for (int l = 0; l < data.CmdListsCount; ++l) {
        for (const ImDrawVert& v : data.CmdLists[l]->VtxBuffer) {
            const bool inside = v.pos.x > lo.x + 0.5F && v.pos.x < hi.x - 0.5F &&
                                v.pos.y > lo.y + 0.5F && v.pos.y < hi.y - 0.5F;
            if (!inside || (v.col & IM_COL32_A_MASK) == 0)
                continue;
            const ImU32 rgb = v.col & ~IM_COL32_A_MASK;
            ++counts[rgb];
            if ((v.col & IM_COL32_A_MASK) >= (strongest[rgb] & IM_COL32_A_MASK))
                strongest[rgb] = v.col;
        }
    }
    if (counts.empty())
        return std::nullopt;
    const auto most =
        std::max_element(counts.begin(), counts.end(),
                         [](const auto& x, const auto& y) { return x.second < y.second; });
    return strongest[most->first];
}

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

    // The icon set's own painting of `icon` in the slot at `lo`, alone in a frame.
    std::vector<bool> painting(Icon icon, ImVec2 lo, ImU32 colour) {
        const ImVec2 hi(lo.x + panels::menu_bar::SLOT_SIZE, lo.y + panels::menu_bar::SLOT_SIZE);
        ui_.frame(
            [&] { paint(*ImGui::GetForegroundDrawList(), lo, hi, icon, from_straight(colour)); });
        return crop(*ImGui::GetDrawData(), lo, colour & ~IM_COL32_A_MASK);
    }

    testing::HeadlessImgui ui_;
    fs::path dir_;
    std::unique_ptr<App> app_;
};

TEST_F(MenuIcons, EachCommandIconPaintsInItsRowsSlot) {
    for (const int letter : {GLFW_KEY_F, GLFW_KEY_E}) {
        SCOPED_TRACE(letter);
        frame({KeyPress{letter, false, true}});
        frame();
        std::size_t painted = 0;

        struct Row {
            std::string name;
            Icon icon;
            ImVec2 lo;
            ImU32 ink;
            std::vector<bool> shown;
        };

        std::vector<Row> rows;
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
            const ImDrawData& data = *ImGui::GetDrawData();
            const std::optional<ImU32> ink = ink_colour(data, lo, hi);
            ASSERT_TRUE(ink);
            rows.push_back(Row{n.name, static_cast<Icon>(input::actions::icon(*action)), lo, *ink,
                               crop(data, lo, *ink & ~IM_COL32_A_MASK)});
            ++painted;
        }
        EXPECT_GE(painted, 4u);
        // Each slot against the icon set's own painting of its icon at the same place, in a
        // frame of the same toolkit context (its style and scale): all of it is there, and it
        // matches the slot better than the painting of any other icon of the menu.
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            const std::vector<bool> own = painting(row.icon, row.lo, row.ink);
            EXPECT_GE(likeness(row.shown, own), 0.95);
            const double best = overlap(row.shown, own);
            for (const Row& other : rows) {
                if (other.icon == row.icon)
                    continue;
                SCOPED_TRACE(other.name);
                EXPECT_LT(overlap(row.shown, painting(other.icon, row.lo, row.ink)), best);
            }
        }
        frame({KeyPress{GLFW_KEY_ESCAPE}});
        frame();
    }
}

}  // namespace
}  // namespace moriv::app::ui
