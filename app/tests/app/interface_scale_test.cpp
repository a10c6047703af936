// The interface scale at the main window's default size: the move bar at the bottom of the
// window grows with the scale, so that every one of its buttons stays whole and inside the
// window, as the player sees it through the accessibility record.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/app.h"
#include "app/app_table.h"
#include "fonts/fonts.h"
#include "support/fresh_app.h"
#include "support/headless_imgui.h"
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

}  // namespace
}  // namespace moriv::app
