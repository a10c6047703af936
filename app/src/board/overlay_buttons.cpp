/*
 * Draws a strip of icon buttons from one constant table and flips the matching view switch on a
 * click. The same table answers which icon stands for a command, so a button and its icon lookup
 * cannot disagree. No state is kept here between frames: the switches live in the caller's view
 * options, and the return value reports a flip.
 */
#include "board/overlay_buttons.h"

#include <imgui.h>

#include "input/actions.h"
#include "ui/access.h"
#include "ui/icons.h"
#include "ui/premul_colour.h"
#include "widgets/hints.h"
#include "widgets/text.h"

namespace moriv::app::board {
namespace {

// Points; drawn at the interface scale in force.
constexpr float BUTTON = 22.0F;

struct Toggle {
    input::actions::Action action;
    ui::Icon icon;
    bool ViewOptions::*flag;
};

// Table order is screen order, and a row's index is also its button's ImGui ID.
constexpr Toggle TOGGLES[] = {
    {input::actions::Action::ToggleCandidates, ui::Icon::CircledBars, &ViewOptions::candidates},
    {input::actions::Action::ToggleOwnership, ui::Icon::GridCells, &ViewOptions::ownership},
    {input::actions::Action::TogglePolicy, ui::Icon::BlockSteps, &ViewOptions::policy},
    {input::actions::Action::ToggleEvalDots, ui::Icon::Target, &ViewOptions::eval_dots},
    {input::actions::Action::ToggleDeathMarks, ui::Icon::AutoMarkDead, &ViewOptions::death_marks},
};

ui::Rgba style_colour(ImGuiCol col, float opacity) {
    return ui::scaled(ui::from_style(ImGui::GetStyleColorVec4(col)), opacity);
}

}  // namespace

std::optional<ui::Icon> layer_button_icon(input::actions::Action toggle) {
    for (const Toggle& t : TOGGLES) {
        if (t.action == toggle)
            return t.icon;
    }
    return std::nullopt;
}

bool overlay_buttons(const CornerPanel& inner,
                     ViewOptions& view,
                     std::span<const input::keymap::KeyBinding> bindings) {
    bool changed = false;
    ImDrawList& dl = *ImGui::GetWindowDrawList();
    const ImVec2 saved = ImGui::GetCursorScreenPos();
    const float k = panels::widgets::points();
    const float side = BUTTON * k;
    ImGui::PushID("board_overlay_buttons");
    for (std::size_t i = 0; i < std::size(TOGGLES); ++i) {
        const Toggle& t = TOGGLES[i];
        // Buttons sit one point apart: at k = 1.5 each is 33 pixels wide and the third (i = 2)
        // starts 2 * 23 * 1.5 = 69 pixels along.
        const float step = static_cast<float>(i) * (BUTTON + 1.0F) * k;
        const ImVec2 lo = inner.vertical ? ImVec2(inner.min.x, inner.min.y + step)
                                         : ImVec2(inner.min.x + step, inner.min.y);
        const ImVec2 hi(lo.x + side, lo.y + side);
        ImGui::SetCursorScreenPos(lo);
        ImGui::PushID(static_cast<int>(i));
        const bool clicked = ImGui::InvisibleButton("toggle", ImVec2(side, side));
        ImGui::PopID();
        // Read before the click is applied, so the frame of a click still paints the old state,
        // and the flip below negates this value.
        const bool on = view.*t.flag;
        // The hover test refers to the last submitted item, so no other item may come between the
        // button and this line.
        if (on || ImGui::IsItemHovered()) {
            const ImGuiCol col = on ? ImGuiCol_ButtonActive : ImGuiCol_ButtonHovered;
            dl.AddRectFilled(lo, hi, ui::to_draw(style_colour(col, inner.opacity)), 3.0F * k);
        }
        ui::paint(dl, ImVec2(lo.x + 3 * k, lo.y + 3 * k), ImVec2(hi.x - 3 * k, hi.y - 3 * k),
                  t.icon, style_colour(ImGuiCol_Text, inner.opacity));
        panels::widgets::shortcut_hint(bindings, t.action);
        if (clicked) {
            view.*t.flag = !on;
            changed = true;
        }
        if (access::listening()) {
            const access::NodeId n =
                access::add(access::Role::Button, input::actions::label(t.action), {},
                            access::Bounds{lo.x, lo.y, side, side});
            // Reads the switch again instead of using the earlier copy, so a click is reported in
            // the same frame.
            if (access::Node* node = access::node(n))
                node->toggled = view.*t.flag;
        }
    }
    ImGui::PopID();
    // Puts the cursor back where the caller had it, since each button moved it.
    ImGui::SetCursorScreenPos(saved);
    return changed;
}

}  // namespace moriv::app::board
