// Region gestures on a whole App's board, drawn headlessly and driven by the pointer: a
// click makes a one-point region and a second click takes it off, a double click clears, a
// drag draws a region out (shown while dragged, with the other list hidden), Alt or Ctrl make
// any tool draw regions, an exclusion over the whole board is refused, and the Region tool
// carries a region without its stones. The rules of the two lists are a table of their own.
#include <algorithm>
#include <optional>

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include "moriv/game/geometry.h"
#include "moriv/game/history.h"

#include "app/app.h"
#include "app/board/board_app.h"
#include "app/board_views.h"
#include "app/frame.h"
#include "app/input/commands.h"
#include "board/analysis_regions.h"
#include "input/key_press.h"
#include "support/draw_probe.h"
#include "support/headless_imgui.h"
#include "ui/access.h"

namespace moriv::app::regions {
namespace {

using input::actions::Action;

game::Region at(std::uint8_t x, std::uint8_t y) {
    return {x, y, x, y};
}

TEST(RegionLists, SetAddTakeOffAndExcludeFollowTheirRules) {
    const game::Region a{2, 2, 5, 5};
    const game::Region b{10, 10, 12, 12};
    // Setting: alone, added once, the whole board is none, a one-point region toggles.
    EXPECT_EQ(after_set(std::vector{a}, b, false, 19, 19), std::vector{b});
    EXPECT_EQ(after_set(std::vector{a}, b, true, 19, 19), (std::vector{a, b}));
    EXPECT_EQ(after_set(std::vector{a, b}, b, true, 19, 19), (std::vector{a, b}));
    EXPECT_TRUE(after_set(std::vector{a}, game::Region{0, 0, 18, 18}, true, 19, 19).empty());
    EXPECT_EQ(after_set(std::vector{at(3, 3)}, at(4, 4), true, 19, 19),
              (std::vector{at(3, 3), at(4, 4)}));
    EXPECT_EQ(after_set(std::vector{at(3, 3), at(4, 4)}, at(3, 3), false, 19, 19),
              std::vector{at(4, 4)});
    // Excluding: appended; again changes nothing unless include regions go with it; the whole
    // board is refused, also when made of pieces.
    EXPECT_EQ(after_exclusion({}, {}, a, 19, 19), std::vector{a});
    EXPECT_FALSE(after_exclusion({}, std::vector{a}, a, 19, 19));
    EXPECT_EQ(after_exclusion(std::vector{b}, std::vector{a}, a, 19, 19), std::vector{a});
    ExclusionRefused refused;
    EXPECT_FALSE(after_exclusion({}, {}, game::Region{0, 0, 8, 8}, 9, 9, &refused));
    EXPECT_TRUE(refused.covers_all);
    EXPECT_FALSE(after_exclusion({}, (std::vector{game::Region{0, 0, 8, 4}}),
                                 game::Region{0, 5, 8, 8}, 9, 9));
    EXPECT_EQ(
        after_exclusion({}, (std::vector{game::Region{0, 0, 8, 4}}), game::Region{0, 5, 8, 7}, 9, 9)
            ->size(),
        2u);
}

class RegionGestures : public ::testing::Test {
protected:
    void SetUp() override { access::set_listening(true); }

    void TearDown() override { access::set_listening(false); }

    // The window's input of the next frame: the key pressed since the last one, if any.
    FrameIo next_io() {
        FrameIo io;
        if (pressed_)
            io.key_presses.push_back(*pressed_);
        pressed_.reset();
        return io;
    }

    void frame() {
        FrameIo io = next_io();
        ui_.frame([&] { frame::update(app_, io); });
    }

    // A key pressed in the next frame, with the modifiers held, as the window passes it on: to
    // the toolkit and to the program's keys alike.
    void press(int glfw_key) {
        ui_.press(glfw_key);
        const ImGuiIO& io = ImGui::GetIO();
        pressed_ = KeyPress{glfw_key, io.KeyCtrl, io.KeyAlt, io.KeyShift, io.KeySuper};
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }

    game::BoardGeometry geometry() {
        const access::Node* node = nullptr;
        for (const access::Node& n : access::last_frame()) {
            if (n.role == access::Role::Board)
                node = &n;
        }
        EXPECT_NE(node, nullptr) << "no board in the accessibility record";
        const auto position = app_.doc.game().position(app_.doc.current);
        game::BoardGeometry g;
        g.columns = position->width();
        g.rows = position->height();
        g.origin = {node->bounds->x, node->bounds->y};
        g.cell = node->bounds->width / static_cast<float>(g.columns - 1);
        return g;
    }

    ImVec2 centre_of(game::Point p) {
        const game::Vec2 c = game::geometry::point_center(geometry(), p);
        return {c.x, c.y};
    }

    void rest_on(game::Point p) {
        frame();
        ImGui::GetIO().MousePos = centre_of(p);
        frame();
    }

    void click(game::Point p) {
        rest_on(p);
        ImGuiIO& io = ImGui::GetIO();
        io.MouseDown[0] = true;
        frame();
        io.MouseDown[0] = false;
        frame();
    }

    // A press at `from`, the pointer carried to `to` in steps; let go unless `hold`.
    void drag(game::Point from, game::Point to, bool hold = false) {
        rest_on(from);
        ImGuiIO& io = ImGui::GetIO();
        io.MouseDown[0] = true;
        frame();
        const ImVec2 a = centre_of(from);
        const ImVec2 b = centre_of(to);
        for (int i = 1; i <= 4; ++i) {
            io.MousePos = ImVec2(a.x + (b.x - a.x) * static_cast<float>(i) / 4,
                                 a.y + (b.y - a.y) * static_cast<float>(i) / 4);
            frame();
        }
        if (hold)
            return;
        io.MouseDown[0] = false;
        frame();
        frames(2);  // the double-click window of the press passes
        for (int i = 0; i < 20; ++i)
            frame();
    }

    const std::vector<game::Region>& includes() { return app_.doc.game().analysis_regions(); }

    const std::vector<game::Region>& excludes() { return app_.doc.game().analysis_exclusions(); }

    // Whether the last frame outlined the region in the colour (its left side is looked at).
    bool outlined(game::Region r, ImU32 colour) {
        const ImVec2 a = centre_of({r.x0, r.y0});
        const ImVec2 b = centre_of({r.x1, r.y1});
        const float half = geometry().cell / 2;
        return testing::drawn_at(*ImGui::GetDrawData(),
                                 ImVec2(std::min(a.x, b.x) - half, (a.y + b.y) / 2), colour);
    }

    testing::HeadlessImgui ui_;
    App app_;
    std::optional<KeyPress> pressed_;
};

TEST_F(RegionGestures, AClickMakesAOnePointRegionASecondTakesItOffADoubleClickClears) {
    input::run(app_, Action::Region);
    frames(2);
    click({3, 3});
    EXPECT_EQ(includes(), std::vector{at(3, 3)});
    EXPECT_TRUE(input::available(app_, Action::ClearRegions));
    frames(30);
    click({3, 3});
    EXPECT_TRUE(includes().empty()) << "the second click takes the point off";
    EXPECT_FALSE(input::available(app_, Action::ClearRegions));
    frames(30);
    // Shift adds; a double click analyses the whole board again as one step.
    click({4, 4});
    frames(30);
    ImGui::GetIO().KeyShift = true;
    click({6, 6});
    ImGui::GetIO().KeyShift = false;
    EXPECT_EQ(includes(), (std::vector{at(4, 4), at(6, 6)}));
    const std::size_t steps = app_.doc.history.undo.size();
    frames(30);
    click({10, 10});
    click({10, 10});
    EXPECT_TRUE(includes().empty());
    EXPECT_TRUE(excludes().empty());
    EXPECT_EQ(app_.doc.history.undo.size(), steps + 2)
        << "the first click made a region, the double click cleared: two steps";
    ASSERT_TRUE(game::history::undo(app_.doc.history, app_.doc.game()));
    ASSERT_TRUE(game::history::undo(app_.doc.history, app_.doc.game()));
    EXPECT_EQ(includes(), (std::vector{at(4, 4), at(6, 6)}));
}

TEST_F(RegionGestures, ADragShowsTheRegionWhileDrawnAndMakesItOnRelease) {
    input::run(app_, Action::ExcludeRegion);
    frames(2);
    drag({0, 0}, {2, 1});
    EXPECT_EQ(excludes(), (std::vector{game::Region{0, 0, 2, 1}}));
    frame();
    EXPECT_TRUE(outlined({0, 0, 2, 1}, IM_COL32(214, 84, 72, 255)));
    // Drawing an analysis region hides the exclusions while it is drawn and removes them.
    input::run(app_, Action::Region);
    drag({5, 5}, {8, 7}, true);
    ASSERT_TRUE(app_.board_input.region_drag);
    const ImU32 blue = IM_COL32(90, 150, 230, 255);
    const ImU32 red = IM_COL32(214, 84, 72, 255);
    const game::Region drawn{5, 5, 8, 7};
    const game::Region excluded{0, 0, 2, 1};
    frame();
    EXPECT_TRUE(outlined(drawn, blue)) << "the region so far";
    EXPECT_FALSE(outlined(excluded, red)) << "the other list is hidden";
    EXPECT_EQ(excludes().size(), 1u) << "nothing is made before the release";
    ImGui::GetIO().MouseDown[0] = false;
    frames(2);
    EXPECT_EQ(includes(), std::vector{drawn});
    EXPECT_TRUE(excludes().empty());
    frame();
    EXPECT_TRUE(outlined(drawn, blue)) << "now the game's own region";

    // A drag that ends off the board makes nothing.
    drag({1, 1}, {3, 3}, true);
    ImGui::GetIO().MousePos = ImVec2(2, 2);
    frame();
    ImGui::GetIO().MouseDown[0] = false;
    frames(2);
    EXPECT_EQ(includes(), (std::vector{game::Region{5, 5, 8, 7}}));
}

TEST_F(RegionGestures, AltOrCtrlMakeAnyToolDrawRegionsAndAnExclusionOfEverythingIsRefused) {
    frames(2);
    const game::NodeKey root = app_.doc.current;
    ImGui::GetIO().KeyCtrl = true;
    drag({2, 2}, {4, 4});
    ImGui::GetIO().KeyCtrl = false;
    EXPECT_EQ(includes(), (std::vector{game::Region{2, 2, 4, 4}}));
    EXPECT_EQ(app_.doc.current, root) << "the Play tool played nothing";
    ImGui::GetIO().KeyAlt = true;
    click({9, 9});
    ImGui::GetIO().KeyAlt = false;
    EXPECT_EQ(includes(), std::vector{at(9, 9)});
    EXPECT_EQ(app_.doc.current, root);

    input::run(app_, Action::ExcludeRegion);
    drag({0, 0}, {18, 18});
    EXPECT_EQ(includes(), std::vector{at(9, 9)}) << "refused: nothing changed";
    EXPECT_TRUE(excludes().empty());
    ASSERT_FALSE(app_.shell.notices.items().empty());
    EXPECT_EQ(app_.shell.notices.items().back().text,
              "That exclusion would leave nothing to analyze");
}

TEST_F(RegionGestures, TheRegionToolCarriesARegionAndLeavesItsStones) {
    board::testing::open_record(app_, "(;GM[1]FF[4]SZ[19]AB[cc][dd])");
    input::run(app_, Action::Region);
    frames(2);
    drag({2, 2}, {3, 3});
    ASSERT_EQ(includes(), (std::vector{game::Region{2, 2, 3, 3}}));
    drag({2, 2}, {7, 6});
    EXPECT_EQ(includes(), (std::vector{game::Region{7, 6, 8, 7}}));
    const auto position = app_.doc.game().position(app_.doc.current);
    EXPECT_EQ(position->at({2, 2}), 1);
    EXPECT_EQ(position->at({3, 3}), 1);
    EXPECT_EQ(position->at({7, 6}), 0);
    // With Shift a drag inside draws another region instead.
    ImGui::GetIO().KeyShift = true;
    drag({7, 6}, {10, 10});
    ImGui::GetIO().KeyShift = false;
    EXPECT_EQ(includes(), (std::vector{game::Region{7, 6, 8, 7}, game::Region{7, 6, 10, 10}}));
}

// A region drag belongs to the record it began on: the next record reuses its node keys, and
// letting go after that record replaced it draws nothing there.
TEST_F(RegionGestures, ADragFromAReplacedRecordDrawsNothingInTheNextOne) {
    board::testing::open_record(app_, "(;GM[1]FF[4]SZ[19])");
    input::run(app_, Action::Region);
    frames(2);
    const game::NodeKey root = app_.doc.current;
    drag({2, 2}, {5, 5}, true);
    ASSERT_TRUE(app_.board_input.region_drag);
    board::testing::open_record(app_, "(;GM[1]FF[4]SZ[19]C[the next record])");
    ASSERT_EQ(app_.doc.current, root) << "the next record's root has the same key";
    frame();
    ImGui::GetIO().MouseDown[0] = false;
    frames(3);
    EXPECT_TRUE(includes().empty());
    EXPECT_TRUE(excludes().empty());
    EXPECT_FALSE(app_.board_input.region_drag);
    EXPECT_TRUE(app_.doc.history.undo.empty());
}

// The keyboard clicks where the pointer rests: Enter with a region tool makes and takes off
// a one-point region, with Ctrl held it makes one whatever the tool, and with the Play tool it
// plays there; a key that runs a command (Space, "deeper" in the standard keys) clicks
// nothing, nor does a key pressed with the pointer away from the board or while another window
// has the keyboard.
TEST_F(RegionGestures, EnterOverTheBoardClicksWhereThePointerRests) {
    const auto enter_on = [&](game::Point p, int key = GLFW_KEY_ENTER) {
        rest_on(p);
        press(key);
        frames(2);
    };
    // The standard keys, where Space runs "deeper".
    app_.shell.keymap = input::keymap::keymap_for(input::keymap::KeyPreset::Katrain, {});
    input::run(app_, Action::Region);
    frames(2);
    enter_on({3, 3});
    EXPECT_EQ(includes(), std::vector{at(3, 3)});
    enter_on({3, 3}, GLFW_KEY_KP_ENTER);
    EXPECT_TRUE(includes().empty()) << "a second activation takes the point off";
    ImGui::GetIO().KeyShift = true;
    enter_on({4, 4});
    enter_on({6, 6});
    ImGui::GetIO().KeyShift = false;
    EXPECT_EQ(includes(), (std::vector{at(4, 4), at(6, 6)})) << "Shift adds";

    input::run(app_, Action::ExcludeRegion);
    enter_on({0, 0});
    EXPECT_EQ(excludes(), std::vector{at(0, 0)});
    EXPECT_TRUE(includes().empty());

    // The Play tool: Ctrl makes it a region click (a lone Alt would reach for the menu bar);
    // without, it plays.
    input::run(app_, Action::ToolPlay);
    frames(2);
    const game::NodeKey root = app_.doc.current;
    ImGui::GetIO().KeyCtrl = true;
    enter_on({9, 9});
    ImGui::GetIO().KeyCtrl = false;
    EXPECT_EQ(includes(), std::vector{at(9, 9)});
    EXPECT_EQ(app_.doc.current, root) << "the Play tool played nothing";
    enter_on({5, 5}, GLFW_KEY_SPACE);
    EXPECT_EQ(app_.doc.current, root) << "Space runs its command and clicks nothing";
    enter_on({5, 5});
    ASSERT_NE(app_.doc.current, root);
    const auto mv = app_.doc.game().entry(app_.doc.current).move();
    ASSERT_TRUE(mv);
    EXPECT_EQ(mv->point(), (game::Point{5, 5}));

    // Away from the board the key clicks nothing.
    const game::NodeKey played = app_.doc.current;
    ImGui::GetIO().MousePos = ImVec2(1, 1);
    frame();
    press(GLFW_KEY_ENTER);
    frames(2);
    EXPECT_EQ(app_.doc.current, played);

    // Nor while another window has the keyboard (as the file browser keeps its Enter).
    const auto with_other_window = [&](bool focus) {
        FrameIo io = next_io();
        ui_.frame([&] {
            frame::update(app_, io);
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(40, 40));
            ImGui::Begin("Another window");
            ImGui::End();
            if (focus)
                ImGui::SetWindowFocus("Another window");
        });
    };
    with_other_window(true);
    ImGui::GetIO().MousePos = centre_of({6, 5});
    with_other_window(false);
    press(GLFW_KEY_ENTER);
    with_other_window(false);
    with_other_window(false);
    EXPECT_EQ(app_.doc.current, played);
}

}  // namespace
}  // namespace moriv::app::regions
