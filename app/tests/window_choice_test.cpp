/*
 * Checks the choices made about the main window by handing plain values to the functions that
 * decide them, with no real window or graphics device. Saved settings pass through window_shape to
 * a WindowShape, which within_screen then fits to the work area, while pending_geometry takes the
 * corner and the maximised state from the same settings. The drawing choice runs from setting and
 * environment through choose_renderer to renderer_in_use, and adapters are ranked separately by
 * choose_adapter. The icon tests read single pixels of the painted image, so the drawing can
 * change in detail without breaking them.
 */
#include "window_choice.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include <gtest/gtest.h>

#include "settings/settings.h"
#include "window_icon.h"

namespace moriv::app::window {
namespace {

// Width and height are judged separately: 1600 by 300 keeps its width and has just the height
// raised, to 480. Fractions go to the nearest whole number, so 768.6 becomes 769.
TEST(WindowShape, TheSavedSizeAtLeastTheMinimumAndTheScreenshotSizeFixed) {
    struct Case {
        float width;
        float height;
        int expected_width;
        int expected_height;
    };

    // A side that is not finite, or is too large for an int such as 3.0e9, falls back to the
    // minimum of that side instead of being cut to some large value. The other side still counts:
    // with no usable width, a height of 900 is kept.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (const Case& c :
         {Case{300, 200, 640, 480}, Case{1600, 300, 1600, 480}, Case{1024.4F, 768.6F, 1024, 769},
          Case{nan, 900, 640, 900}, Case{inf, -inf, 640, 480}, Case{3.0e9F, 700, 640, 700}}) {
        settings::UiSection ui;
        ui.window_width = c.width;
        ui.window_height = c.height;
        const WindowShape shape = window_shape(ui, false);
        EXPECT_EQ(shape.width, c.expected_width) << c.width;
        EXPECT_EQ(shape.height, c.expected_height) << c.height;
        EXPECT_EQ(shape.min_width, 640);
        EXPECT_EQ(shape.min_height, 480);
        EXPECT_FALSE(shape.max_width.has_value());
        EXPECT_TRUE(shape.resizable);

        // The screenshot mode ignores the saved size: it can neither grow nor shrink.
        const WindowShape fixed = window_shape(ui, true);
        // Size, minimum and maximum are all 1500 by 950, whatever the case saved, which pins the
        // window even apart from the resizable flag.
        EXPECT_EQ(fixed, (WindowShape{1500, 950, 1500, 950, 1500, 950, false}));
    }
}

// A window larger than the screen's work area opens at the work area's size, never below the
// minimum; one that fits, the screenshot run's and one on a screen of unknown size keep theirs.
TEST(WindowShape, AWindowLargerThanTheScreenOpensWithinIt) {
    settings::UiSection ui;
    ui.window_width = 1280;
    ui.window_height = 820;
    const WindowShape shape = window_shape(ui, false);

    struct Case {
        std::optional<std::pair<int, int>> work_area;
        int width;
        int height;
    };

    // A work area of 1280 by 800 takes 20 off the height and leaves the width alone. At 600 by 400
    // the minimum wins, so the window is larger than the screen. A work area of 0 by 0 counts as
    // unknown: taken literally it would shrink the window to 640 by 480.
    for (const Case& c :
         {Case{std::pair{1280, 800}, 1280, 800}, Case{std::pair{1920, 1080}, 1280, 820},
          Case{std::pair{1024, 600}, 1024, 600}, Case{std::pair{600, 400}, 640, 480},
          Case{std::pair{0, 0}, 1280, 820}, Case{std::nullopt, 1280, 820}}) {
        const WindowShape fitted = within_screen(shape, c.work_area);
        EXPECT_EQ(fitted.width, c.width);
        EXPECT_EQ(fitted.height, c.height);
        EXPECT_EQ(fitted.min_width, 640);
        EXPECT_TRUE(fitted.resizable);
    }
    const WindowShape fixed = window_shape(ui, true);
    // 1500 by 950 is larger than this work area on both sides and still comes back unchanged.
    EXPECT_EQ(within_screen(fixed, std::pair{1280, 800}), fixed);
}

// The place the window comes back at: both coordinates or none, rounded; a value that is not
// a number or far off every desktop is no place; the screenshot run has nothing pending.
TEST(WindowShape, TheSavedCornerAndMaximisedStateArePendingExceptInTheScreenshotRun) {
    struct Case {
        std::optional<float> x;
        std::optional<float> y;
        std::optional<std::pair<int, int>> corner;
    };

    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Negative coordinates are valid places, and -40.4 rounds to -40. The value 1e9 would fit an
    // int but is refused all the same, so the bound is tighter than the type's range. One bad or
    // absent coordinate discards the good one beside it.
    for (const Case& c :
         {Case{123.0F, 77.0F, std::pair{123, 77}}, Case{-40.4F, 1999.6F, std::pair{-40, 2000}},
          Case{std::nullopt, 77.0F, std::nullopt}, Case{nan, 77.0F, std::nullopt},
          Case{123.0F, 1e9F, std::nullopt}}) {
        settings::UiSection ui;
        ui.window_x = c.x;
        ui.window_y = c.y;
        const auto pending = pending_geometry(ui, false);
        // A missing corner does not make the whole result empty: the maximised state is still
        // reported, here as false.
        ASSERT_TRUE(pending);
        EXPECT_EQ(pending->outer_corner, c.corner);
        EXPECT_FALSE(pending->maximized);
    }
    settings::UiSection ui;
    ui.window_x = 10;
    ui.window_y = 20;
    ui.window_maximized = true;
    EXPECT_EQ(pending_geometry(ui, false), (PendingGeometry{std::pair{10, 20}, true}));
    EXPECT_EQ(pending_geometry(ui, true), std::nullopt);
}

// An exact "opengl" or "gpu" wins over the setting in both directions, and Auto without either
// word means Gpu. An empty variable behaves like an unset one, and "auto" is not a word the
// environment may use.
TEST(Renderer, TheEnvironmentOverridesTheSettingOnlyWithItsExactWords) {
    using settings::Renderer;

    struct Case {
        Renderer setting;
        std::optional<std::string_view> env;
        RendererKind expected;
    };

    for (const Case& c : {
             Case{Renderer::Auto, std::nullopt, RendererKind::Gpu},
             Case{Renderer::Opengl, std::nullopt, RendererKind::OpenGl},
             Case{Renderer::Gpu, std::nullopt, RendererKind::Gpu},
             Case{Renderer::Auto, "opengl", RendererKind::OpenGl},
             Case{Renderer::Gpu, "opengl", RendererKind::OpenGl},
             Case{Renderer::Opengl, "gpu", RendererKind::Gpu},
             // Any other value, another case or spacing included, leaves the setting in force.
             Case{Renderer::Auto, "OpenGL", RendererKind::Gpu},
             Case{Renderer::Opengl, "GPU", RendererKind::OpenGl},
             Case{Renderer::Opengl, "gpu ", RendererKind::OpenGl},
             Case{Renderer::Opengl, "", RendererKind::OpenGl},
             Case{Renderer::Opengl, "auto", RendererKind::OpenGl},
         }) {
        EXPECT_EQ(choose_renderer(c.setting, c.env), c.expected)
            << settings::renderer_name(c.setting) << " / " << c.env.value_or("(unset)");
    }
    // Only OpenGL is built: whatever is asked for draws with it.
    EXPECT_EQ(renderer_in_use(RendererKind::Gpu), RendererKind::OpenGl);
    // What was chosen and what draws are separate answers, so choose_renderer can keep returning
    // Gpu in the cases above.
    EXPECT_EQ(renderer_in_use(RendererKind::OpenGl), RendererKind::OpenGl);
}

// Candidates are first filtered by whether they can present, then ranked by graphics interface,
// then by device type, and a tie goes to the earlier one. The interface outweighs the device: an
// integrated GPU on Direct3D 12 beats a discrete one on Vulkan.
TEST(AdapterChooser, Direct3d12FirstThenTheDeviceTypeAndOnlyWhatCanPresent) {
    using A = GraphicsApi;
    using D = DeviceType;

    struct Case {
        const char* what;
        std::vector<Adapter> adapters;
        bool has_surface;
        // Index into adapters, or empty where an error is expected. Most winners are listed second
        // or later, so merely taking the first adapter would fail.
        std::optional<std::size_t> expected;
    };

    // The last value of an adapter says whether it can present to the window. It counts only when
    // has_surface is true: without a surface, the discrete GPU marked false still wins over the
    // CPU.
    const std::vector<Case> cases{
        {"discrete beats integrated on one interface",
         {{"igpu", A::Direct3d12, D::IntegratedGpu, true},
          {"dgpu", A::Direct3d12, D::DiscreteGpu, true}},
         true,
         1},
        {"Direct3D 12 beats a better device on Vulkan",
         {{"dgpu-vk", A::Vulkan, D::DiscreteGpu, true},
          {"igpu-dx", A::Direct3d12, D::IntegratedGpu, true}},
         true,
         1},
        {"equal keys keep the first listed",
         {{"a", A::Vulkan, D::IntegratedGpu, true}, {"b", A::Vulkan, D::IntegratedGpu, true}},
         true,
         0},
        {"the device order: virtual before other before CPU",
         {{"cpu", A::Vulkan, D::Cpu, true},
          {"other", A::Vulkan, D::Other, true},
          {"virtual", A::Vulkan, D::VirtualGpu, true}},
         true,
         2},
        {"one that cannot present is never chosen, however good",
         {{"dgpu", A::Direct3d12, D::DiscreteGpu, false}, {"cpu", A::Vulkan, D::Cpu, true}},
         true,
         1},
        {"without a surface nothing is skipped",
         {{"cpu", A::Vulkan, D::Cpu, true}, {"dgpu", A::Direct3d12, D::DiscreteGpu, false}},
         false,
         1},
        {"none can present", {{"x", A::Direct3d12, D::DiscreteGpu, false}}, true, std::nullopt},
        {"no adapters at all", {}, false, std::nullopt},
    };
    for (const Case& c : cases) {
        auto chosen = choose_adapter(c.adapters, c.has_surface);
        if (c.expected) {
            ASSERT_TRUE(chosen) << c.what;
            EXPECT_EQ(*chosen, *c.expected) << c.what;
        } else {
            ASSERT_FALSE(chosen) << c.what;
            // An empty list gives this same message, even when no surface was asked for.
            EXPECT_EQ(chosen.error(), "no graphics adapter can draw to the window");
        }
    }
}

TEST(WindowIcon, ABoardWithTwoStonesOnAClearSquareComputedOnce) {
    const window_icon::Icon& icon = window_icon::load();
    // Compares addresses, not contents: load must hand out the same object again, not an equal
    // copy.
    EXPECT_EQ(&icon, &window_icon::load()) << "one icon for every window";
    ASSERT_EQ(icon.width, 256);
    ASSERT_EQ(icon.height, 256);
    ASSERT_EQ(icon.rgba.size(), 256U * 256U * 4U);
    const auto px = [&](int x, int y) {
        // Pixels lie row after row, four bytes each in the order red, green, blue, alpha. The
        // pixel at x 192, y 64 starts at (64 * 256 + 192) * 4 = 66304.
        const std::size_t i = (static_cast<std::size_t>(y) * 256 + x) * 4;
        return std::array<int, 4>{icon.rgba[i], icon.rgba[i + 1], icon.rgba[i + 2],
                                  icon.rgba[i + 3]};
    };
    EXPECT_EQ(px(0, 0)[3], 0) << "the corners are clear";
    EXPECT_EQ(px(255, 255)[3], 0);
    EXPECT_EQ(px(128, 128)[3], 255);
    EXPECT_LT(px(128, 128)[0], 40) << "the black stone in the middle";
    EXPECT_GT(px(192, 64)[0], 230) << "the white stone";
    const auto board = px(100, 200);
    // Red well above blue tells wood from the grey, black or white of the stones, where the
    // channels lie close together.
    EXPECT_GT(board[0], board[2] + 60) << "the board is wood-coloured";
}

// The icon theme's sizes are the same drawing as the windows' icon: at each, the same places
// (in shares of the side) hold the clear corners, the stones and the board, and at the
// windows' size it is the windows' icon itself.
TEST(WindowIcon, EverySizeIsTheSameDrawing) {
    EXPECT_TRUE(window_icon::paint(256).rgba == window_icon::load().rgba);
    // From the smallest size to twice the window icon's. The pixel tests below are loose bounds
    // because edges fall on different pixels at each size.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        SCOPED_TRACE(size);
        const window_icon::Icon icon = window_icon::paint(size);
        ASSERT_EQ(icon.width, size);
        ASSERT_EQ(icon.height, size);
        ASSERT_EQ(icon.rgba.size(), static_cast<std::size_t>(size) * size * 4);
        const auto px = [&](double fx, double fy) {
            // The share is cut down to a whole pixel: at size 16, 0.39 gives 6 and 0.86 gives 13.
            const auto x = static_cast<std::size_t>(fx * size);
            const auto y = static_cast<std::size_t>(fy * size);
            const std::size_t i = (y * static_cast<std::size_t>(size) + x) * 4;
            return std::array<int, 4>{icon.rgba[i], icon.rgba[i + 1], icon.rgba[i + 2],
                                      icon.rgba[i + 3]};
        };
        EXPECT_EQ(px(0, 0)[3], 0) << "the corners are clear";
        // 0.999 reaches the last pixel at each of these sizes, 15 of 16 and 511 of 512. A share of
        // 1 would index one past the side.
        EXPECT_EQ(px(0.999, 0.999)[3], 0);
        EXPECT_LT(px(0.5, 0.5)[0], 40) << "the black stone in the middle";
        EXPECT_EQ(px(0.5, 0.5)[3], 255);
        EXPECT_GT(px(0.75, 0.25)[0], 230) << "the white stone";
        const auto board = px(0.39, 0.86);
        EXPECT_GT(board[0], board[2] + 60) << "the board is wood-coloured";
        EXPECT_EQ(board[3], 255);
    }
}

}  // namespace
}  // namespace moriv::app::window
