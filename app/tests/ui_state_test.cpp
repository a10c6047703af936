// The interface store: every kind of operation on entries keyed by identifier and type, the
// store's lifetime with its toolkit context, the theme chrome published by the settings, and
// the Tab question.
#include "ui/ui_state.h"

#include <limits>
#include <string>
#include <vector>

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include "settings/settings.h"
#include "support/headless_imgui.h"
#include "ui/interface_style.h"

namespace moriv::app::ui_state {
namespace {

TEST(UiState, IdentifiersAreStableNeverZeroAndChildrenAreTheirOwn) {
    EXPECT_EQ(id("install_overlay"), id("install_overlay"));
    EXPECT_NE(id("install_overlay"), 0u);
    const Id parent = id("install_overlay");
    const std::vector<Id> all = {parent,
                                 child(parent, "raised"),
                                 child(parent, "asking"),
                                 child(id("other"), "raised"),
                                 child(parent, std::uint64_t{1}),
                                 child(parent, std::uint64_t{2})};
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_NE(all[i], 0u);
        for (std::size_t j = i + 1; j < all.size(); ++j)
            EXPECT_NE(all[i], all[j]) << i << " " << j;
    }
    EXPECT_EQ(child(parent, "raised"), child(id("install_overlay"), "raised"));
}

TEST(UiState, EachKindOfOperationOnOneEntry) {
    testing::HeadlessImgui ui;
    ImGuiContext* ctx = ImGui::GetCurrentContext();
    const Id key = id("layout_error");
    const Id raised = child(id("install_overlay"), "raised");
    const Id asking = child(id("install_overlay"), "asking");

    // Nothing before the first store; a value is found only under its own type and id.
    EXPECT_EQ(read<std::string>(ctx, key), std::nullopt);
    store<std::string>(ctx, key, "bad file");
    EXPECT_EQ(read<std::string>(ctx, key), "bad file");
    EXPECT_EQ(read<int>(ctx, key), std::nullopt);
    store<int>(ctx, key, 7);  // one value of each type under one identifier
    EXPECT_EQ(read<std::string>(ctx, key), "bad file");
    EXPECT_EQ(read<int>(ctx, key), 7);
    store<std::uint64_t>(ctx, raised, 42);
    EXPECT_EQ(read<std::uint64_t>(ctx, asking), std::nullopt);
    EXPECT_EQ(read<std::uint64_t>(ctx, id("install_overlay")), std::nullopt);

    // Take hands the value over once.
    EXPECT_EQ(take<std::uint64_t>(ctx, raised), 42u);
    EXPECT_EQ(take<std::uint64_t>(ctx, raised), std::nullopt);

    // Set or clear: none only removes; a value replaces.
    set_or_clear<std::string>(ctx, key, std::nullopt);
    EXPECT_EQ(read<std::string>(ctx, key), std::nullopt);
    set_or_clear<std::string>(ctx, key, "again");
    EXPECT_EQ(read<std::string>(ctx, key), "again");
    clear<std::string>(ctx, key);
    EXPECT_EQ(read<std::string>(ctx, key), std::nullopt);
    EXPECT_EQ(read<int>(ctx, key), 7);  // the other type's value stays

    // Swap answers the value it replaced.
    const Id tree = child(id("tree"), "tree_orientation");
    EXPECT_EQ(swap<std::uint8_t>(ctx, tree, 1), std::nullopt);
    EXPECT_EQ(swap<std::uint8_t>(ctx, tree, 0), 1);
    EXPECT_EQ(read<std::uint8_t>(ctx, tree), 0);

    // A read hands out a copy: changing it changes nothing stored.
    store<std::vector<int>>(ctx, key, {1, 2});
    std::vector<int> copy = *read<std::vector<int>>(ctx, key);
    copy.push_back(3);
    EXPECT_EQ(read<std::vector<int>>(ctx, key), (std::vector<int>{1, 2}));

    // Update makes the value on first use and changes it in place after.
    const auto bump = [&]() {
        return update<int>(
            ctx, id("counter"), []() { return 10; }, [](int& v) { return ++v; });
    };
    EXPECT_EQ(bump(), 11);
    EXPECT_EQ(bump(), 12);
}

TEST(UiState, NamedAccessorsShareTheirEntryWithTheOperationOfTheirType) {
    testing::HeadlessImgui ui;
    ImGuiContext* ctx = ImGui::GetCurrentContext();
    const Id key = child(id("area"), "menu_text_box");
    // A text box's value of 0 and no value at all read alike; the value is the area's own.
    EXPECT_EQ(area_draw_read(ctx, key), 0u);
    area_draw_write(ctx, key, 77);
    EXPECT_EQ(area_draw_read(ctx, key), 77u);
    EXPECT_EQ(area_draw_read(ctx, child(id("other area"), "menu_text_box")), 0u);
    // The tree's orientation: answers the one before, stores this frame's.
    const Id tree = child(id("tree"), "tree_orientation");
    EXPECT_EQ(tree_write(ctx, tree, 1), std::nullopt);
    EXPECT_EQ(tree_write(ctx, tree, 1), 1);
    EXPECT_EQ(tree_write(ctx, tree, 0), 1);
    // A float, a flag and a text under one identifier are three entries, each seen only by
    // the accessor of its type.
    const Id pending = id("settings_scale_pending");
    store<float>(ctx, pending, 1.25F);
    store<bool>(ctx, pending, true);
    set_temp_string(ctx, pending, "typed");
    EXPECT_EQ(temp_f32(ctx, pending), 1.25F);
    EXPECT_EQ(temp_bool(ctx, pending), true);
    EXPECT_EQ(temp_string(ctx, pending), "typed");
    EXPECT_EQ(finding_read_2(ctx, pending), std::nullopt);
    clear_settings_scale_pending(ctx, pending);
    EXPECT_EQ(temp_f32(ctx, pending), std::nullopt);
    EXPECT_EQ(temp_bool(ctx, pending), true);

    // A record of a higher layer keeps its own type: the same shape under another type is
    // another entry.
    struct Zoom {
        float from = 0;
        float to = 1;
    };

    struct OtherZoom {
        float from = 0;
        float to = 1;
    };

    const Id zoom = child(id("chart"), "chart_zoom");
    store<Zoom>(ctx, zoom, Zoom{0.25F, 0.5F});
    ASSERT_TRUE(render_read<Zoom>(ctx, zoom));
    EXPECT_EQ(render_read<Zoom>(ctx, zoom)->to, 0.5F);
    EXPECT_FALSE(render_read<OtherZoom>(ctx, zoom));
}

TEST(UiState, EachContextHasItsOwnStoreWhichGoesWithIt) {
    ImGuiContext* first = ImGui::CreateContext();
    ImGuiContext* second = ImGui::CreateContext();
    store<int>(first, id("x"), 1);
    EXPECT_EQ(read<int>(second, id("x")), std::nullopt);
    EXPECT_EQ(read<int>(first, id("x")), 1);
    ImGui::DestroyContext(second);
    ImGui::DestroyContext(first);
    // A new context, even one the allocator puts at a gone one's address, starts empty.
    for (int i = 0; i < 3; ++i) {
        ImGuiContext* again = ImGui::CreateContext();
        EXPECT_EQ(read<int>(again, id("x")), std::nullopt);
        store<int>(again, id("x"), 2);
        ImGui::DestroyContext(again);
    }
    // Without a context there is nothing to read and writes go nowhere.
    store<int>(nullptr, id("x"), 3);
    EXPECT_EQ(read<int>(nullptr, id("x")), std::nullopt);
    EXPECT_EQ(take<int>(nullptr, id("x")), std::nullopt);
}

TEST(UiState, TheThemeChromeIsThereOnceTheSettingsWereApplied) {
    testing::HeadlessImgui ui;
    ImGuiContext* ctx = ImGui::GetCurrentContext();
    EXPECT_EQ(theme_chrome(ctx), std::nullopt);
    settings::Settings s;
    s.display.interface_theme = "light";
    const settings_sync::ThemeChrome applied = settings_sync::apply_interface(s);
    EXPECT_EQ(theme_chrome(ctx), applied);
    EXPECT_EQ(theme_chrome(ctx)->panel, settings_sync::theme_colours(2).chrome.panel);
}

TEST(UiState, TabAndShiftTabAreTheOnlyTabsAsked) {
    struct Case {
        bool shift, ctrl, alt, super, pressed;
        std::optional<int> expected;
    };

    const std::vector<Case> cases = {
        {false, false, false, false, true, 1},
        {true, false, false, false, true, 0},
        {true, true, false, false, true, std::nullopt},  // Ctrl+Shift+Tab
        {false, false, true, false, true, std::nullopt},
        {false, false, false, true, true, std::nullopt},
        {true, false, true, false, true, std::nullopt},
        {false, false, false, false, false, std::nullopt},
    };
    testing::HeadlessImgui ui;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        ImGuiIO& io = ImGui::GetIO();
        io.KeyShift = c.shift;
        io.KeyCtrl = c.ctrl;
        io.KeyAlt = c.alt;
        io.KeySuper = c.super;
        if (c.pressed)
            ui.press(GLFW_KEY_TAB);
        std::optional<int> got = -5;
        ui.frame([&]() { got = tab_pressed(ImGui::GetCurrentContext()); });
        EXPECT_EQ(got, c.expected) << "case " << i;
        ui.frame([]() {});  // the key comes up before the next case presses it
    }
    // A Tab held down is a press only in its first frame.
    ImGuiIO& io = ImGui::GetIO();
    io.KeyShift = io.KeyCtrl = io.KeyAlt = io.KeySuper = false;
    std::optional<int> got;
    ImGui::NewFrame();
    io.KeysDown[GLFW_KEY_TAB] = true;
    ImGui::Render();
    ImGui::NewFrame();
    got = tab_pressed(ImGui::GetCurrentContext());
    ImGui::Render();
    EXPECT_EQ(got, 1);
    ImGui::NewFrame();
    got = tab_pressed(ImGui::GetCurrentContext());
    ImGui::Render();
    EXPECT_EQ(got, std::nullopt);
    io.KeysDown[GLFW_KEY_TAB] = false;
}

TEST(UiState, WheelTurnsGiveWholeStepsAndKeepOnlyAFractionNotYetAStep) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();

    struct Case {
        const char* name;
        std::vector<float> turns;
        std::vector<int> steps;
        float carry_after;
    };

    const std::vector<Case> cases = {
        {"two lines", {2.0F}, {2}, 0.0F},
        {"a step and a half drops the half", {2.5F}, {2}, 0.0F},
        {"two halves", {0.5F, 0.5F}, {0, 1}, 0.0F},
        {"back then forth drops the carry first", {0.7F, -0.3F}, {0, 0}, -0.3F},
        {"a reversal after a carry", {-0.6F, 0.9F}, {0, 0}, 0.9F},
        {"nothing, infinity and not a number leave the carry",
         {0.4F, 0.0F, inf, nan},
         {0, 0, 0, 0},
         0.4F},
        {"a huge turn is at most a thousand steps", {5000.0F, -1e30F}, {1000, -1000}, 0.0F},
    };
    for (const Case& c : cases) {
        float carry = 0.0F;
        std::vector<int> got;
        for (const float t : c.turns)
            got.push_back(wheel_steps(t, carry));
        EXPECT_EQ(got, c.steps) << c.name;
        EXPECT_FLOAT_EQ(carry, c.carry_after) << c.name;
    }
    // A carry that is not a number is dropped, never added.
    float carry = nan;
    EXPECT_EQ(wheel_steps(1.0F, carry), 1);
    EXPECT_EQ(carry, 0.0F);
}

}  // namespace
}  // namespace moriv::app::ui_state
