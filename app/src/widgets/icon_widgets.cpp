/*
 * Draws small clickable controls by hand over invisible toolkit buttons. The button reserves the
 * area and handles the pointer; the control then reads the item's corners and state, paints into
 * the window's draw list and adds a node to the accessibility record. That state belongs to the
 * toolkit's last item, so these steps must run before another item is submitted. Labelled and
 * icon-only segments share one routine, while the filter chip has its own layout but the same
 * frame. A click is answered only outside a disabled block.
 */
#include "widgets/icon_widgets.h"

#include <cmath>

#include <imgui_internal.h>

#include "ui/access.h"
#include "ui/premul_colour.h"
#include "widgets/text.h"

namespace moriv::app::panels::widgets {
namespace {

// The result goes to `ui::paint` as it is; the draw list's own calls need it passed through
// `ui::to_draw` first.
ui::Rgba style_colour(ImGuiCol c) {
    return ui::from_style(ImGui::GetStyleColorVec4(c));
}

// Reads the flags in force at the moment of the call, not those of the last item, so call it
// inside the same disabled block as the item.
bool disabled_now() {
    return (GImGui->CurrentItemFlags & ImGuiItemFlags_Disabled) != 0;
}

// Turns the last item's two corners into origin and size: corners (10, 20) and (34, 44) give 10,
// 20, 24, 24.
access::Bounds item_bounds() {
    const ImVec2 a = ImGui::GetItemRectMin();
    const ImVec2 b = ImGui::GetItemRectMax();
    return access::Bounds{a.x, a.y, b.x - a.x, b.y - a.y};
}

// Without the flag the toolkit answers "not hovered" for a disabled item. The "%s" keeps a percent
// sign in the label from being read as a format.
void hover_text(const std::string& label) {
    if (!label.empty() && ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
        ImGui::SetTooltip("%s", label.c_str());
}

// Writes only what applies: an empty `toggled` leaves the node's field untouched, which differs
// from setting it to false. Does nothing when the id yields no node.
void mark(access::NodeId id, bool disabled, std::optional<bool> toggled) {
    if (access::Node* n = access::node(id)) {
        if (disabled)
            n->disabled = true;
        if (toggled)
            n->toggled = *toggled;
    }
}

// The frame of a segment: the selected look while selected, the button look otherwise, lit
// while hovered or held; always drawn.
void segment_frame(ImDrawList& dl, ImVec2 lo, ImVec2 hi, SegmentPosition position, bool selected) {
    // Both states come from the last item, so the segment's invisible button must be the item just
    // submitted. Held is tested before hovered below, because a pressed segment is normally under
    // the pointer too.
    const bool disabled = disabled_now();
    const bool held = !disabled && ImGui::IsItemActive();
    const bool hovered = !disabled && ImGui::IsItemHovered();
    const ImGuiCol fill = selected ? (held      ? ImGuiCol_HeaderActive
                                      : hovered ? ImGuiCol_HeaderHovered
                                                : ImGuiCol_Header)
                                   : (held      ? ImGuiCol_ButtonActive
                                      : hovered ? ImGuiCol_ButtonHovered
                                                : ImGuiCol_Button);
    dl.AddRectFilled(lo, hi, ui::to_draw(style_colour(fill)), SEGMENT_ROUNDING,
                     segment_corners(position));
}

ui::Rgba foreground() {
    return style_colour(disabled_now() ? ImGuiCol_TextDisabled : ImGuiCol_Text);
}

// The swatch of the filter chip in a slot: a stone of the side's colour, or a white stone
// whose left half is black.
void swatch(ImDrawList& dl, ImVec2 lo, ImVec2 hi, ChipSide side) {
    const ImVec2 c((lo.x + hi.x) / 2, (lo.y + hi.y) / 2);
    // One pixel less than half the shorter side keeps the outline inside the slot: a 12 by 12 slot
    // gives a radius of 5.
    const float r = std::min(hi.x - lo.x, hi.y - lo.y) / 2 - 1.0F;
    constexpr int SEGMENTS = 24;
    switch (side) {
        case ChipSide::Black:
        case ChipSide::White:
            dl.AddCircleFilled(c, r, side == ChipSide::Black ? SWATCH_BLACK : SWATCH_WHITE,
                               SEGMENTS);
            dl.AddCircle(c, r, SWATCH_OUTLINE, SEGMENTS, 1.0F);
            return;
        case ChipSide::Both: {
            dl.AddCircleFilled(c, r, SWATCH_WHITE, SEGMENTS);
            // The left half: from the bottom point through the leftmost to the top.
            ImVec2 half[17];
            for (int k = 0; k <= 16; ++k) {
                // Screen y grows downwards, so k = 0 (half of pi) is the bottom point, k = 8 (pi)
                // the leftmost and k = 16 (one and a half pi) the top.
                const float a = static_cast<float>(IM_PI) * (0.5F + static_cast<float>(k) / 16.0F);
                half[k] = ImVec2(c.x + r * std::cos(a), c.y + r * std::sin(a));
            }
            // The fill closes the shape from the top point straight back to the bottom one, along
            // the vertical diameter. The outline follows last, so that neither half covers it.
            dl.AddConvexPolyFilled(half, 17, SWATCH_BLACK);
            dl.AddCircle(c, r, SWATCH_OUTLINE, SEGMENTS, 1.0F);
            return;
        }
    }
}

}  // namespace

// With `points()` at 1.5 the slot is 18 pixels wide.
float icon_slot() {
    return ICON_SLOT * points();
}

ImDrawFlags segment_corners(SegmentPosition position) {
    switch (position) {
        case SegmentPosition::Alone:
            return ImDrawFlags_RoundCornersAll;
        case SegmentPosition::First:
            return ImDrawFlags_RoundCornersLeft;
        case SegmentPosition::Middle:
            return ImDrawFlags_RoundCornersNone;
        case SegmentPosition::Last:
            return ImDrawFlags_RoundCornersRight;
    }
    // Reached only by a value outside the enumerators. With no default label in the switch, the
    // compiler can warn when a new position is not handled.
    return ImDrawFlags_RoundCornersAll;
}

// In a group of three, 0 is First, 1 Middle and 2 Last. The size is tested before the index, since
// a lone button would otherwise count as First and lose its right corners.
SegmentPosition position_in(std::size_t i, std::size_t n) {
    if (n <= 1)
        return SegmentPosition::Alone;
    if (i == 0)
        return SegmentPosition::First;
    return i + 1 == n ? SegmentPosition::Last : SegmentPosition::Middle;
}

bool icon_button(ui::Icon icon, const std::string& label) {
    const ImVec2 pad = ImGui::GetStyle().FramePadding;
    const float slot_side = icon_slot();
    const ImVec2 size(slot_side + 2 * pad.x, slot_side + 2 * pad.y);
    // The button's own id is a fixed string, so the label pushed around it is what tells two icon
    // buttons in the same id scope apart.
    ImGui::PushID(label.c_str());
    const bool clicked = ImGui::InvisibleButton("icon_button", size);
    ImGui::PopID();
    const ImVec2 lo = ImGui::GetItemRectMin();
    const ImVec2 hi = ImGui::GetItemRectMax();
    const bool disabled = disabled_now();
    const bool hovered = !disabled && ImGui::IsItemHovered();
    const bool held = !disabled && ImGui::IsItemActive();
    ImDrawList& dl = *ImGui::GetWindowDrawList();
    if (hovered || held) {
        dl.AddRectFilled(
            lo, hi,
            ui::to_draw(style_colour(held ? ImGuiCol_ButtonActive : ImGuiCol_ButtonHovered)),
            ImGui::GetStyle().FrameRounding);
    }
    const ImVec2 slot(lo.x + pad.x, lo.y + pad.y);
    ui::paint(dl, slot, ImVec2(slot.x + slot_side, slot.y + slot_side), icon,
              style_colour(disabled ? ImGuiCol_TextDisabled : ImGuiCol_Text));
    // Must stay behind the button with no item between them, since it asks about the last item.
    hover_text(label);
    const access::NodeId node = access::add(access::Role::Button, label, {}, item_bounds());
    if (access::Node* n = access::node(node); n != nullptr && disabled)
        n->disabled = true;
    return clicked && !disabled;
}

bool icon_toggle(ui::Icon icon, const std::string& label, bool selected, float side) {
    ImGui::PushID(label.c_str());
    // The toolkit asserts on an invisible button of zero size, so `side` must not be 0.
    const bool clicked = ImGui::InvisibleButton("icon_toggle", ImVec2(side, side));
    ImGui::PopID();
    const ImVec2 lo = ImGui::GetItemRectMin();
    const ImVec2 hi = ImGui::GetItemRectMax();
    // Added before the visibility test, so a toggle scrolled out of view is still reported.
    const access::NodeId node = access::add(access::Role::Button, label, {}, item_bounds());
    const bool disabled = disabled_now();
    if (access::Node* n = access::node(node)) {
        n->selected = selected;
        if (disabled)
            n->disabled = true;
    }
    const bool hovered = !disabled && ImGui::IsItemHovered();
    const bool held = !disabled && ImGui::IsItemActive();
    if (ImGui::IsRectVisible(lo, hi)) {
        ImDrawList& dl = *ImGui::GetWindowDrawList();
        // Held only picks the shade. An unselected toggle that is pressed while the pointer is
        // dragged off it has no background.
        if (selected || hovered) {
            const ImGuiCol fill = held      ? ImGuiCol_HeaderActive
                                  : hovered ? ImGuiCol_HeaderHovered
                                            : ImGuiCol_Header;
            dl.AddRectFilled(lo, hi, ui::to_draw(style_colour(fill)), TOGGLE_ROUNDING);
        }
        // A side of 20 gives an icon of 12, reaching 6 to each side of the centre.
        const float icon_side = side * TOGGLE_ICON_SHARE;
        const ImVec2 c((lo.x + hi.x) * 0.5F, (lo.y + hi.y) * 0.5F);
        ui::paint(dl, ImVec2(c.x - icon_side / 2, c.y - icon_side / 2),
                  ImVec2(c.x + icon_side / 2, c.y + icon_side / 2), icon,
                  style_colour(disabled ? ImGuiCol_TextDisabled : ImGuiCol_Text));
    }
    return clicked && !disabled;
}

namespace {

// The shared body of `seg_icon` and `icon_segment`. `text` is what is drawn and measured, `name`
// what the accessibility node carries, so an icon-only segment can still have a name. `id` is used
// as given and must be unique within the caller's id stack.
bool segment(const char* id,
             SegmentPosition position,
             bool selected,
             std::optional<ui::Icon> icon,
             const std::string& text,
             const std::string& name) {
    const ImGuiStyle& st = ImGui::GetStyle();
    const float slot_side = icon_slot();
    const float h = std::max(ImGui::GetFrameHeight(), slot_side + 2 * st.FramePadding.y);
    const ImVec2 ts = text.empty() ? ImVec2(0, 0) : ImGui::CalcTextSize(text.c_str());
    // The gap exists only between an icon and a text. With a slot of 12, gap 4, text 30 and
    // padding 4 the segment is 54 wide; with the icon alone it is 20.
    const float gap = icon && !text.empty() ? st.ItemInnerSpacing.x : 0.0F;
    const ImVec2 size((icon ? slot_side : 0.0F) + gap + ts.x + 2 * st.FramePadding.x, h);
    const bool clicked = ImGui::InvisibleButton(id, size);
    const ImVec2 lo = ImGui::GetItemRectMin();
    const ImVec2 hi = ImGui::GetItemRectMax();
    const bool disabled = disabled_now();
    // Only the painting is skipped for a clipped segment; its node and its click answer do not
    // depend on this test.
    if (ImGui::IsRectVisible(lo, hi)) {
        ImDrawList& dl = *ImGui::GetWindowDrawList();
        segment_frame(dl, lo, hi, position, selected);
        float x = lo.x + st.FramePadding.x;
        if (icon) {
            const ImVec2 slot(x, lo.y + (h - slot_side) / 2);
            ui::paint(dl, slot, ImVec2(slot.x + slot_side, slot.y + slot_side), *icon,
                      foreground());
            x += slot_side + gap;
        }
        if (!text.empty())
            dl.AddText(ImVec2(x, lo.y + (h - ts.y) / 2), ui::to_draw(foreground()), text.c_str());
    }
    const access::NodeId node = access::add(access::Role::Button, name, {}, item_bounds());
    // An unselected segment passes no value instead of false, so nothing is written about toggling
    // for the plain actions of `icon_segment`.
    mark(node, disabled, selected ? std::optional<bool>(true) : std::nullopt);
    return clicked && !disabled;
}

}  // namespace

bool seg_icon(const char* id,
              SegmentPosition position,
              bool selected,
              std::optional<ui::Icon> icon,
              const std::string& text) {
    return segment(id, position, selected, icon, text, text);
}

bool icon_segment(const char* id,
                  SegmentPosition position,
                  ui::Icon icon,
                  const std::string& label) {
    // The label goes in as the name only; the empty text keeps it from being drawn or widening the
    // segment.
    return segment(id, position, false, icon, {}, label);
}

bool filter_chip(const char* id,
                 SegmentPosition position,
                 ChipSide side,
                 const std::string& text,
                 const std::string& name) {
    const ImGuiStyle& st = ImGui::GetStyle();
    const float slot_side = icon_slot();
    const float h = std::max(ImGui::GetFrameHeight(), slot_side + 2 * st.FramePadding.y);
    const ImVec2 ts = ImGui::CalcTextSize(text.c_str());
    const float inner = st.ItemInnerSpacing.x;
    // Two slots, for the swatch and the drop-down mark, with an inner gap on either side of the
    // text. The width must match the positions computed below, or the mark leaves the frame.
    const ImVec2 size(2 * st.FramePadding.x + 2 * slot_side + 2 * inner + ts.x, h);
    const bool clicked = ImGui::InvisibleButton(id, size);
    const ImVec2 lo = ImGui::GetItemRectMin();
    const ImVec2 hi = ImGui::GetItemRectMax();
    const bool disabled = disabled_now();
    if (ImGui::IsRectVisible(lo, hi)) {
        ImDrawList& dl = *ImGui::GetWindowDrawList();
        segment_frame(dl, lo, hi, position, false);
        const float top = lo.y + (h - slot_side) / 2;
        const ImVec2 sw(lo.x + st.FramePadding.x, top);
        swatch(dl, sw, ImVec2(sw.x + slot_side, sw.y + slot_side), side);
        // With padding 4, slots of 12, gaps of 4 and a text of 30, the text starts 20 from the
        // left edge and the mark 54; the mark ends at 66, which leaves the right padding of a 70
        // wide chip.
        const float tx = sw.x + slot_side + inner;
        dl.AddText(ImVec2(tx, lo.y + (h - ts.y) / 2), ui::to_draw(foreground()), text.c_str());
        const ImVec2 ch(tx + ts.x + inner, top);
        ui::paint(dl, ch, ImVec2(ch.x + slot_side, ch.y + slot_side), ui::Icon::DropDown,
                  foreground());
    }
    mark(access::add(access::Role::Button, name, text, item_bounds()), disabled, std::nullopt);
    return clicked && !disabled;
}

ui::Icon place_icon(file_browser::PlaceIcon kind) {
    switch (kind) {
        case file_browser::PlaceIcon::Home:
            return ui::Icon::Home;
        case file_browser::PlaceIcon::Downloads:
            return ui::Icon::Downloads;
        case file_browser::PlaceIcon::Drive:
            return ui::Icon::Drive;
        default:
            return ui::Icon::Folder;
    }
}

bool icon_menu_row(const std::string& label,
                   file_browser::PlaceIcon kind,
                   bool selected,
                   const std::string& value) {
    const ImGuiStyle& st = ImGui::GetStyle();
    // The icon follows the text line height here, not `icon_slot`.
    const float icon = ImGui::GetTextLineHeight();
    const ImVec2 ts = ImGui::CalcTextSize(label.c_str());
    // Three paddings: before the icon, between icon and label, and after the label.
    const float width = 3 * st.FramePadding.x + icon + ts.x;
    const float height = std::max(2 * st.FramePadding.y + ts.y, ImGui::GetFrameHeight());
    // The label is also the toolkit id, so rows with equal labels need different ids pushed by the
    // caller.
    const bool clicked = ImGui::InvisibleButton(label.c_str(), ImVec2(width, height));
    const ImVec2 lo = ImGui::GetItemRectMin();
    const ImVec2 hi = ImGui::GetItemRectMax();
    const bool disabled = disabled_now();
    if (ImGui::IsRectVisible(lo, hi)) {
        ImDrawList& dl = *ImGui::GetWindowDrawList();
        const bool hovered = !disabled && ImGui::IsItemHovered();
        const bool held = !disabled && ImGui::IsItemActive();
        const bool focused = ImGui::IsItemFocused();
        // Keyboard focus lights the row as well, in the plain header shade unless it is also
        // hovered or held.
        if (selected || hovered || held || focused) {
            const ImGuiCol fill = held      ? ImGuiCol_HeaderActive
                                  : hovered ? ImGuiCol_HeaderHovered
                                            : ImGuiCol_Header;
            dl.AddRectFilled(lo, hi, ui::to_draw(style_colour(fill)), st.FrameRounding);
        }
        const ImVec2 ic(lo.x + st.FramePadding.x, lo.y + (height - icon) / 2);
        ui::paint(dl, ic, ImVec2(ic.x + icon, ic.y + icon), place_icon(kind), foreground());
        const float tx = ic.x + icon + st.FramePadding.x;
        dl.AddText(ImVec2(tx, lo.y + (height - ts.y) / 2), ui::to_draw(foreground()),
                   label.c_str());
    }
    const access::NodeId node = access::add(access::Role::ListItem, label, value, item_bounds());
    if (access::Node* n = access::node(node)) {
        // Written for both values, so an unselected row is explicitly reported as not selected.
        n->selected = selected;
        if (disabled)
            n->disabled = true;
    }
    return clicked && !disabled;
}

}  // namespace moriv::app::panels::widgets
