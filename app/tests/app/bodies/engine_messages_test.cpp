// What the areas of the default window say while the engine cannot analyse: each analysis area
// says it in words, and one place at a time asks for what the engine needs.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <imgui_internal.h>

#include "app/app.h"
#include "app/frame.h"
#include "app/layouts/experience.h"
#include "app/settings_sync.h"
#include "support/headless_imgui.h"
#include "ui/access.h"
#include "ui/interface_style.h"

namespace moriv::app {
namespace {

struct Shown {
    std::string area;  // the area a node lies in ("" outside every area)
    access::Node node;
};

class EngineMessages : public ::testing::Test {
protected:
    void SetUp() override {
        access::set_listening(true);
        experience::apply_standard_layout(app_, experience::Experience::Advanced);
    }

    void TearDown() override { access::set_listening(false); }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            FrameIo io;
            ui_.frame([&] { frame::update(app_, io); });
        }
    }

    // The texts and buttons of the last frame on the screen, each with the area it lies in.
    std::vector<Shown> shown() const {
        std::vector<access::Node> areas;
        std::vector<Shown> out;
        for (const access::Node& n : access::last_frame()) {
            if (n.role == access::Role::Area && n.bounds)
                areas.push_back(n);
        }
        for (const access::Node& n : access::last_frame()) {
            if ((n.role != access::Role::Text && n.role != access::Role::Button) || !n.bounds ||
                n.hidden.value_or(false))
                continue;
            const float x = n.bounds->x + n.bounds->width / 2;
            const float y = n.bounds->y + n.bounds->height / 2;
            std::string in;
            for (const access::Node& a : areas) {
                if (x >= a.bounds->x && x < a.bounds->x + a.bounds->width && y >= a.bounds->y &&
                    y < a.bounds->y + a.bounds->height)
                    in = a.name;
            }
            out.push_back({in, n});
        }
        return out;
    }

    std::vector<std::string> buttons_named(const std::string& label) const {
        std::vector<std::string> out;
        for (const Shown& s : shown()) {
            if (s.node.role == access::Role::Button && s.node.name == label)
                out.push_back(s.area);
        }
        return out;
    }

    bool says_in(const std::string& area, const std::string& start) const {
        const auto all = shown();
        return std::any_of(all.begin(), all.end(), [&](const Shown& s) {
            return s.area == area && s.node.role == access::Role::Text &&
                   (s.node.name.starts_with(start) || s.node.value.starts_with(start));
        });
    }

    testing::HeadlessImgui ui_;
    App app_;
};

TEST_F(EngineMessages, OnAFirstLaunchTheAnalysisAreasSayItAndTheBoardAloneAsks) {
    struct Case {
        const char* name;
        engine::IndicatorState state;
        const char* message;  // the start of what the board, the chart and the maps say
        const char* note;     // and of the Candidates' and the Summary's note
        const char* button;   // the board's one button
    };

    const Case cases[] = {
        {"no engine", engine::indicator::Absent{"no KataGo program was found"},
         "No engine is set up.", "No engine: ", "Set up an engine\u2026"},
        {"a failed engine", engine::indicator::Failed{"it crashed"}, "The engine stopped.",
         "Engine failed: ", "Try again"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app_.shell.engine.indicator = c.state;
        frames(3);
        for (const char* area :
             {"Board area", "Chart area", "Darodavuz Board area", "Darodavuz Graph area"})
            EXPECT_TRUE(says_in(area, c.message)) << area;
        for (const char* area : {"Summary area", "Candidates area"})
            EXPECT_TRUE(says_in(area, c.note)) << area;
        EXPECT_EQ(buttons_named(c.button), std::vector<std::string>{"Board area"});
    }

    // The board's button does what the popover's would.
    app_.shell.engine.indicator = engine::indicator::Absent{"no KataGo program was found"};
    frames(2);
    const auto all = shown();
    const auto button = std::find_if(all.begin(), all.end(), [](const Shown& s) {
        return s.node.role == access::Role::Button && s.node.name == "Set up an engine\u2026";
    });
    ASSERT_NE(button, all.end());
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = {button->node.bounds->x + button->node.bounds->width / 2,
                   button->node.bounds->y + button->node.bounds->height / 2};
    frames(1);
    io.MouseDown[0] = true;
    frames(1);
    io.MouseDown[0] = false;
    frames(2);
    // The Engine & Model window opens at its Engine tab.
    EXPECT_TRUE(app_.commands.windows.engine_setup);
    EXPECT_EQ(app_.commands.windows.engine_setup_tab, 0);
    for (const auto& notice : app_.shell.notices.items())
        EXPECT_NE(notice.text, "Engine & Model\u2026 is not available yet");
    io.MousePos = {-1, -1};

    // Once the status popover is up, it asks, and the board only says it.
    app_.commands.windows.engine_setup = false;
    app_.status_panels.engine.popover_request = true;
    frames(3);
    std::vector<std::string> asking;
    for (const access::Node& n : access::last_frame()) {
        if (n.role != access::Role::Button || n.name != "Set up an engine\u2026")
            continue;
        for (const access::Node& w : access::last_frame()) {
            if (w.id == n.parent)
                asking.push_back(w.name);
        }
    }
    EXPECT_EQ(asking, std::vector<std::string>{"Engine status"});
    EXPECT_TRUE(says_in("Board area", "No engine"));
}

// What the engine lacks is said to a screen reader as it comes, once, however many areas show
// it, and again when it changes.
TEST_F(EngineMessages, TheEnginesMessageIsSaidOnceAsItComes) {
    const auto heard = [&](int count) {
        std::vector<std::string> out;
        for (int i = 0; i < count; ++i) {
            frames(1);
            for (const access::Node& n : access::last_frame()) {
                if (n.live && n.role == access::Role::Text)
                    out.push_back(n.name);
            }
        }
        return out;
    };
    frames(2);
    app_.shell.engine.indicator = engine::indicator::Absent{"no model found"};
    EXPECT_EQ(heard(4), std::vector<std::string>{"The engine has no network file."});
    app_.shell.engine.indicator = engine::indicator::Failed{"it crashed"};
    EXPECT_EQ(heard(3), std::vector<std::string>{"The engine stopped."});
}

// At 150 % in a window of 1280 x 800 the board's note goes in the short room above the board;
// its box holds its words and its button whole there (the button's foot was cut), and stays
// inside that room, off the board.
TEST_F(EngineMessages, AtOneHundredAndFiftyPercentTheBoardsNoteHoldsItsButtonWhole) {
    testing::HeadlessImgui ui(ImVec2(1280, 800));
    app_.shell.settings.display.interface_scale = 1.5F;
    (void)settings_sync::set_visuals(0, std::nullopt, 1.5F);
    for (int i = 0; i < 3; ++i) {
        FrameIo io;
        ui.frame([&] { frame::update(app_, io); });
    }
    const auto buttons = buttons_named("Set up an engine\u2026");
    ASSERT_EQ(buttons, std::vector<std::string>{"Board area"});
    const auto& foot = app_.areas.bodies.board_foot;
    ASSERT_TRUE(foot);
    for (const access::Node& n : access::last_frame()) {
        if (n.role != access::Role::Button || n.name != "Set up an engine\u2026")
            continue;
        // The note's own window: the one the button starts in.
        const ImGuiWindow* note = nullptr;
        for (const ImGuiWindow* w : ImGui::GetCurrentContext()->Windows) {
            if (std::string_view(w->Name).starts_with("##empty_message") && w->WasActive &&
                w->Rect().Contains(ImVec2(n.bounds->x + 1, n.bounds->y + 1)))
                note = w;
        }
        ASSERT_NE(note, nullptr);
        EXPECT_LE(n.bounds->y + n.bounds->height, note->Pos.y + note->Size.y + 0.5F);
        EXPECT_LE(note->Pos.y + note->Size.y, foot->board.min_y + 0.5F);
        EXPECT_GE(note->Pos.y, foot->area.min_y - 0.5F);
    }
    (void)settings_sync::set_visuals(0, std::nullopt, 1.0F);
}

// In the Simple layout, in a window of 1280 x 800 (where the board fills its area's height)
// and of 1920 x 1080 (where the room beside the board is narrower than the button), the board's
// note stands off the board, inside its area, with its button whole.
TEST_F(EngineMessages, InTheSimpleLayoutTheBoardsNoteCoversNoPointAndHoldsItsButtonWhole) {
    experience::apply_standard_layout(app_, experience::Experience::Simple);
    for (const ImVec2 window : {ImVec2(1280, 800), ImVec2(1920, 1080)}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(window.x)));
        testing::HeadlessImgui ui(window);
        app_.areas.bodies.board_foot.reset();
        for (int i = 0; i < 3; ++i) {
            FrameIo io;
            ui.frame([&] { frame::update(app_, io); });
        }
        ASSERT_EQ(buttons_named("Set up an engine\u2026"), std::vector<std::string>{"Board area"});
        const auto& foot = app_.areas.bodies.board_foot;
        ASSERT_TRUE(foot);
        const game::Rect board = foot->board;
        for (const access::Node& n : access::last_frame()) {
            if (n.role != access::Role::Button || n.name != "Set up an engine\u2026")
                continue;
            const ImGuiWindow* note = nullptr;
            for (const ImGuiWindow* w : ImGui::GetCurrentContext()->Windows) {
                if (std::string_view(w->Name).starts_with("##empty_message") && w->WasActive &&
                    w->Rect().Contains(ImVec2(n.bounds->x + 1, n.bounds->y + 1)))
                    note = w;
            }
            ASSERT_NE(note, nullptr);
            const ImRect box = note->Rect();
            const bool apart = box.Max.x <= board.min_x + 0.5F || box.Min.x >= board.max_x - 0.5F ||
                               box.Max.y <= board.min_y + 0.5F || box.Min.y >= board.max_y - 0.5F;
            EXPECT_TRUE(apart) << "the note " << box.Min.x << "," << box.Min.y << " " << box.Max.x
                               << "," << box.Max.y << " covers the board " << board.min_x << ","
                               << board.min_y << " " << board.max_x << "," << board.max_y;
            EXPECT_LE(n.bounds->x + n.bounds->width, box.Max.x - 0.5F) << "the button is cut";
            EXPECT_LE(box.Max.y, foot->area.max_y + 0.5F);
        }
    }
}

}  // namespace
}  // namespace moriv::app
