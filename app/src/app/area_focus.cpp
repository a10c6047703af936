#include "app/area_focus.h"

#include <algorithm>
#include <string>

#include <GLFW/glfw3.h>
#include <imgui.h>
#include <imgui_internal.h>

#include "moriv/docking/ops.h"

#include "app/app.h"
#include "areas.h"
#include "input/key_press.h"
#include "input/native_key.h"
#include "panels/toasts/toasts.h"
#include "ui/access.h"
#include "ui/keyboard_nav.h"
#include "ui/ui_state.h"
#include "widgets/frame.h"

namespace moriv::app::area_focus {
namespace {

namespace dk = moriv::docking;

// Whether the keymap gives F6 (with Shift or without, nothing else held) a command.
bool keymap_binds(const input::keymap::Keymap& km, bool shift) {
    return std::any_of(km.bindings.begin(), km.bindings.end(), [&](const auto& b) {
        const input::keymap::KeyChord& c = b.chord;
        return c.shift == shift && !c.alt && !c.ctrl && !c.command && !c.mac_cmd &&
               input::native_key(c.key) == GLFW_KEY_F6;
    });
}

// The main window's areas as last laid out, in the layout's order (the maximised one alone).
std::vector<dk::DockNodeKey> shown_areas(const App& app) {
    std::vector<dk::DockNodeKey> out;
    if (const dk::AreaRects* rects = dk::ops::last_layout(app.docking.ui.area_rects, std::nullopt))
        for (const dk::LeafRect& leaf : rects->layout.leaves)
            out.push_back(leaf.key);
    return out;
}

// The keyboard on the main window with no control focused and no focus mark: the program's
// keys are its commands again, and Tab goes into the current area.
void keyboard_to_main_window() {
    ImGuiContext& g = *ImGui::GetCurrentContext();
    ImGuiWindow* main = ImGui::FindWindowByName("##main");
    if (main == nullptr)
        return;
    ImGui::FocusWindow(main);
    main->NavLastIds[0] = 0;
    g.NavId = 0;
    g.NavDisableHighlight = true;
    g.NavDisableMouseHover = false;
}

// The corner notices' window while notices are up (it was drawn in the last frame).
ImGuiWindow* notices_window() {
    ImGuiWindow* w = ImGui::FindWindowByName(panels::toasts::WINDOW_NAME);
    return w != nullptr && w->WasActive ? w : nullptr;
}

// Whether the keyboard is to go back into the notices in the next frame.
ui_state::Id reenter_id() {
    return ui_state::id("area focus notices again");
}

void announce(const App& app, dk::DockNodeKey key) {
    if (!access::listening())
        return;
    const std::optional<dk::Area> content = dk::tree::leaf_content(app.docking.layout, key);
    const auto* area = content ? content->as<areas::Area>() : nullptr;
    if (area == nullptr)
        return;
    if (access::Node* n =
            access::node(access::add(access::Role::Text, areas::area_label(area->editor))))
        n->live = true;
}

}  // namespace

std::optional<dk::DockNodeKey> step_from(const std::vector<dk::DockNodeKey>& order,
                                         const std::optional<dk::DockNodeKey>& current,
                                         bool forward) {
    if (order.empty())
        return std::nullopt;
    const auto at = current ? std::find(order.begin(), order.end(), *current) : order.end();
    if (at == order.end())
        return forward ? order.front() : order.back();
    const auto i = static_cast<std::size_t>(at - order.begin());
    const std::size_t n = order.size();
    return order[forward ? (i + 1) % n : (i + n - 1) % n];
}

bool notices_have_keyboard() {
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    const ImGuiWindow* notices = notices_window();
    return notices != nullptr && g.NavWindow != nullptr && g.NavWindow->RootWindow == notices;
}

void after_notices(bool had_keyboard, bool any_left) {
    if (!had_keyboard)
        return;
    if (!any_left) {
        keyboard_to_main_window();
        return;
    }
    // The notice answered is gone with its buttons: in the next frame, before the notices
    // are drawn, the keyboard goes on to the first button of the newest of those left.
    ui_state::store(ImGui::GetCurrentContext(), reenter_id(), true);
}

bool step(App& app, FrameIo& io) {
    ImGuiContext& g = *ImGui::GetCurrentContext();
    if (ui_state::read<bool>(&g, reenter_id()).value_or(false)) {
        ui_state::store(&g, reenter_id(), false);
        if (notices_window() != nullptr)
            panels::toasts::keyboard_to_newest();
    }
    if (!g.OpenPopupStack.empty() || windows::frame::keyboard_window_drawn())
        return false;
    bool moved = false;
    std::vector<KeyPress> rest;
    for (const KeyPress& p : io.key_presses) {
        const bool f6 = p.key == GLFW_KEY_F6 && !p.ctrl && !p.alt && !p.super;
        if (!f6 || keymap_binds(app.shell.keymap, p.shift)) {
            rest.push_back(p);
            continue;
        }
        std::optional<dk::DockNodeKey> current;
        if (const auto& c = app.docking.ui.current_area; c && !c->window)
            current = c->key;
        const std::vector<dk::DockNodeKey> order = shown_areas(app);
        const bool forward = !p.shift;
        // The notices, while any are up, are a stop of their own after the last area: the
        // keyboard goes to the first button of the newest, and from there on to the areas.
        ImGuiWindow* notices = notices_window();
        const bool from_notices = notices != nullptr && notices_have_keyboard();
        const bool at_end =
            !order.empty() && current && *current == (forward ? order.back() : order.front());
        if (notices != nullptr && !from_notices && (at_end || order.empty())) {
            ImGui::NavMoveRequestCancel();
            panels::toasts::keyboard_to_newest();
            moved = true;
            continue;
        }
        const std::optional<dk::DockNodeKey> next =
            from_notices ? (order.empty() ? std::nullopt
                                          : std::optional(forward ? order.front() : order.back()))
                         : step_from(order, current, forward);
        if (!next)
            continue;
        app.docking.ui.current_area = dk::AreaRef{std::nullopt, *next};
        keyboard_to_main_window();
        announce(app, *next);
        moved = true;
    }
    io.key_presses = std::move(rest);
    return moved;
}

}  // namespace moriv::app::area_focus
