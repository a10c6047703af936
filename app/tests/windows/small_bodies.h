#pragma once
// A window holding a small body for one frame at a time, with the accessibility record around
// it, and the lookups its tests read the record and the draw list with.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include "support/headless_imgui.h"
#include "ui/access.h"
#include "ui/access_plugins.h"

namespace moriv::app::testing {

class SmallBodies : public ::testing::Test {
protected:
    void SetUp() override { access::set_listening(true); }

    void TearDown() override {
        accessibility::unregister_plugins();
        access::set_listening(false);
    }

    // One frame of a window holding `body`, with the record around it.
    void frame(const std::function<void()>& body,
               ImVec2 size = ImVec2(600, 500),
               ImGuiWindowFlags flags = ImGuiWindowFlags_NoSavedSettings,
               bool* open = nullptr) {
        ui_.frame([&] {
            access::begin_frame();
            ImGui::SetNextWindowPos(ImVec2(20, 20));
            ImGui::SetNextWindowSize(size);
            ImGui::Begin("Bodies###bodies", open, flags);
            body();
            ImGui::End();
            access::end_frame();
        });
    }

    static const access::Node* find(access::Role role, const std::string& name) {
        for (const auto& n : access::last_frame()) {
            if (n.role == role && n.name == name)
                return &n;
        }
        return nullptr;
    }

    static std::vector<const access::Node*> all(access::Role role) {
        std::vector<const access::Node*> out;
        for (const auto& n : access::last_frame()) {
            if (n.role == role)
                out.push_back(&n);
        }
        return out;
    }

    void click(ImVec2 at, const std::function<void()>& body) {
        ui_.pointer(at, true);
        frame(body);
        ui_.pointer(at, false);
        frame(body);
    }

    static ImVec2 centre(const access::Node& n) {
        return ImVec2(n.bounds->x + n.bounds->width / 2, n.bounds->y + n.bounds->height / 2);
    }

    // Whether any vertex of the window's draw list has the colour.
    static bool drawn_in(ImU32 colour) {
        const ImGuiWindow* w = ImGui::FindWindowByName("Bodies###bodies");
        if (w == nullptr)
            return false;
        for (const ImDrawVert& v : w->DrawList->VtxBuffer) {
            if (v.col == colour)
                return true;
        }
        return false;
    }

    testing::HeadlessImgui ui_;
};

}  // namespace moriv::app::testing
