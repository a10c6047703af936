#pragma once
// A whole App with a small game, whose Tree area is drawn alone in a headless toolkit frame;
// the tests find discs and menu rows through the accessibility record and press the pointer's
// buttons on them.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "app/app.h"
#include "app/bodies/tree.h"
#include "panels/tree_fixture.h"
#include "support/headless_imgui.h"
#include "ui/access.h"

namespace moriv::app::panels::tree::testing {

// The game is root - B - W - B with a White variation under the first move; frames draw its
// Tree area alone, filling a 600 by 300 window.
class TreeArea : public ::testing::Test {
protected:
    void SetUp() override {
        access::set_listening(true);
        game::Game& g = app_.doc.game();
        a_ = fixture::move(g, g.root(), "B", "dd");
        b_ = fixture::move(g, a_, "W", "pp");
        c_ = fixture::move(g, b_, "B", "dp");
        v_ = fixture::move(g, a_, "W", "qq");
        frame();
        frame();
    }

    void TearDown() override { access::set_listening(false); }

    // One frame; `requests_` holds what the area asked in it.
    void frame(areas::TreeOrientation o = areas::TreeOrientation::Horizontal) {
        requests_ = {};
        ui_.frame([&] {
            access::begin_frame();
            ImGui::SetNextWindowPos({0, 0});
            ImGui::SetNextWindowSize({600, 300});
            ImGui::Begin("host", nullptr, ImGuiWindowFlags_NoDecoration);
            last_ =
                body(app_, {20, 20}, {580, 280}, o, options_, ImGui::GetID("tree area"), requests_);
            ImGui::End();
            access::end_frame();
        });
    }

    // The first accessible node of the role and name in the last frame, if any.
    static std::optional<access::Node> find(access::Role role, const std::string& name) {
        for (const access::Node& n : access::last_frame()) {
            if (n.role == role && n.name == name && n.bounds)
                return n;
        }
        return std::nullopt;
    }

    // The accessible item of a node, by its name.
    access::Bounds bounds_of(const std::string& name) {
        if (const auto n = find(access::Role::ListItem, name))
            return *n->bounds;
        ADD_FAILURE() << "no tree node named " << name;
        return {};
    }

    static ImVec2 centre(access::Bounds b) { return {b.x + b.width / 2, b.y + b.height / 2}; }

    // Presses the button at `at` for one frame and releases it the next.
    void click(ImVec2 at, int button = 0) {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = at;
        frame();
        io.MouseDown[button] = true;
        frame();
        io.MouseDown[button] = false;
        frame();
    }

    app::testing::HeadlessImgui ui_{ImVec2(800, 600)};
    App app_;
    game::NodeKey a_;
    game::NodeKey b_;
    game::NodeKey c_;
    game::NodeKey v_;
    areas::TreeOptions options_;
    areas::AreaRequests requests_;
    TreeResponse last_;
};

}  // namespace moriv::app::panels::tree::testing
