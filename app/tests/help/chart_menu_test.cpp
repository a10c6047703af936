// The chart figure's right-click menu: the findings filter on the strip, the chart's own menu
// elsewhere, in the application's menu look for this popup alone.
#include "help/examples/chart_menu.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "help/examples/demo.h"
#include "i18n/i18n.h"
#include "settings/settings.h"
#include "support/headless_imgui.h"
#include "ui/access.h"

namespace moriv::app::help::examples::chart_menu_tests {
namespace {

class ChartFigureMenu : public ::testing::Test {
protected:
    // The tests find menu rows through the screen reader's nodes, so listening goes on before a
    // frame is drawn. English fixes the row names, such as Black, that row() compares.
    void SetUp() override {
        i18n::set_locales({"en"});
        access::set_listening(true);
    }

    void TearDown() override { access::set_listening(false); }

    // Draws one frame of a bare window with the popup in it, and records what the tests read
    // afterwards: the popup's width and the hover colour outside it.
    void frame() {
        ui_.frame([&] {
            access::begin_frame();
            ImGui::SetNextWindowPos({0, 0});
            ImGui::SetNextWindowSize({600, 500});
            ImGui::Begin("figure", nullptr, ImGuiWindowFlags_NoDecoration);
            // The popup is opened once only. Opening it in each frame would bring it back after a
            // click on a row had closed it.
            if (!opened_) {
                ImGui::OpenPopup("chart-menu");
                opened_ = true;
            }
            ImGui::SetNextWindowPos({20, 20});
            if (ImGui::BeginPopup("chart-menu")) {
                panels::analysis::strip_menu(on_strip_, filter_, classes_, options_);
                width_ = ImGui::GetWindowWidth();
                ImGui::EndPopup();
            }
            // Read after EndPopup, in the figure's own window, so a colour pushed for the popup
            // and left on the stack would show up here.
            hovered_fill_ = ImGui::GetStyleColorVec4(ImGuiCol_HeaderHovered);
            ImGui::End();
            access::end_frame();
        });
    }

    // The pointer leads into the last frame's nodes, so a caller takes what it needs from it
    // before drawing again, as the click test does with the bounds.
    const access::Node* row(const std::string& name) const {
        for (const access::Node& n : access::last_frame())
            if (n.role == access::Role::MenuItem && n.name == name)
                return &n;
        return nullptr;
    }

    testing::HeadlessImgui ui_{{600, 500}};
    bool opened_ = false;
    bool on_strip_ = false;
    moriv::review::FindingsFilter filter_;
    moriv::review::MistakeClasses classes_ = moriv::review::classes::defaults();
    areas::ChartView options_;
    float width_ = 0;
    ImVec4 hovered_fill_;
};

TEST_F(ChartFigureMenu, TheChartsOwnMenuRunsOffTheStripAndOpensAtLeast200Wide) {
    const ImVec4 before = ImGui::GetStyleColorVec4(ImGuiCol_HeaderHovered);
    // Dear ImGui fits a popup to the contents it measured the frame before, so the width is read
    // after a second frame.
    frame();
    frame();
    EXPECT_EQ(row("Black"), nullptr);
    EXPECT_GE(width_, 200.0F);
    // The hover look is the popup's own: the window's style is as it was.
    EXPECT_EQ(hovered_fill_.x, before.x);
    EXPECT_EQ(hovered_fill_.w, before.w);
}

TEST_F(ChartFigureMenu, OnTheStripTheFindingsFilterRunsAndARowChangesTheFiguresFilter) {
    on_strip_ = true;
    frame();
    frame();
    const access::Node* black = row("Black");
    ASSERT_NE(black, nullptr);
    ASSERT_TRUE(black->bounds);
    // Ten pixels in from the left edge and half way down lies inside the row whatever its height.
    const ImVec2 at{black->bounds->x + 10, black->bounds->y + black->bounds->height / 2};
    const areas::ChartView options = options_;
    // Hover, press and release each get a frame of their own, since ImGui sees a click as a change
    // of the button between frames.
    ui_.pointer(at, false);
    frame();
    ui_.pointer(at, true);
    frame();
    ui_.pointer(at, false);
    frame();
    EXPECT_EQ(filter_.player, 0);
    EXPECT_EQ(options_, options);
}

TEST(ChartFigure, TheChartRunsOverTheSampleGameWithoutTheAnalysisWash) {
    i18n::set_locales({"en"});
    testing::HeadlessImgui ui{{600, 400}};
    const demo::Demo d = demo::Demo::create();
    const app::panels::chart::ChartSeries series =
        app::panels::chart::series::collect(d.game, d.analyses, d.main_line, {});
    const settings::Settings settings;  // animations on
    FigureEnv env;
    env.settings = &settings;
    areas::ChartView view;
    app::panels::chart::render::ChartResponse r;
    int drawn = 0;
    // The view and the environment live outside the loop and carry over. The checks below read the
    // third frame, which must be at rest although animations are on.
    for (int i = 0; i < 3; ++i) {
        drawn = ui.frame([&] {
            ImGui::SetNextWindowPos({0, 0});
            ImGui::SetNextWindowSize({600, 400});
            ImGui::Begin("figure", nullptr, ImGuiWindowFlags_NoDecoration);
            r = panels::analysis::chart_panel({10, 10}, {590, 300}, ImGui::GetID("chart"), series,
                                              env, view, 14, view.measure);
            ImGui::End();
        });
    }
    EXPECT_EQ(series.nodes.size(), 25u);
    EXPECT_GT(drawn, 100);
    EXPECT_FALSE(r.animating);
}

}  // namespace
}  // namespace moriv::app::help::examples::chart_menu_tests
