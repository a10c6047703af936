// The Advanced tab's editor of KataGo options in a plain headless window, driven through its
// accessibility record: the search set beforehand, rows found by name, clicks, hovers and typing.
#pragma once

#include <string>

#include <gtest/gtest.h>
#include <imgui.h>

#include "support/headless_imgui.h"
#include "ui/access.h"
#include "ui/ui_state.h"
#include "windows/engine_setup/katago/options_editor.h"

namespace moriv::app::testing {

// Lookups read the record of the last finished frame, so draw() has to run before the first of
// them and again after a change to engine or the search.
class OptionsEditorDriver {
public:
    OptionsEditorDriver() { access::set_listening(true); }

    ~OptionsEditorDriver() { access::set_listening(false); }

    // A copy's end would turn listening off under a driver still in use.
    OptionsEditorDriver(const OptionsEditorDriver&) = delete;
    OptionsEditorDriver& operator=(const OptionsEditorDriver&) = delete;

    void search(const std::string& text) {
        ui_state::store(ImGui::GetCurrentContext(), ui_state::id("katago_options_search"), text);
    }

    void draw() {
        ui_.frame([&] {
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(1000, 1400));
            ImGui::Begin("advanced");
            windows::engine_setup::katago::show(engine);
            ImGui::End();
            access::end_frame();
        });
    }

    // The first node of that name wins. The pointer reaches into the last frame's record, so don't
    // keep it across a draw().
    const access::Node* named(const std::string& name) const {
        for (const auto& n : access::last_frame())
            if (n.name == name)
                return &n;
        return nullptr;
    }

    bool shows(const std::string& name) const { return named(name) != nullptr; }

    // The control of that name (an option's key also names the text beside its control).
    const access::Node* control(const std::string& name) const {
        for (const auto& n : access::last_frame())
            if (n.name == name && n.role != access::Role::Text)
                return &n;
        return nullptr;
    }

    void hover(const std::string& name) {
        const access::Node* n = named(name);
        ASSERT_NE(n, nullptr) << name;
        ASSERT_TRUE(n->bounds);
        ui_.pointer(ImVec2(n->bounds->x + 4, n->bounds->y + n->bounds->height / 2), false);
        draw();
        draw();
    }

    void click(const std::string& name) {
        const access::Node* n = control(name);
        ASSERT_NE(n, nullptr) << name;
        ASSERT_TRUE(n->bounds);
        // Worked out before a frame runs, as n belongs to a record the next draw() replaces.
        // Bounds at x 100, y 40 and height 20 give (106, 50).
        const ImVec2 at(n->bounds->x + 6, n->bounds->y + n->bounds->height / 2);
        ui_.pointer(at, true);
        // Press and release each get a frame of their own: ImGui samples the button once per frame
        // and would miss a press let go before the next one.
        draw();
        ui_.pointer(at, false);
        draw();
        // Parked off the display, so that the last frame is drawn with nothing under the pointer.
        ui_.pointer(ImVec2(-100, -100), false);
        draw();
    }

    void type(const char* text) {
        // The text goes to whatever holds the keyboard focus, so click a field first.
        ui_.type(text);
        draw();
    }

    settings::EngineSection engine;

private:
    HeadlessImgui ui_{ImVec2(1000, 1400)};
};

}  // namespace moriv::app::testing
