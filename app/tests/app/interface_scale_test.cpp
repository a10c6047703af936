// The interface scale at the main window's default size: the move bar at the bottom of the
// window grows with the scale, so that every one of its buttons stays whole and inside the
// window, as the player sees it through the accessibility record; the tables' rows, the tree's
// cells and the chart strip's labels grow with it, drawn from glyphs baked at the size they are
// shown at.
#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/app.h"
#include "app/app_table.h"
#include "fonts/fonts.h"
#include "i18n/i18n.h"
#include "support/fresh_app.h"
#include "support/headless_imgui.h"
#include "support/poll.h"
#include "ui/access.h"
#include "ui/interface_style.h"

namespace moriv::app {
namespace {

namespace fs = std::filesystem;

// The node with this role and name in the last frame's record, if any.
const access::Node* find_node(const std::vector<access::Node>& nodes,
                              access::Role role,
                              const std::string& name) {
    for (const access::Node& n : nodes) {
        if (n.role == role && n.name == name)
            return &n;
    }
    return nullptr;
}

// Whether `n` lies below the node `ancestor` in the record.
bool below(const std::vector<access::Node>& nodes, const access::Node& n, access::NodeId ancestor) {
    access::NodeId at = n.parent;
    // Bounded by the record's size: each step goes one parent up.
    for (std::size_t step = 0; at != 0 && step < nodes.size(); ++step) {
        if (at == ancestor)
            return true;
        const auto it = std::find_if(nodes.begin(), nodes.end(),
                                     [at](const access::Node& m) { return m.id == at; });
        if (it == nodes.end())
            return false;
        at = it->parent;
    }
    return false;
}

// Zoomed out step by step from 175 % to 150 %, every size of the style is what 150 % set at
// once makes, in every theme: no step scales a value the step before had scaled already.
TEST(InterfaceScale, ZoomingStepByStepGivesTheStyleOfTheLastScaleSetAtOnce) {
    struct Size {
        const char* name;
        float ImGuiStyle::*field;
    };

    const Size sizes[] = {{"scroll bar", &ImGuiStyle::ScrollbarSize},
                          {"scroll bar rounding", &ImGuiStyle::ScrollbarRounding},
                          {"grab", &ImGuiStyle::GrabMinSize},
                          {"indent", &ImGuiStyle::IndentSpacing},
                          {"frame rounding", &ImGuiStyle::FrameRounding},
                          {"window rounding", &ImGuiStyle::WindowRounding},
                          {"tab close width", &ImGuiStyle::TabMinWidthForCloseButton}};
    for (std::size_t theme = 0; theme < settings_sync::THEME_COUNT; ++theme) {
        SCOPED_TRACE("theme " + std::to_string(theme));
        testing::HeadlessImgui ui;
        (void)settings_sync::set_visuals(theme, std::nullopt, 1.5F);
        const ImGuiStyle at_once = ImGui::GetStyle();
        for (const float scale : {1.75F, 1.7F, 1.65F, 1.6F, 1.55F, 1.5F})
            (void)settings_sync::set_visuals(theme, std::nullopt, scale);
        const ImGuiStyle& stepped = ImGui::GetStyle();
        for (const Size& size : sizes)
            EXPECT_FLOAT_EQ(stepped.*size.field, at_once.*size.field) << size.name;
        EXPECT_FLOAT_EQ(stepped.WindowMinSize.x, at_once.WindowMinSize.x);
        EXPECT_FLOAT_EQ(stepped.ItemInnerSpacing.x, at_once.ItemInnerSpacing.x);
        EXPECT_FLOAT_EQ(stepped.CellPadding.y, at_once.CellPadding.y);
    }
}

TEST(InterfaceScale, TheMoveBarsButtonsStayWholeInsideTheWindowAtEveryScale) {
    const ImVec2 window(1280, 820);
    for (const float scale : {1.0F, 1.25F, 1.5F}) {
        SCOPED_TRACE(std::to_string(scale));
        const fs::path dir = testing::test_folder("moriv-scale-");
        startup::StartupOptions opts = testing::data_folder_options(dir);
        opts.settings.display.interface_scale = scale;
        testing::HeadlessImgui ui(window);
        // The interface font the window installs, so that the buttons are as tall as there.
        (void)fonts::install_from(ImGui::GetIO(), fonts::discover(), "en",
                                  fonts::INTERFACE_TEXT_SIZE);
        auto app = testing::build_app(std::move(opts));
        ASSERT_TRUE(app);
        // What the window's start-up does with the settings before the first frame.
        (void)settings_sync::apply_interface(app->shell.settings);
        access::set_listening(true);
        for (int i = 0; i < 4; ++i) {
            FrameIo io;
            ui.frame([&]() {
                app_table::table().before_frame(*app);
                app_table::table().frame(*app, io);
            });
        }
        EXPECT_FLOAT_EQ(ImGui::GetIO().FontGlobalScale, scale);
        const std::vector<access::Node>& nodes = access::last_frame();
        const access::Node* bar = find_node(nodes, access::Role::Area, "Move Controls area");
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(bar->bounds);
        const access::Bounds area = *bar->bounds;
        EXPECT_GE(area.y, 0.0F);
        EXPECT_LE(area.y + area.height, window.y);
        int buttons = 0;
        for (const access::Node& n : nodes) {
            if (n.role != access::Role::Button || !n.bounds || !below(nodes, n, bar->id))
                continue;
            ++buttons;
            SCOPED_TRACE(n.name);
            const access::Bounds& b = *n.bounds;
            EXPECT_GE(b.y, area.y);
            EXPECT_LE(b.y + b.height, area.y + area.height + 0.5F);
            EXPECT_GE(b.x, 0.0F);
            EXPECT_LE(b.x + b.width, window.x);
        }
        EXPECT_GE(buttons, 5);
        access::set_listening(false);
        app.reset();
        fs::remove_all(dir);
    }
}

// What the player sees of the tables and the chart strip at one scale, through the record.
struct Seen {
    float move_row = 0;       // the height of a row of the Moves table
    float legend_height = 0;  // the chart strip's legend
    float legend_width = 0;
    float tree_cell = 0;    // a node's cell in the Tree area
    float baked = 0;        // the size the interface font was rasterised at
    float small_baked = 0;  // the size the tables' cells are drawn from
};

Seen seen_at(float scale) {
    Seen out;
    const fs::path dir = testing::test_folder("moriv-scale-tables-");
    const fs::path record = dir / "game.sgf";
    std::ofstream(record) << "(;GM[1]FF[4]SZ[19]KM[6.5];B[pd];W[dp];B[pp];W[dd];B[fq])";
    startup::StartupOptions opts = testing::data_folder_options(dir);
    opts.file = record;
    opts.settings.display.interface_scale = scale;
    testing::HeadlessImgui ui(ImVec2(1280, 820));
    auto app = testing::build_app(std::move(opts));
    EXPECT_TRUE(app);
    if (!app)
        return out;
    // As the window starts: the interface applied, then the atlas baked for it.
    (void)settings_sync::apply_interface(app->shell.settings);
    (void)fonts::install_from(ImGui::GetIO(), fonts::discover(), "en", fonts::INTERFACE_TEXT_SIZE);
    out.baked = ImGui::GetIO().Fonts->Fonts[0]->FontSize;
    out.small_baked =
        fonts::for_size(ImGui::GetIO(), fonts::SMALL_TEXT_SIZE * ImGui::GetIO().FontGlobalScale)
            ->FontSize;
    access::set_listening(true);
    const auto frame = [&] {
        FrameIo io;
        ui.frame([&]() {
            app_table::table().before_frame(*app);
            app_table::table().frame(*app, io);
        });
    };
    // Reads the sizes off the last frame's record; true once all three are there (the rows
    // come with the line's pass, which a busy machine may bring a few frames later).
    const auto read = [&] {
        const std::vector<access::Node>& nodes = access::last_frame();
        const access::Node* table =
            find_node(nodes, access::Role::Table, i18n::tr("board-details-table"));
        const access::Node* tree =
            find_node(nodes, access::Role::List, i18n::tr("panels-tree-name"));
        out.move_row = 0.0F;
        for (const access::Node& n : nodes) {
            // The first move's row in view: the list keeps the move on the board in its middle.
            if (table != nullptr && n.role == access::Role::Row && n.parent == table->id &&
                n.row >= 1 && n.bounds && out.move_row == 0.0F)
                out.move_row = n.bounds->height;
            if (tree != nullptr && n.role == access::Role::ListItem && n.parent == tree->id &&
                n.bounds)
                out.tree_cell = n.bounds->height;
            if (n.name == "Chart legend" && n.bounds) {
                out.legend_height = n.bounds->height;
                out.legend_width = n.bounds->width;
            }
        }
        return out.move_row > 0.0F && out.tree_cell > 0.0F && out.legend_height > 0.0F;
    };
    for (int i = 0; i < 4; ++i)
        frame();
    EXPECT_TRUE(testing::poll_until(read, frame));
    access::set_listening(false);
    app.reset();
    fs::remove_all(dir);
    return out;
}

TEST(InterfaceScale, TheTablesRowsTheTreesCellsAndTheChartStripsLabelsGrowWithTheScale) {
    if (fonts::discover().find(fonts::FAMILY_SANS) == nullptr)
        GTEST_SKIP() << "Noto Sans is not installed";
    std::map<float, Seen> at;
    for (const float scale : {1.0F, 1.25F, 1.5F}) {
        SCOPED_TRACE(std::to_string(scale));
        at[scale] = seen_at(scale);
        ASSERT_GT(at[scale].move_row, 0.0F);
        ASSERT_GT(at[scale].legend_height, 0.0F);
        ASSERT_GT(at[scale].tree_cell, 0.0F);
    }
    for (const float scale : {1.25F, 1.5F}) {
        SCOPED_TRACE(std::to_string(scale));
        const Seen& base = at[1.0F];
        const Seen& zoomed = at[scale];
        EXPECT_NEAR(zoomed.move_row / base.move_row, scale, 0.02F);
        EXPECT_NEAR(zoomed.legend_height / base.legend_height, scale, 0.02F);
        EXPECT_NEAR(zoomed.tree_cell / base.tree_cell, scale, 0.02F);
        // Text widths follow the glyphs' hinted advances: near the scale, not exactly it.
        EXPECT_NEAR(zoomed.legend_width / base.legend_width, scale, 0.08F);
        // Not stretched: the interface font and the cells' face are rasterised at the zoomed size.
        EXPECT_FLOAT_EQ(zoomed.baked, fonts::INTERFACE_TEXT_SIZE * scale);
        EXPECT_NEAR(zoomed.small_baked, fonts::SMALL_TEXT_SIZE * scale, 0.5F);
    }
    EXPECT_FLOAT_EQ(at[1.0F].baked, fonts::INTERFACE_TEXT_SIZE);
}

}  // namespace
}  // namespace moriv::app
