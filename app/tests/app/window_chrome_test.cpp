// The chrome around the main window's areas: the analysis strip's count (a table), the Focus
// Mode hint's timing, and on a whole App drawn headlessly: the strip under the menu bar with
// its progress line, Focus Mode hiding the bar and the strip while its hint shows for three
// seconds.
#include "app/window_chrome.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <imgui.h>

#include "moriv/docking/tree.h"

#include "app/app.h"
#include "app/frame.h"
#include "app/input/commands.h"
#include "support/headless_imgui.h"
#include "ui/access.h"

namespace moriv::app::window_chrome {
namespace {

namespace dk = moriv::docking;
using input::actions::Action;

TEST(AnalysisStripCount, NewPositionsGrowTheTotalAndANewGenerationOrAnEmptyQueueStartsAgain) {
    struct Case {
        const char* what;
        std::optional<QueueProgress> stored;
        std::uint64_t generation;
        std::uint64_t outstanding;
        QueueProgress expected;
    };

    const Case cases[] = {
        {"first count", std::nullopt, 1, 10, {1, 10, 10}},
        {"four more queued", QueueProgress{1, 10, 10}, 1, 14, {1, 14, 14}},
        {"two answered", QueueProgress{1, 14, 14}, 1, 12, {1, 14, 12}},
        {"answered and queued at once", QueueProgress{1, 14, 12}, 1, 13, {1, 15, 13}},
        {"a cancellation: new generation", QueueProgress{1, 14, 12}, 2, 9, {2, 9, 9}},
        {"the queue had emptied", QueueProgress{1, 14, 0}, 1, 3, {1, 3, 3}},
        {"nothing outstanding", QueueProgress{1, 14, 2}, 1, 0, {1, 14, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(count_progress(c.stored, c.generation, c.outstanding), c.expected) << c.what;
}

TEST(FocusHint, OpaqueForTwoAndAHalfSecondsThenFadingOutByThree) {
    EXPECT_EQ(focus_hint_alpha(-0.1), std::nullopt);
    EXPECT_EQ(focus_hint_alpha(0.0), 1.0F);
    EXPECT_EQ(focus_hint_alpha(2.49), 1.0F);
    EXPECT_NEAR(*focus_hint_alpha(2.75), 0.5F, 1e-5);
    EXPECT_NEAR(*focus_hint_alpha(2.999), 0.002F, 1e-3);
    EXPECT_EQ(focus_hint_alpha(3.0), std::nullopt);
}

class WindowChrome : public ::testing::Test {
protected:
    void SetUp() override { access::set_listening(true); }

    void TearDown() override { access::set_listening(false); }

    FrameIo frames(int count, float seconds_each = 1.0F / 60) {
        FrameIo io;
        for (int i = 0; i < count; ++i) {
            ImGui::GetIO().DeltaTime = seconds_each;
            io = FrameIo{};
            ui.frame([&]() { frame::update(app, io); });
        }
        return io;
    }

    std::optional<access::Node> find(access::Role role, std::string_view name) {
        for (const access::Node& n : access::last_frame()) {
            if (n.role == role && n.name == name)
                return n;
        }
        return std::nullopt;
    }

    std::optional<access::Node> hint() {
        for (const access::Node& n : access::last_frame()) {
            if (n.role == access::Role::Text && n.name.starts_with("Focus Mode"))
                return n;
        }
        return std::nullopt;
    }

    testing::HeadlessImgui ui{ImVec2(1200, 800)};
    App app;
};

TEST_F(WindowChrome, TheStripStandsUnderTheMenuBarAboveTheAreasAndNamesWhatTheEngineDoes) {
    frames(3);
    const auto strip = find(access::Role::Group, "Analysis progress");
    const auto file = find(access::Role::Menu, "File");
    ASSERT_TRUE(strip && file);
    EXPECT_EQ(strip->value, "Analysis idle");
    EXPECT_FLOAT_EQ(strip->bounds->height, PROGRESS_STRIP_HEIGHT);
    EXPECT_FLOAT_EQ(strip->bounds->width, 1200.0F);
    EXPECT_GE(strip->bounds->y, file->bounds->y + file->bounds->height - 0.5F);
    for (const access::Node& n : access::last_frame()) {
        if (n.role == access::Role::Area && n.bounds) {
            EXPECT_GE(n.bounds->y, strip->bounds->y + PROGRESS_STRIP_HEIGHT - 0.5F) << n.name;
        }
    }
    // A mode that runs until stopped fills the strip and says so.
    app.commands.mode.mode = AnalysisMode::Deeper;
    const FrameIo io = frames(1);
    EXPECT_EQ(find(access::Role::Group, "Analysis progress")->value, "Continuous analysis");
    EXPECT_TRUE(io.wake_at) << "the pulse moves while the engine works";
    const ProgressView view = progress_view(app);
    EXPECT_TRUE(view.active);
    EXPECT_FLOAT_EQ(view.fraction, 1.0F);
    app.shell.settings.display.animations = false;
    EXPECT_FALSE(progress_view(app).animate);
}

TEST_F(WindowChrome, FocusModeHidesTheBarsAndItsHintGoesThreeSecondsAfterItCameOn) {
    frames(2);
    // Focus Mode needs another area to hide.
    input::run(app, Action::AddLeftColumn);
    frames(2);
    app.docking.ui.current_area =
        dk::AreaRef{std::nullopt, dk::tree::leaves(app.docking.layout).back()};
    input::run(app, Action::FocusMode);
    ASSERT_TRUE(focus_mode(app));
    frames(2);
    EXPECT_FALSE(find(access::Role::Menu, "File"));
    EXPECT_FALSE(find(access::Role::Group, "Analysis progress"));
    const auto shown = hint();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->name, focus_hint_text(app));
    EXPECT_LT(shown->bounds->y, 40.0F) << "at the top of the window";
    // Opaque until 2.5 s: one wake then; fading: a frame every frame.
    FrameIo io = frames(1, 1.0F);
    EXPECT_TRUE(hint());
    EXPECT_TRUE(io.wake_at);
    frames(1, 1.4F);
    io = frames(1, 0.2F);
    EXPECT_TRUE(hint());
    EXPECT_TRUE(io.repaint);
    frames(1, 0.5F);
    EXPECT_FALSE(hint());
    EXPECT_FALSE(find(access::Role::Menu, "File"));

    // Leaving brings the bars back; coming back shows the hint again.
    input::run(app, Action::FocusMode);
    frames(2);
    EXPECT_FALSE(focus_mode(app));
    EXPECT_TRUE(find(access::Role::Menu, "File"));
    EXPECT_TRUE(find(access::Role::Group, "Analysis progress"));
    EXPECT_FALSE(hint());
    input::run(app, Action::FocusMode);
    frames(1);
    EXPECT_TRUE(hint());
}

}  // namespace
}  // namespace moriv::app::window_chrome
