// A screen reader walks the Tree area of a whole App by keys: every step is a new focus, held
// by the object of the node reached, however the tree scrolls under it.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <GLFW/glfw3.h>
#include <atk/atk.h>
#include <gtest/gtest.h>
#include <imgui_internal.h>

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

// The Tree area with a line long enough to scroll (sixty moves past the fixture's three), its
// frames published to the bridge as the window's are.
class TreeReader : public testing::TreeArea {
protected:
    void SetUp() override {
        ASSERT_TRUE(screen_reader::start(
            screen_reader::Hooks{"Moriv.AI", nullptr, nullptr, nullptr}, false));
        screen_reader::set_focused(true);
        TreeArea::SetUp();
        game::NodeKey at = c_;
        for (int i = 0; i < 60; ++i)
            at = fixture::move(app_.doc.game(), at, i % 2 == 0 ? "W" : "B",
                               i % 2 == 0 ? "cc" : "ee");
        ui_.keyboard_navigation();
        ImGui::FocusWindow(ImGui::FindWindowByName("host"));
        shown();
    }

    void TearDown() override {
        screen_reader::stop();
        TreeArea::TearDown();
    }

    // Two frames, each published.
    void shown() {
        for (int i = 0; i < 2; ++i) {
            frame();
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

}  // namespace
}  // namespace moriv::app::panels::tree
