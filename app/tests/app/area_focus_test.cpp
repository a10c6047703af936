// Moving the keyboard between the main window's areas and into their lists, in whole frames of
// a headless App with a record open: F6 and Shift+F6 from area to area (round at the ends, each
// reached one announced), Tab into the Moves list on the current move and out of it again,
// the step keys stepping the game while no list or field has the focus, and Return and Space
// in a list or a field acting there alone with the pointer resting on the board.
#include "app/area_focus.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <imgui_internal.h>

#include "moriv/docking/ops.h"
#include "moriv/review/review.h"

#include "app/app.h"
#include "app/frame.h"
#include "app/input/commands.h"
#include "app/navigation.h"
#include "areas.h"
#include "input/keymap.h"
#include "panels/record_fixture.h"
#include "support/fresh_app.h"
#include "support/headless_imgui.h"
#include "ui/access.h"

namespace moriv::app {
namespace {

namespace dk = moriv::docking;
namespace fs = std::filesystem;

TEST(AreaFocusStep, GoesRoundTheAreasBothWays) {
    const dk::DockNodeKey a{1, 1};
    const dk::DockNodeKey b{2, 1};
    const dk::DockNodeKey c{3, 1};
    const dk::DockNodeKey gone{9, 1};
    const std::vector<dk::DockNodeKey> order{a, b, c};

    struct Case {
        const char* name;
        std::optional<dk::DockNodeKey> from;
        bool forward;
        dk::DockNodeKey to;
    };

    for (const Case& k :
         {Case{"on", a, true, b}, Case{"round the end", c, true, a}, Case{"back", b, false, a},
          Case{"back round the start", a, false, c}, Case{"from none", std::nullopt, true, a},
          Case{"back from none", std::nullopt, false, c},
          Case{"from an area gone", gone, true, a}}) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(area_focus::step_from(order, k.from, k.forward), k.to);
    }
    EXPECT_EQ(area_focus::step_from({}, a, true), std::nullopt);
    EXPECT_EQ(area_focus::step_from({a}, a, true), a);
}

class AreaKeys : public ::testing::Test {
protected:
    void SetUp() override {
        access::set_listening(true);
        ui_.keyboard_navigation();
        dir_ = testing::test_folder("moriv-area-keys-");
        const fs::path record = dir_ / "game.sgf";
        std::ofstream(record) << "(;GM[1]FF[4]SZ[19];B[pd];W[dd];B[pq];W[dp];B[fc];W[cf])";
        startup::StartupOptions opts = testing::data_folder_options(dir_);
        opts.file = record;
        app_ = testing::build_app(std::move(opts));
        ASSERT_TRUE(app_);
        for (int i = 0; i < 200 && !app_->doc.document.path; ++i)
            frame();
        ASSERT_TRUE(app_->doc.document.path);
        frame();
        frame();
    }

    void TearDown() override {
        app_.reset();
        access::set_listening(false);
        fs::remove_all(dir_);
    }

    void frame(std::vector<KeyPress> presses = {}) {
        FrameIo io;
        io.main_window.inner_width = 1280;
        io.main_window.inner_height = 820;
        io.key_presses = std::move(presses);
        ui_.frame([&]() { frame::update(*app_, io); });
        texts_.clear();
        for (const access::Node& n : access::last_frame()) {
            if (n.live)
                texts_.push_back(n.name);
        }
    }

    // A key as the window passes it on: to the toolkit and to the program's keys alike.
    void key(int glfw_key, bool shift = false) {
        if (shift) {
            ui_.press_shifted(glfw_key);
        } else {
            ui_.press(glfw_key);
        }
        KeyPress p;
        p.key = glfw_key;
        p.shift = shift;
        frame({p});
        heard_ = texts_;
        frame();
    }

    // The name of the area that is current ("" for none).
    std::string current_area() const {
        const auto& c = app_->docking.ui.current_area;
        if (!c || c->window)
            return "";
        const auto content = dk::tree::leaf_content(app_->docking.layout, c->key);
        const auto* area = content ? content->as<areas::Area>() : nullptr;
        return area != nullptr ? areas::area_label(area->editor) : "";
    }

    // The areas of the main window as laid out, by their names, in the layout's order.
    std::vector<std::string> shown() const {
        std::vector<std::string> out;
        const dk::AreaRects* rects =
            dk::ops::last_layout(app_->docking.ui.area_rects, std::nullopt);
        if (rects == nullptr)
            return out;
        for (const dk::LeafRect& leaf : rects->layout.leaves) {
            const auto content = dk::tree::leaf_content(app_->docking.layout, leaf.key);
            const auto* area = content ? content->as<areas::Area>() : nullptr;
            out.push_back(area != nullptr ? areas::area_label(area->editor) : "?");
        }
        return out;
    }

    // The middle of the first area of that name as last laid out.
    std::optional<ImVec2> middle_of(const std::string& name) const {
        const dk::AreaRects* rects =
            dk::ops::last_layout(app_->docking.ui.area_rects, std::nullopt);
        if (rects == nullptr)
            return std::nullopt;
        for (const dk::LeafRect& leaf : rects->layout.leaves) {
            const auto content = dk::tree::leaf_content(app_->docking.layout, leaf.key);
            const auto* area = content ? content->as<areas::Area>() : nullptr;
            if (area != nullptr && areas::area_label(area->editor) == name)
                return ImVec2((leaf.rect.min_x + leaf.rect.max_x) / 2,
                              (leaf.rect.min_y + leaf.rect.max_y) / 2);
        }
        return std::nullopt;
    }

    testing::HeadlessImgui ui_;
    fs::path dir_;
    std::unique_ptr<App> app_;
    std::vector<std::string> texts_;
    std::vector<std::string> heard_;
};

TEST_F(AreaKeys, F6GoesRoundTheAreasBothWaysAndEachIsAnnounced) {
    const std::vector<std::string> order = shown();
    ASSERT_GE(order.size(), 3U);
    // Forward through every area in the layout's order, each heard as it is reached, and
    // round from the last to the first.
    std::vector<std::string> reached;
    std::vector<std::string> heard;
    for (std::size_t i = 0; i <= order.size(); ++i) {
        key(GLFW_KEY_F6);
        reached.push_back(current_area());
        heard.insert(heard.end(), heard_.begin(), heard_.end());
    }
    std::vector<std::string> expected = order;
    expected.push_back(order.front());
    EXPECT_EQ(reached, expected);
    EXPECT_EQ(heard, expected);
    // Back: round from the first to the last, then the one before it.
    key(GLFW_KEY_F6, true);
    EXPECT_EQ(current_area(), order.back());
    EXPECT_EQ(heard_, std::vector<std::string>{order.back()});
    key(GLFW_KEY_F6, true);
    EXPECT_EQ(current_area(), order[order.size() - 2]);
}

TEST_F(AreaKeys, F6StaysACommandWhereTheKeymapBindsIt) {
    // CGoban's keys put the circle tool on F6: it stays that, and Shift+F6 still moves.
    app_->shell.keymap =
        input::keymap::keymap_for(input::keymap::KeyPreset::Cgoban, input::keymap::CustomKeys{});
    key(GLFW_KEY_F6);
    EXPECT_EQ(current_area(), "");
    EXPECT_TRUE(heard_.empty());
    key(GLFW_KEY_F6, true);
    EXPECT_EQ(current_area(), shown().back());
}

// The focused control as a screen reader hears it: its role and name.
std::string focused() {
    for (const access::Node& n : access::last_frame()) {
        if (n.focused == true)
            return (n.role == access::Role::Row ? "row " : "other ") + n.name;
    }
    return "";
}

TEST_F(AreaKeys, TabReachesTheCurrentMoveInTheMovesListAndTheArrowsMoveInIt) {
    const game::NodeKey last = app_->doc.current;
    while (current_area() != "Moves area")
        key(GLFW_KEY_F6);
    EXPECT_EQ(focused(), "");
    // The list is the area's one stop, reached on the current move (White's C14); Tab goes
    // round to it again.
    key(GLFW_KEY_TAB);
    EXPECT_EQ(focused(), "row Move 6, White C14");
    key(GLFW_KEY_TAB);
    EXPECT_EQ(focused(), "row Move 6, White C14");
    // Up and Down move in the list without stepping the game; Enter goes to the move reached.
    key(GLFW_KEY_UP);
    EXPECT_EQ(focused(), "row Move 5, Black F17");
    key(GLFW_KEY_UP);
    EXPECT_EQ(focused(), "row Move 4, White D4");
    key(GLFW_KEY_DOWN);
    EXPECT_EQ(focused(), "row Move 5, Black F17");
    EXPECT_EQ(app_->doc.current, last);
    key(GLFW_KEY_ENTER);
    EXPECT_NE(app_->doc.current, last);
    const game::NodeKey chosen = app_->doc.current;
    EXPECT_EQ(app_->doc.game().parent(last), chosen);
    // Escape takes the keyboard off the list; the step keys are the program's again.
    key(GLFW_KEY_ESCAPE);
    EXPECT_EQ(focused(), "");
    key(GLFW_KEY_RIGHT);
    EXPECT_EQ(app_->doc.current, last);
}

TEST_F(AreaKeys, TheStepKeysStepTheGameWithTheKeyboardOnTheBoard) {
    const game::NodeKey last = app_->doc.current;
    // From a control with the focus mark elsewhere, F6 to the board takes the mark off.
    while (current_area() != "Moves area")
        key(GLFW_KEY_F6);
    key(GLFW_KEY_TAB);
    ASSERT_EQ(focused(), "row Move 6, White C14");
    while (current_area() != "Board area")
        key(GLFW_KEY_F6);
    EXPECT_EQ(focused(), "");
    key(GLFW_KEY_LEFT);
    EXPECT_EQ(app_->doc.game().parent(last), app_->doc.current);
    key(GLFW_KEY_RIGHT);
    EXPECT_EQ(app_->doc.current, last);
}

TEST_F(AreaKeys, F6GoesRoundWithThePointerRestingOnTheBoardAndTabEntersTheAreaReached) {
    const std::vector<std::string> order = shown();
    ASSERT_GE(order.size(), 3U);
    const std::optional<ImVec2> board = middle_of("Board area");
    ASSERT_TRUE(board);
    ui_.pointer(*board, false);
    frame();
    frame();
    // The pointer resting on the board takes nothing: F6 goes round every area as it does
    // with the pointer away, and Shift+F6 back.
    std::vector<std::string> reached;
    for (std::size_t i = 0; i < order.size(); ++i) {
        key(GLFW_KEY_F6);
        reached.push_back(current_area());
        frame();
        EXPECT_EQ(current_area(), reached.back()) << "a frame later";
    }
    EXPECT_EQ(reached, order);
    key(GLFW_KEY_F6, true);
    EXPECT_EQ(current_area(), order[order.size() - 2]);
    // Tab goes into the area the keyboard reached, not the board under the pointer.
    for (std::size_t i = 0; i < order.size() && current_area() != "Moves area"; ++i)
        key(GLFW_KEY_F6);
    ASSERT_EQ(current_area(), "Moves area");
    key(GLFW_KEY_TAB);
    EXPECT_EQ(current_area(), "Moves area");
    EXPECT_EQ(focused(), "row Move 6, White C14");
    // A click on the board is what takes the current area there.
    key(GLFW_KEY_ESCAPE);
    ui_.pointer(*board, true);
    frame();
    ui_.pointer(*board, false);
    frame();
    EXPECT_EQ(current_area(), "Board area");
}

TEST_F(AreaKeys, ANoticeIsHeardOnceAndF6ReachesItsButtonsAfterTheLastArea) {
    const std::vector<std::string> order = shown();
    ASSERT_GE(order.size(), 2U);
    // Whatever the start-up said has gone.
    app_->shell.notices.items().clear();
    frame();
    const std::string text = "Could not load photo.sgf: it is not a game record";
    app_->shell.notices.error(text);
    std::vector<std::string> heard;
    for (int i = 0; i < 3; ++i) {
        frame();
        heard.insert(heard.end(), texts_.begin(), texts_.end());
    }
    EXPECT_EQ(heard, std::vector<std::string>{text});
    // From the last area F6 goes to the notice's Dismiss, Tab stays among the notices'
    // buttons, and the next F6 goes on to the first area.
    for (std::size_t i = 0; i < order.size() && current_area() != order.back(); ++i)
        key(GLFW_KEY_F6);
    ASSERT_EQ(current_area(), order.back());
    key(GLFW_KEY_F6);
    EXPECT_EQ(focused(), "other Dismiss");
    key(GLFW_KEY_TAB);
    EXPECT_EQ(focused(), "other Dismiss");
    key(GLFW_KEY_F6);
    EXPECT_EQ(current_area(), order.front());
    EXPECT_EQ(focused(), "");
    // Shift+F6 from the first area comes back to it; Enter dismisses it, and the keyboard
    // is the main window's again: the step keys step the game.
    key(GLFW_KEY_F6, true);
    EXPECT_EQ(focused(), "other Dismiss");
    key(GLFW_KEY_ENTER);
    frame();
    EXPECT_TRUE(app_->shell.notices.items().empty());
    EXPECT_EQ(focused(), "");
    const game::NodeKey last = app_->doc.current;
    key(GLFW_KEY_LEFT);
    EXPECT_EQ(app_->doc.game().parent(last), app_->doc.current);
}

// The focused control's node, if any, with the name of the node it stands in.
std::optional<std::pair<access::Node, std::string>> focused_node() {
    const auto& nodes = access::last_frame();
    for (const access::Node& n : nodes) {
        if (n.focused != true)
            continue;
        for (const access::Node& up : nodes) {
            if (up.id == n.parent)
                return std::pair{n, up.name};
        }
        return std::pair{n, std::string()};
    }
    return std::nullopt;
}

// Two notices up: F6 takes the keyboard to the newest one's Dismiss, in the card that says the
// notice's text; Enter on it dismisses that notice, and the keyboard goes on to the older one's
// Dismiss, a button of its own; reached again by Shift+F6, it is met anew, to be read again.
TEST_F(AreaKeys, TheKeyboardGoesToTheNewestNoticeAndOnToTheNextWhenOneIsDismissed) {
    const std::vector<std::string> order = shown();
    ASSERT_GE(order.size(), 2U);
    app_->shell.notices.items().clear();
    frame();
    const std::string older = "Could not load photo.sgf: it is not a game record";
    const std::string newer = "Could not load scan.sgf: it is not a game record";
    app_->shell.notices.error(older);
    app_->shell.notices.error(newer);
    frame();
    for (std::size_t i = 0; i < order.size() && current_area() != order.back(); ++i)
        key(GLFW_KEY_F6);
    ASSERT_EQ(current_area(), order.back());
    key(GLFW_KEY_F6);
    auto at = focused_node();
    ASSERT_TRUE(at);
    EXPECT_EQ(at->first.name, "Dismiss");
    EXPECT_EQ(at->second, newer) << "the newest notice first";
    EXPECT_EQ(at->first.value, newer) << "the button says its notice";
    const std::uint32_t newest_dismiss = at->first.key;
    key(GLFW_KEY_ENTER);
    frame();
    ASSERT_EQ(app_->shell.notices.items().size(), 1U);
    EXPECT_EQ(app_->shell.notices.items().front().text, older);
    at = focused_node();
    ASSERT_TRUE(at);
    EXPECT_EQ(at->first.name, "Dismiss");
    EXPECT_EQ(at->second, older);
    EXPECT_NE(at->first.key, newest_dismiss) << "the next notice's button is its own";
    const std::uint32_t older_dismiss = at->first.key;
    // Away to the first area and back: the notice is reached, and read, again.
    key(GLFW_KEY_F6);
    EXPECT_EQ(current_area(), order.front());
    EXPECT_FALSE(focused_node());
    key(GLFW_KEY_F6, true);
    at = focused_node();
    ASSERT_TRUE(at);
    EXPECT_EQ(at->second, older);
    EXPECT_NE(at->first.key, older_dismiss) << "met anew, so that it is read again";
}

// Whether a move of the game, in any line, was played at the point.
bool played_at(const game::Game& game, game::Point p) {
    std::vector<game::NodeKey> open{game.root()};
    while (!open.empty()) {
        const game::NodeKey n = open.back();
        open.pop_back();
        if (const auto mv = game.entry(n).move(); mv && mv->point() == p)
            return true;
        for (const game::NodeKey c : game.entry(n).children())
            open.push_back(c);
    }
    return false;
}

// The pointer rests on an empty point of the board while the keyboard is in a list or a field:
// Return and Space act on the focused row (or the field) alone, and nothing of them reaches the
// board under the pointer.
TEST_F(AreaKeys, ReturnAndSpaceInAListOrAFieldActThereAloneWithThePointerOnAnEmptyPoint) {
    const game::NodeKey last = app_->doc.current;
    const game::Point second_choice{2, 13};
    app_->doc.review().analyses[last] =
        testing::analysis(0.5, {testing::candidate(game::Vertex::at({9, 3}), 0, 0.5, 300),
                                testing::candidate(game::Vertex::at(second_choice), 1, 0.2, 100)});
    frame();
    // The pointer rests on the empty point in the board's middle all along.
    const game::Point under_pointer{9, 9};
    ASSERT_TRUE(app_->active_board.geometry);
    const game::Vec2 at = game::geometry::point_center(*app_->active_board.geometry, under_pointer);
    ui_.pointer(ImVec2(at.x, at.y), false);
    frame();
    frame();

    struct Case {
        const char* area;
        std::vector<int> keys;  // after Tab into the area, before the key under test
        // The node the key leads to (from the last move), and the text of the Comment.
        std::function<void(game::NodeKey)> check;
    };

    const auto went_back = [&](game::NodeKey now) {
        EXPECT_EQ(now, app_->doc.game().parent(last));
    };
    const Case cases[] = {
        {"Candidates area",
         {GLFW_KEY_DOWN},
         [&](game::NodeKey now) {
             EXPECT_EQ(app_->doc.game().parent(now), last);
             const auto mv = app_->doc.game().entry(now).move();
             ASSERT_TRUE(mv);
             EXPECT_EQ(mv->point(), second_choice) << "the row's move";
         }},
        {"Moves area", {GLFW_KEY_UP}, went_back},
        {"Tree area", {GLFW_KEY_LEFT}, went_back},
        {"Comment area",
         {},
         [&](game::NodeKey now) {
             EXPECT_EQ(now, last);
         }},
    };
    for (const int pressed : {GLFW_KEY_ENTER, GLFW_KEY_SPACE}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.area) +
                         (pressed == GLFW_KEY_ENTER ? ", Return" : ", Space"));
            navigation::go_to(*app_, last);
            key(GLFW_KEY_ESCAPE);
            for (std::size_t i = 0; i < 16 && current_area() != c.area; ++i)
                key(GLFW_KEY_F6);
            ASSERT_EQ(current_area(), c.area);
            key(GLFW_KEY_TAB);
            ASSERT_NE(focused(), "") << "Tab reached a control";
            for (const int k : c.keys)
                key(k);
            const std::size_t nodes = app_->doc.game().node_count();
            key(pressed);
            frame();
            c.check(app_->doc.current);
            EXPECT_FALSE(played_at(app_->doc.game(), under_pointer)) << "nothing reached the board";
            EXPECT_LE(app_->doc.game().node_count(), nodes + 1);
            // Undo what the key did, so that the next case starts from the same record.
            while (app_->doc.game().node_count() > nodes)
                input::run(*app_, input::actions::Action::Undo);
        }
    }
    // With the keyboard on the board, no control focused, Return clicks where the pointer rests.
    navigation::go_to(*app_, last);
    key(GLFW_KEY_ESCAPE);
    for (std::size_t i = 0; i < 16 && current_area() != "Board area"; ++i)
        key(GLFW_KEY_F6);
    ASSERT_EQ(current_area(), "Board area");
    key(GLFW_KEY_ENTER);
    EXPECT_TRUE(played_at(app_->doc.game(), under_pointer));
}

}  // namespace
}  // namespace moriv::app
