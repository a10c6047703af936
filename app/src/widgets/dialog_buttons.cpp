/*
 * Lays out a dialog's row of buttons in the platform's order and reports which were pressed. `row`
 * asks `order` for the slots, adds up their widths to push the row toward the right edge of the
 * content above, then draws each slot. One button is the default, accented and offered the
 * keyboard focus: the primary one, or Cancel when the primary action is destructive. Layout and
 * drawing must use the same slots and the same width function, or the row would miss its place.
 */
#include "widgets/dialog_buttons.h"

#include <algorithm>
#include <utility>

#include <imgui.h>
#include <imgui_internal.h>

#include "ui/access.h"
#include "ui/contrast.h"
#include "ui/interface_style.h"
#include "ui/keyboard_nav.h"

namespace moriv::app::panels::widgets::dialog_buttons {
namespace {

float button_width(const std::string& text) {
    const ImGuiStyle& style = ImGui::GetStyle();
    // The last flag leaves out a "##" suffix, which the toolkit uses for the identity but does not
    // show.
    const float label = ImGui::CalcTextSize(text.c_str(), nullptr, true).x;
    return std::max(MIN_BUTTON_WIDTH, label + 2 * style.FramePadding.x);
}

bool draw_button(const DialogButton& b, bool accented) {
    // A disabled button loses the accent and with it the default focus, so a row whose default is
    // disabled has no default button at all.
    accented = accented && b.enabled;
    ImGui::BeginDisabled(!b.enabled);
    if (accented) {
        // The default button is the strongest of the row in every theme: the accent in force,
        // darkened where white text on it would not read (a pale accent, a light theme's), a
        // little lighter under the pointer and darker while pressed.
        const ui::Rgba accent = settings_sync::chrome_in_force().accent;
        const ui::Rgba white = ui::rgb(255, 255, 255);
        const auto fill = [&](double contrast) {
            return ImGui::ColorConvertU32ToFloat4(
                ui::to_draw(ui::readable_on(accent, white, contrast)));
        };
        ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(1, 1, 1, 1));
        ImGui::PushStyleColor(ImGuiCol_Button, fill(ui::READABLE_CONTRAST));
        ImGui::PushStyleColor(ImGuiCol_ButtonHovered, fill(ui::READABLE_CONTRAST - 0.5));
        ImGui::PushStyleColor(ImGuiCol_ButtonActive, fill(ui::READABLE_CONTRAST + 1.5));
        ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 1.0F);
    }
    const bool pressed = ImGui::Button(b.text.c_str(), ImVec2(button_width(b.text), 0));
    if (pressed)
        keyboard_nav::use_up_activation_keys();
    // This acts on the item submitted last, so it has to follow the button before another item is
    // added.
    if (accented)
        take_default_focus();
    // Uses the same condition as the pushes above, and the counts must match them: four colours
    // and one variable.
    if (accented) {
        ImGui::PopStyleVar();
        ImGui::PopStyleColor(4);
    }
    ImGui::EndDisabled();
    if (access::listening()) {
        const ImVec2 a = ImGui::GetItemRectMin();
        const ImVec2 z = ImGui::GetItemRectMax();
        const access::NodeId id = access::add(access::Role::Button, b.text, {},
                                              access::Bounds{a.x, a.y, z.x - a.x, z.y - a.y});
        if (access::Node* n = access::node(id)) {
            if (!b.enabled)
                n->disabled = true;
            // The button with the keyboard is read as the focus, as a desktop dialog's are.
            if (keyboard_nav::last_item_focused() && !ImGui::GetIO().WantTextInput)
                n->focused = true;
        }
    }
    return pressed;
}

}  // namespace

// Runs in each frame that draws an enabled default button, so it must act only when the dialog
// lacks a focus of its own. Outside the topmost modal it does nothing.
void take_default_focus() {
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    const ImGuiWindow* dialog = ImGui::GetCurrentWindow()->RootWindow;
    // A field of the question being typed in keeps the keyboard; a field elsewhere, even one
    // that had it until the question came up, does not.
    if (ImGui::GetTopMostPopupModal() != dialog ||
        (g.ActiveId != 0 && g.ActiveIdWindow != nullptr && g.ActiveIdWindow->RootWindow == dialog))
        return;
    // Once an item of the dialog has the focus this is false, so a user who moves to another
    // button is not pulled back to the default in the next frame.
    const bool focus_elsewhere =
        g.NavWindow == nullptr || g.NavWindow->RootWindow != dialog || g.NavId == 0;
    // A question that comes up again finds the toolkit about to choose its first button (the
    // toolkit's own first focus of a window that appears): the default button comes first.
    const bool coming_up =
        dialog->Appearing || (g.NavWindow != nullptr && g.NavWindow->RootWindow == dialog &&
                              (g.NavInitRequest || g.NavInitResultId != 0));
    if (focus_elsewhere || coming_up)
        keyboard_nav::focus_last_item();
}

Platform current_platform() {
#if defined(_WIN32)
    return Platform::Windows;
#elif defined(__APPLE__)
    return Platform::MacOs;
#else
    return Platform::OtherUnix;
#endif
}

// With two other buttons, Windows gets primary, other 0, other 1, cancel; macOS gets other 0,
// other 1, gap, cancel, primary. The index matters for `Other` slots alone, where it is the
// position in the caller's list.
std::vector<Slot> order(Platform platform, std::size_t others, bool destructive_primary) {
    std::vector<Slot> slots;
    const auto add_others = [&]() {
        for (std::size_t i = 0; i < others; ++i)
            slots.push_back(Slot{SlotKind::Other, i});
    };
    switch (platform) {
        case Platform::Windows:
            slots.push_back(Slot{SlotKind::Primary, 0});
            add_others();
            slots.push_back(Slot{SlotKind::Cancel, 0});
            break;
        case Platform::MacOs:
            add_others();
            if (others > 0)
                slots.push_back(Slot{SlotKind::Gap, 0});
            slots.push_back(Slot{SlotKind::Cancel, 0});
            slots.push_back(Slot{SlotKind::Primary, 0});
            break;
        case Platform::OtherUnix:
            add_others();
            slots.push_back(Slot{SlotKind::Cancel, 0});
            slots.push_back(Slot{SlotKind::Primary, 0});
            break;
    }
    // A destructive primary button trades places with Cancel, so that Cancel stands where the
    // default is expected. The kinds are exchanged in one pass, and the `else` keeps a slot just
    // changed from being changed back.
    if (destructive_primary) {
        for (Slot& s : slots) {
            if (s.kind == SlotKind::Primary) {
                s.kind = SlotKind::Cancel;
            } else if (s.kind == SlotKind::Cancel) {
                s.kind = SlotKind::Primary;
            }
        }
    }
    return slots;
}

DialogRowResponse row(const DialogButton& primary,
                      const std::vector<DialogButton>& others,
                      const DialogButton& cancel) {
    const std::vector<Slot> slots = order(current_platform(), others.size(), primary.destructive);
    const ImGuiStyle& style = ImGui::GetStyle();
    const float spacing = style.ItemSpacing.x;
    float total = 0;
    for (const Slot& s : slots) {
        switch (s.kind) {
            case SlotKind::Primary:
                total += button_width(primary.text);
                break;
            case SlotKind::Other:
                total += button_width(others[s.index].text);
                break;
            case SlotKind::Cancel:
                total += button_width(cancel.text);
                break;
            case SlotKind::Gap:
                total += GAP_WIDTH;
                break;
        }
    }
    // There is one spacing fewer than slots. Every order holds at least primary and cancel, so the
    // subtraction cannot wrap around.
    total += static_cast<float>(slots.size() - 1) * spacing;
    // The width the content above already uses: the buttons gather at its right edge.
    const ImGuiWindow* window = ImGui::GetCurrentWindow();
    // Must be read before the row adds its own items, which could widen the used area. A row wider
    // than the content has no leftover and starts at the left.
    const float used = window->DC.CursorMaxPos.x - window->DC.CursorStartPos.x;
    const float leftover = std::max(0.0F, used - total);

    DialogRowResponse r;
    // Results keep the order of `others`, whatever order the platform draws them in.
    r.others.assign(others.size(), false);
    ImGui::BeginGroup();
    bool first = true;
    // Joins each item to the line of the one before it; the first item must not, or it would land
    // beside the content above.
    const auto next = [&]() {
        if (!first)
            ImGui::SameLine();
        first = false;
    };
    // The spacing before the first button makes up the rest: with 100 left over and a spacing of
    // 8, the filler is 92 wide and the button starts at 100. A leftover no wider than the spacing
    // is dropped.
    if (leftover > spacing) {
        ImGui::Dummy(ImVec2(leftover - spacing, 0));
        first = false;
    }
    for (const Slot& s : slots) {
        switch (s.kind) {
            case SlotKind::Gap:
                next();
                ImGui::Dummy(ImVec2(GAP_WIDTH - spacing, 0));
                break;
            case SlotKind::Other:
                next();
                r.others[s.index] = draw_button(others[s.index], false);
                break;
            case SlotKind::Primary:
                next();
                // The accent here and the one for Cancel are opposites, so exactly one of the two
                // is offered it.
                r.primary = draw_button(primary, !primary.destructive);
                break;
            case SlotKind::Cancel:
                next();
                r.cancel = draw_button(cancel, primary.destructive);
                break;
        }
    }
    ImGui::EndGroup();
    return r;
}

}  // namespace moriv::app::panels::widgets::dialog_buttons
