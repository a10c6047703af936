// The icon controls drawn headlessly at 100 %, 150 % and 200 %: an icon button, the board's
// layer buttons in their corner panel, the engine's status icon and the tool shelf's buttons
// all grow with the interface scale, as the text beside them does, and the layer buttons stay
// inside their panel.
#include <gtest/gtest.h>

#include "board/overlay_buttons.h"
#include "board/placement.h"
#include "input/actions.h"
#include "panels/engine_status/panel.h"
#include "panels/tool_shelf/shelf.h"
#include "support/headless_imgui.h"
#include "ui/access.h"
#include "ui/interface_style.h"
#include "widgets/icon_widgets.h"

namespace moriv::app::panels {
namespace {

using input::actions::Action;

// The parameter is the interface scale. A test draws through drawn() first and then reads sizes
// from the accessibility record with buttons() or button(), so no pixels are inspected.
class IconsAtScale : public ::testing::TestWithParam<float> {
protected:
    // The switch is a free function whose effect outlives the fixture, so TearDown turns it off
    // again for the tests that follow.
    void SetUp() override { access::set_listening(true); }

    void TearDown() override { access::set_listening(false); }

    // Two frames of `body` in a window filling the display, at the scale of the test.
    void drawn(const std::function<void()>& body) {
        // The scale is set after the frame has begun, while ImGui takes up the font scale as a
        // frame begins. The first pass can therefore still be laid out at the old size; the second
        // gives the sizes that are checked.
        for (int i = 0; i < 2; ++i) {
            ui_.frame([&] {
                (void)settings_sync::set_visuals(0, std::nullopt, GetParam());
                access::begin_frame();
                ImGui::SetNextWindowPos(ImVec2(0, 0));
                ImGui::SetNextWindowSize(ImVec2(1280, 820));
                ImGui::Begin("area", nullptr,
                             ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
                body();
                ImGui::End();
                access::end_frame();
            });
        }
    }

    static std::vector<access::Node> buttons() {
        std::vector<access::Node> out;
        for (const access::Node& n : access::last_frame()) {
            // Nodes without bounds are left out, so callers may dereference bounds unchecked. The
            // order of the record is kept, which the tests that index the result rely on.
            if (n.role == access::Role::Button && n.bounds)
                out.push_back(n);
        }
        return out;
    }

    // Gives the first button of that name, or nothing if none was drawn, so callers assert on the
    // result before using it.
    static std::optional<access::Node> button(const std::string& name) {
        for (const access::Node& n : buttons()) {
            if (n.name == name)
                return n;
        }
        return std::nullopt;
    }

    testing::HeadlessImgui ui_{ImVec2(1280, 820)};
};

TEST_P(IconsAtScale, AnIconButtonAndTheEnginesIconGrowWithTheScale) {
    const float s = GetParam();
    bool repaint = false;
    drawn([&] {
        (void)widgets::icon_button(ui::Icon::Delete, "Delete");
        (void)engine_status::show(engine_status::IndicatorText{}, repaint);
    });
    ASSERT_FLOAT_EQ(ImGui::GetIO().FontGlobalScale, s);
    const auto icon = button("Delete");
    ASSERT_TRUE(icon);
    // The recorded bounds include the frame padding on both sides, so it comes off twice before
    // the slot is compared. Half a point is left for rounding.
    const ImVec2 pad = ImGui::GetStyle().FramePadding;
    EXPECT_NEAR(icon->bounds->width - 2 * pad.x, widgets::ICON_SLOT * s, 0.5F);
    EXPECT_NEAR(icon->bounds->height - 2 * pad.y, widgets::ICON_SLOT * s, 0.5F);
    const std::vector<access::Node> all = buttons();
    // Exactly two buttons are expected, so index 1 is the status icon, drawn after Delete. Its
    // bounds are compared whole, with no padding to take off.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_NEAR(all[1].bounds->width, engine_status::ICON_SIZE * s, 0.5F) << all[1].name;
    EXPECT_NEAR(all[1].bounds->height, engine_status::ICON_SIZE * s, 0.5F) << all[1].name;
}

TEST_P(IconsAtScale, TheBoardsLayerButtonsGrowAndStayInsideTheirCornerPanel) {
    const float s = GetParam();
    for (const game::Rect area : {game::Rect{0, 0, 900, 600}, game::Rect{0, 0, 600, 800}}) {
        SCOPED_TRACE(area.max_x > area.max_y ? "a wide area" : "a tall area");
        board::ViewOptions view;
        board::CornerPanel panel;
        drawn([&] {
            // Both frames assign panel, so the checks below see the layout of the last one, the
            // same frame whose buttons are looked up.
            panel = board::corner_panel(*ImGui::GetWindowDrawList(), area, ImVec2(-1, -1),
                                        std::nullopt, [&](const board::CornerPanel& inner) {
                                            (void)board::overlay_buttons(inner, view, {});
                                        });
        });
        const game::Rect strip = board::corner_strip(area, s);
        // The panel is held to the strip at its left and bottom edges; y grows downwards, so max_y
        // is the bottom.
        EXPECT_FLOAT_EQ(panel.min.x, strip.min_x);
        EXPECT_FLOAT_EQ(panel.max.y, strip.max_y);
        // Taking the longer side lets one check serve a strip along either axis: 123 points at 100
        // %, 184.5 at 150 %, 246 at 200 %.
        EXPECT_NEAR(std::max(strip.max_x - strip.min_x, strip.max_y - strip.min_y), 123 * s, 0.01F);
        int seen = 0;
        for (const Action a :
             {Action::ToggleCandidates, Action::ToggleOwnership, Action::TogglePolicy,
              Action::ToggleEvalDots, Action::ToggleDeathMarks}) {
            const auto b = button(input::actions::texts(a).first);
            ASSERT_TRUE(b) << input::actions::texts(a).first;
            ++seen;
            EXPECT_NEAR(b->bounds->width, 22 * s, 0.01F);
            EXPECT_NEAR(b->bounds->height, 22 * s, 0.01F);
            EXPECT_GE(b->bounds->x, panel.min.x);
            EXPECT_GE(b->bounds->y, panel.min.y);
            // The far edges are sums of two floats and get a hundredth of a point of slack; the
            // near edges above get none.
            EXPECT_LE(b->bounds->x + b->bounds->width, panel.max.x + 0.01F);
            EXPECT_LE(b->bounds->y + b->bounds->height, panel.max.y + 0.01F);
        }
        EXPECT_EQ(seen, 5);
    }
}

TEST_P(IconsAtScale, TheToolShelfsButtonsGrowWithTheScale) {
    const float s = GetParam();
    // This state lives outside the lambda, so both frames work on the same values.
    board::Tool tool = board::tool::Play{};
    board::Tool previous = board::tool::Play{};
    std::string label_text = "A";
    settings::LabelSequence sequence = settings::LabelSequence::Upper;
    std::vector<tool_shelf::Swatch> palette = tool_shelf::read_palette({});
    std::vector<tool_shelf::Swatch> recent;
    game::Rgb colour{0x30, 0x70, 0xe0};
    board::DrawingKind last_kind = board::DrawingKind::Pen;
    input::keymap::Keymap keymap;
    drawn([&] {
        tool_shelf::ShelfContext context{tool,   previous, label_text, sequence, palette,
                                         recent, colour,   last_kind,  keymap,   false};
        (void)tool_shelf::show(context, 2);
    });
    const std::vector<access::Node> all = buttons();
    ASSERT_GE(all.size(), 10u);
    // The first two are the Play and Move tools, side by side.
    EXPECT_NEAR(all[0].bounds->width, 30 * s, 0.01F) << all[0].name;
    EXPECT_NEAR(all[0].bounds->height, 30 * s, 0.01F) << all[0].name;
    // The pitch is 30 for the button plus 2 for the gap, both scaled: at 150 % buttons of 45
    // points start 48 apart, leaving 3 between them.
    EXPECT_NEAR(all[1].bounds->x - all[0].bounds->x, 32 * s, 0.01F) << all[1].name;
}

INSTANTIATE_TEST_SUITE_P(OneHundredOneHundredAndFiftyTwoHundredPercent,
                         IconsAtScale,
                         ::testing::Values(1.0F, 1.5F, 2.0F),
                         [](const auto& param_info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so 1.5 becomes 150 rather than a text with a decimal point.
                             return std::to_string(static_cast<int>(param_info.param * 100));
                         });

}  // namespace
}  // namespace moriv::app::panels
