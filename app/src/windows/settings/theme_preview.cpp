/*
 * Works out the board style or interface look for a theme preview, paints small sample boards,
 * rounds off a rectangle over a background and draws the drop-downs for candidate text. Each
 * frame, apply_pending rebuilds the style from the settings, lets previewed_style lay the choice
 * over it and notes the preview in the caller's `applied`, so nothing is kept here between frames.
 * The sample boards share one helper that fits a tiny position to the rectangle. The slot widgets
 * nest, grid over combo over list, and write straight into the caller's CandidateText.
 */
#include "windows/settings/theme_preview.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "moriv/docking/draw.h"
#include "moriv/game/board.h"

#include "board/paint.h"
#include "i18n/choices.h"
#include "panels/area_menu/board_controls.h"
#include "ui/access.h"
#include "ui/access_plugins.h"
#include "ui/area_draw.h"
#include "ui/interface_style.h"

namespace moriv::app::windows::theme_preview {
namespace {

// Indexed by the same preview index as LAST_MOVE_MARKS, so both must keep one order: index 1 is
// "corner_flag" there and CornerFlag here.
constexpr board::LastMoveMark MARKS[] = {board::LastMoveMark::Ring, board::LastMoveMark::CornerFlag,
                                         board::LastMoveMark::Number, board::LastMoveMark::None};

// A small position painted into the rectangle as a board shows it, without coordinates.
void picture(ImDrawList& painter,
             ImVec2 min,
             ImVec2 max,
             const board::BoardStyle& style,
             const game::Board& position,
             std::optional<game::Point> last_move,
             std::optional<std::uint32_t> last_move_number = std::nullopt) {
    board::ViewOptions plain;
    plain.coordinates = false;
    const auto geometry = board::fit_board(min, max, position.width(), position.height(), plain);
    // When no board can be fitted into the rectangle, nothing is painted.
    if (!geometry)
        return;
    board::paint_position(painter, *geometry, style, position, last_move, last_move_number);
}

}  // namespace

// The position found doubles as ThemePreview::index: "walnut" gives 2, while "Walnut" gives none.
std::optional<std::uint8_t> board_theme_from_name(std::string_view name) {
    for (std::size_t i = 0; i < std::size(BOARD_THEMES); ++i) {
        if (name == BOARD_THEMES[i])
            return static_cast<std::uint8_t>(i);
    }
    return std::nullopt;
}

// Works on its own copy of the style. Each kind checks the index against its own table, so index 5
// picks "night" for a board but leaves the style as it came for stones, which have four entries.
board::BoardStyle previewed_style(board::BoardStyle style, const ThemePreview& preview) {
    switch (preview.kind) {
        case ThemeKind::Board:
            if (preview.index < std::size(BOARD_THEMES))
                settings_sync::put_board_theme(style, BOARD_THEMES[preview.index]);
            break;
        case ThemeKind::Stones:
            if (preview.index < std::size(STONE_THEMES))
                settings_sync::put_stone_theme(style, STONE_THEMES[preview.index]);
            break;
        case ThemeKind::LastMove:
            if (preview.index < std::size(MARKS))
                style.last_move_mark = MARKS[preview.index];
            break;
        case ThemeKind::Interface:
            break;
    }
    return style;
}

namespace {

bool is_interface(const std::optional<ThemePreview>& preview) {
    return preview && preview->kind == ThemeKind::Interface;
}

// The look of the interface for the preview that takes over from `applied`: the previewed
// theme with the stored accent and zoom, else the stored look. Each restyle starts from the
// toolkit's base look, so one preview never shows through the next. Nothing while neither is
// an interface preview.
void restyle(const std::optional<ThemePreview>& requested,
             const std::optional<ThemePreview>& applied,
             const settings::Settings& settings) {
    // Restyling runs only when the preview changes and an interface theme is on either side of the
    // change. Going from a board to a stone preview skips it; going from interface theme 1 to 2,
    // or from one to no preview, does not.
    if (ImGui::GetCurrentContext() == nullptr || requested == applied ||
        (!is_interface(requested) && !is_interface(applied)))
        return;
    // The stored look also comes back when an interface preview gives way to a board preview, or
    // when the index is past the last theme.
    if (is_interface(requested) && requested->index < settings_sync::THEME_COUNT)
        settings_sync::apply_interface_theme(settings, requested->index);
    else
        settings_sync::apply_interface(settings);
}

}  // namespace

bool apply_pending(const std::optional<ThemePreview>& requested,
                   std::optional<ThemePreview>& applied,
                   const settings::Settings& settings,
                   board::BoardStyle& style) {
    // In the first frame without a request `applied` is still set, so the code below runs once
    // more and puts the settings' style back. From the next frame on this returns early and leaves
    // `style` alone.
    if (!requested && !applied)
        return false;
    // Must come before `applied` is overwritten below, because it compares the old preview with
    // the new one.
    restyle(requested, applied, settings);
    // The settings' style is taken afresh every frame a preview shows, so that a setting
    // changed meanwhile shows under the preview, and previews never pile up.
    board::BoardStyle next = settings_sync::board_style(settings);
    if (requested)
        next = previewed_style(std::move(next), *requested);
    applied = requested;
    // Compared before the move below, which replaces `style` whether or not a difference was
    // found.
    const bool changed =
        next.board != style.board || next.grid != style.grid || next.star != style.star ||
        next.coordinates != style.coordinates || next.black_stone != style.black_stone ||
        next.white_stone != style.white_stone || next.rim != style.rim ||
        next.black_owner != style.black_owner || next.white_owner != style.white_owner ||
        next.policy != style.policy || next.stone_look != style.stone_look ||
        next.last_move_mark != style.last_move_mark || next.class_colours != style.class_colours;
    style = std::move(next);
    return changed;
}

void board_picture(ImDrawList& painter, ImVec2 min, ImVec2 max, const board::BoardStyle& style) {
    picture(painter, min, max, style, game::Board(3, 3), std::nullopt);
}

void stones_picture(ImDrawList& painter, ImVec2 min, ImVec2 max, const board::BoardStyle& style) {
    // Two columns by one row: the first coordinate of a point is the column, so {1, 0} is the
    // right-hand place.
    game::Board position(2, 1);
    position.put({0, 0}, 1);
    position.put({1, 0}, 2);
    picture(painter, min, max, style, position, std::nullopt);
}

void last_move_picture(ImDrawList& painter,
                       ImVec2 min,
                       ImVec2 max,
                       const board::BoardStyle& style) {
    // The stone is the game's first move, so the Number mark has a number to write.
    game::Board position(1, 1);
    position.put({0, 0}, 1);
    picture(painter, min, max, style, position, game::Point{0, 0}, 1);
}

void paint_background(ImDrawList& painter,
                      ImVec2 min,
                      ImVec2 max,
                      ImVec2 reference_min,
                      ImVec2 reference_max,
                      const settings::Background& background,
                      ImU32 fallback,
                      std::optional<ImU32> border,
                      background::TextureCache* pictures) {
    const auto masks = moriv::docking::draw::corner_masks(
        moriv::docking::Rect{min.x, min.y, max.x, max.y}, area_draw::AREA_ROUNDING);
    // An empty result also skips the border.
    if (masks.empty())
        return;
    std::vector<ImVec2> points;
    for (const auto& mask : masks) {
        points.clear();
        for (const moriv::docking::Vec2& p : mask)
            points.emplace_back(p.x, p.y);
        area_draw::paint_background_polygon(painter, points, reference_min, reference_max,
                                            background, fallback, pictures);
    }
    // Drawn after the corner pieces, which would otherwise cover the outline where it curves. Both
    // use the same rounding, so the line follows their edge.
    if (border)
        painter.AddRect(min, max, *border, area_draw::AREA_ROUNDING, 0, 1.0F);
}

namespace {

constexpr float SLOT_COMBO_WIDTH = 140.0F;

// Returns a reference into `text`, so a write through it changes the caller's settings. A slot
// past the end is held to the last one: 9 becomes 6.
settings::TextField& slot_field(settings::CandidateText& text, std::uint8_t slot) {
    return area_menu::candidate_slot(
        text, static_cast<i18n::CandidateSlot>(std::min<std::uint8_t>(slot, CANDIDATE_SLOTS - 1)));
}

}  // namespace

void candidate_text_menu(settings::CandidateText& text, std::uint8_t slot) {
    area_menu::candidate_field_menu(slot_field(text, slot));
}

// Must be called while the drop-down is open. Clicking the current entry again also returns true,
// with `value` unchanged.
bool candidate_field_list(settings::TextField& value) {
    bool chosen = false;
    for (const settings::TextField option : area_menu::candidate_field_order()) {
        const std::string name = i18n::board_field_name(option);
        // Read before the click is handled, so a newly chosen entry is first drawn as selected in
        // the next frame.
        const bool selected = value == option;
        // The figure's own value is the id, so two entries whose translated names are alike stay
        // distinct.
        ImGui::PushID(static_cast<int>(option));
        if (ImGui::Selectable(name.c_str(), selected)) {
            value = option;
            chosen = true;
        }
        if (selected)
            ImGui::SetItemDefaultFocus();
        ImGui::PopID();
        if (access::listening()) {
            // The rectangle is that of the last item drawn, so this has to follow the Selectable
            // before anything else is drawn.
            const ImVec2 lo = ImGui::GetItemRectMin();
            const ImVec2 hi = ImGui::GetItemRectMax();
            const access::NodeId item =
                access::add(access::Role::ListItem, name, {},
                            access::Bounds{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
            if (access::Node* n = access::node(item))
                n->selected = selected;
        }
    }
    return chosen;
}

bool candidate_slot_combo(const std::string& label,
                          settings::CandidateText& text,
                          std::uint8_t slot) {
    settings::TextField& field = slot_field(text, slot);
    const std::string face = i18n::board_field_name(field);
    // The label's text is part of the id, so that each slot keeps its own open state.
    ImGui::PushID(label.c_str());
    // Taken before BeginCombo, because an open list becomes the current window and the cursor then
    // belongs to it.
    const ImVec2 at = ImGui::GetCursorScreenPos();
    // Uses the same "##slot" as BeginCombo under the same pushed label; change the two together.
    const std::uint32_t popup = accessibility::drop_down_popup("##slot");
    ImGui::SetNextItemWidth(SLOT_COMBO_WIDTH);
    const bool open = ImGui::BeginCombo("##slot", face.c_str(), ImGuiComboFlags_HeightLarge);
    // Named after its row's label, for screen readers.
    const access::NodeId box =
        access::listening()
            ? access::add(access::Role::Button, label, face,
                          access::Bounds{at.x, at.y, SLOT_COMBO_WIDTH, ImGui::GetFrameHeight()})
            : 0;
    if (access::Node* n = access::node(box))
        n->expanded = open;
    access::mark_drop_down(box, popup);
    bool changed = false;
    if (open) {
        // Lasts to the end of the block, so it covers the entries recorded while the list is
        // drawn.
        access::Scope in_box(box);
        changed = candidate_field_list(field);
        // EndCombo may be called only when BeginCombo returned true, whereas the PopID below has
        // to run either way.
        ImGui::EndCombo();
    }
    ImGui::PopID();
    return changed;
}

bool candidate_slot_grid(settings::CandidateText& text) {
    bool changed = false;
    // When the table is skipped, EndTable must not be called, hence the early return.
    if (!ImGui::BeginTable("##candidate_slots", 2, ImGuiTableFlags_SizingFixedFit))
        return false;
    for (std::uint8_t slot = 0; slot < CANDIDATE_SLOTS; ++slot) {
        const std::string label = i18n::board_slot_name(static_cast<i18n::CandidateSlot>(slot));
        ImGui::TableNextRow();
        ImGui::TableNextColumn();
        // Lowers the label so that its text lines up with the text inside the framed drop-down
        // beside it.
        ImGui::AlignTextToFramePadding();
        ImGui::TextUnformatted(label.c_str());
        ImGui::TableNextColumn();
        // The combo call stands first so that it runs for every slot. With `changed` first, a
        // change in slot 2 would leave the drop-downs of slots 3 to 6 undrawn in that frame.
        changed = candidate_slot_combo(label, text, slot) || changed;
    }
    ImGui::EndTable();
    return changed;
}

}  // namespace moriv::app::windows::theme_preview
