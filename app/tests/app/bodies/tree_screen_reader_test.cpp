// A screen reader walks the Tree area of a whole App by keys: every step is a new focus, held
// by the object of the node reached, however the tree scrolls under it, and where-am-I counts
// every node the tree shows, drawn or not.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <GLFW/glfw3.h>
#include <atk/atk.h>
#include <gtest/gtest.h>
#include <imgui_internal.h>

#include "moriv/testing/fixtures.h"

#include "app/board/board_app.h"
#include "app/bodies/tree_area_fixture.h"
#include "panels/record_fixture.h"
#include "platform/atk_objects.h"
#include "platform/screen_reader.h"
#include "support/headless_imgui.h"
#include "ui/access.h"

namespace moriv::app::panels::tree {
namespace {

// GObject's cast macros are C.
#pragma GCC diagnostic ignored "-Wold-style-cast"

using screen_reader::atk_tree::find_object;

std::string name_of(AtkObject* object) {
    const char* name = atk_object_get_name(object);
    return name == nullptr ? std::string() : std::string(name);
}

// The node a tree item's name says: "Move 13" of "Move 13, Black G8" and of "Move 13 · B G8".
std::string node_of(const std::string& name) {
    return name.substr(0, std::min(name.find(','), name.find(" \u00b7")));
}

bool has_state(AtkObject* object, AtkStateType state) {
    AtkStateSet* states = atk_object_ref_state_set(object);
    const bool on = atk_state_set_contains_state(states, state) == TRUE;
    g_object_unref(states);
    return on;
}

// The Tree area whose frames are published to the bridge as the window's are, the keyboard in
// its window.
class PublishedTree : public testing::TreeArea {
protected:
    void SetUp() override {
        ASSERT_TRUE(screen_reader::start(
            screen_reader::Hooks{"Moriv.AI", nullptr, nullptr, nullptr}, false));
        screen_reader::set_focused(true);
        TreeArea::SetUp();
    }

    void TearDown() override {
        screen_reader::stop();
        TreeArea::TearDown();
    }

    // The keyboard in the tree's window, and the frames drawn.
    void to_the_keyboard() {
        ui_.keyboard_navigation();
        ImGui::FocusWindow(ImGui::FindWindowByName("host"));
        shown();
    }

    // Two frames, each published.
    void shown() {
        for (int i = 0; i < 2; ++i) {
            frame(orientation_);
            screen_reader::publish(access::last_frame(), "game.sgf — Moriv.AI");
        }
    }

    // The object told as the focus (its state says so), after `key`.
    AtkObject* focus_after(int key) {
        ui_.press(key);
        shown();
        return find_object(static_cast<AtkObject*>(screen_reader::root_object()),
                           [](AtkObject* o) { return has_state(o, ATK_STATE_FOCUSED); });
    }

    areas::TreeOrientation orientation_ = areas::TreeOrientation::Horizontal;
};

// The Tree area with a line long enough to scroll (sixty moves past the fixture's three).
class TreeReader : public PublishedTree {
protected:
    void SetUp() override {
        PublishedTree::SetUp();
        game::NodeKey at = c_;
        for (int i = 0; i < 60; ++i)
            at = fixture::move(app_.doc.game(), at, i % 2 == 0 ? "W" : "B",
                               i % 2 == 0 ? "cc" : "ee");
        to_the_keyboard();
    }
};

// Each step along the line, before and after the tree scrolls, focuses an object that no node
// held before: a screen reader speaks a focus that comes to a new object, and says nothing of
// one it holds already, renamed. The object a node had keeps its node's name.
TEST_F(TreeReader, EveryStepFocusesTheObjectOfTheNodeReachedEvenAsTheTreeScrolls) {
    AtkObject* focus = focus_after(GLFW_KEY_TAB);
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(name_of(focus), "Start of the game");
    std::set<AtkObject*> held{focus};
    std::vector<std::pair<AtkObject*, std::string>> left;
    bool scrolled = false;
    const ImGuiWindow* host = ImGui::FindWindowByName("host");
    for (int step = 1; step <= 40; ++step) {
        g_object_ref(focus);
        left.emplace_back(focus, name_of(focus));
        AtkObject* now = focus_after(GLFW_KEY_RIGHT);
        ASSERT_NE(now, nullptr) << "step " << step;
        EXPECT_EQ(name_of(now), app::testing::focused_name()) << "step " << step;
        EXPECT_TRUE(held.insert(now).second)
            << "step " << step << " (" << name_of(now) << ") focuses an object held before";
        focus = now;
        for (const ImGuiWindow* w : ImGui::GetCurrentContext()->Windows) {
            if (w->ParentWindow == host && w->Scroll.x > 0)
                scrolled = true;
        }
    }
    EXPECT_TRUE(scrolled) << "the walk never scrolled the tree";
    // The objects the walk left that are still on the bus read as the nodes they were.
    for (auto& [object, name] : left) {
        if (!has_state(object, ATK_STATE_DEFUNCT) && node_of(name_of(object)) != node_of(name))
            ADD_FAILURE() << "the object of " << name << " now reads " << name_of(object);
        g_object_unref(object);
    }
}

// The Tree area on a 9 by 9 record with variations, opened as File › Open opens it, on the last
// move of its main line, drawn upright (the main line of 38 moves runs down, longer than the area
// is tall).
class TreeOfRecord : public PublishedTree {
protected:
    void SetUp() override {
        PublishedTree::SetUp();
        board::testing::open_record(app_, fixtures::corpus("katago/sampletest9x9.sgf"));
        orientation_ = areas::TreeOrientation::Vertical;
        to_the_keyboard();
    }
};

// The record's nodes in its own order, depth first, a node before its first variation's line
// and that before the others: the order in which Right and Down go forward through the tree.
std::vector<game::NodeKey> record_order(const game::Game& g) {
    std::vector<game::NodeKey> out;
    std::vector<game::NodeKey> work{g.root()};
    while (!work.empty()) {
        const game::NodeKey n = work.back();
        work.pop_back();
        out.push_back(n);
        const auto children = g.entry(n).children();
        work.insert(work.end(), children.rbegin(), children.rend());
    }
    return out;
}

// How a node's item starts: "Start of the game", "Stones placed after move 27", "Move 13".
std::string called(const game::Game& g, game::NodeKey n) {
    const std::string number = std::to_string(g.entry(n).move_number());
    if (n == g.root())
        return "Start of the game";
    return g.entry(n).move() ? "Move " + number : "Stones placed after move " + number;
}

// Where-am-I in the tree: a node's place among every node the tree shows, in the order the keys
// walk them, and their count, for the node drawn with the focus (the one Tab comes to, on the
// main line, on a variation) as for a node far out of view; every item reads its own node at
// its place.
TEST_F(TreeOfRecord, EveryNodeIsAnItemOfTheTreeAtItsPlaceInTheKeysOrderDrawnOrNot) {
    const game::Game& g = app_.doc.game();
    const std::vector<game::NodeKey> order = record_order(g);
    ASSERT_EQ(order.size(), 64U);
    const auto place_of = [&](game::NodeKey n) {
        return static_cast<gint>(std::find(order.begin(), order.end(), n) - order.begin());
    };

    // The focus after each key, with the place and count a screen reader reads of it.
    struct Reached {
        std::string name;
        gint place = -1;
        gint count = -1;
        bool drawn = false;
    };

    const auto reach = [&](int key) {
        AtkObject* focus = focus_after(key);
        if (focus == nullptr)
            return Reached{};
        return Reached{name_of(focus), atk_object_get_index_in_parent(focus),
                       atk_object_get_n_accessible_children(atk_object_get_parent(focus)),
                       has_state(focus, ATK_STATE_SHOWING)};
    };
    // Tab comes to the tree on the node on the board, the main line's last, brought into view.
    Reached at = reach(GLFW_KEY_TAB);
    EXPECT_EQ(node_of(at.name), "Move 38");
    EXPECT_EQ(at.place, place_of(app_.doc.current));
    EXPECT_EQ(at.count, 64);
    EXPECT_TRUE(at.drawn);

    AtkObject* focus = find_object(static_cast<AtkObject*>(screen_reader::root_object()),
                                   [](AtkObject* o) { return has_state(o, ATK_STATE_FOCUSED); });
    ASSERT_NE(focus, nullptr);
    AtkObject* list = atk_object_get_parent(focus);
    EXPECT_EQ(atk_object_get_role(list), ATK_ROLE_LIST);
    int out_of_view = 0;
    for (gint i = 0; i < 64; ++i) {
        AtkObject* item = atk_object_ref_accessible_child(list, i);
        ASSERT_NE(item, nullptr) << i;
        const game::NodeKey node = order[static_cast<std::size_t>(i)];
        EXPECT_EQ(node_of(name_of(item)), called(g, node)) << i;
        EXPECT_EQ(atk_object_get_index_in_parent(item), i);
        EXPECT_EQ(atk_object_get_parent(item), list) << i;
        if (!has_state(item, ATK_STATE_SHOWING))
            ++out_of_view;
        g_object_unref(item);
    }
    EXPECT_GT(out_of_view, 20) << "the tree scrolls";
    // The last, the third move's second variation, lies far from the main line's end.
    AtkObject* far = atk_object_ref_accessible_child(list, 63);
    ASSERT_NE(far, nullptr);
    EXPECT_EQ(name_of(far), "Move 3 \u00b7 B J9");
    EXPECT_FALSE(has_state(far, ATK_STATE_SHOWING));
    g_object_unref(far);

    // Back along the main line to move 13, the first of two variations, then to the second,
    // which the record lists after the first one's whole line, and back.
    const game::NodeKey fork = order[12];
    ASSERT_EQ(g.entry(fork).children().size(), 2U);
    for (int move = 37; move >= 13; --move)
        at = reach(GLFW_KEY_LEFT);
    EXPECT_EQ(at.name, "Move 13, Black G8, variation 1 of 2");
    EXPECT_EQ(at.place, 13);
    at = reach(GLFW_KEY_DOWN);
    EXPECT_EQ(at.name, "Move 13, Black C3, variation 2 of 2");
    EXPECT_EQ(at.place, place_of(g.entry(fork).children()[1]));
    EXPECT_EQ(at.count, 64);
    EXPECT_TRUE(at.drawn);
    at = reach(GLFW_KEY_UP);
    EXPECT_EQ(at.place, 13);
}

}  // namespace
}  // namespace moriv::app::panels::tree
