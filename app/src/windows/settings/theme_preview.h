#pragma once
// Live theme previews: while the pointer rests on an interface theme in the Settings window, or
// on a board theme, a stone theme or a last-move mark in a board's Theme menu or the Settings
// window, the whole interface or every board shows that choice; nothing is stored until the
// entry is clicked. A hovered row asks for its preview in the frame it is drawn (through the
// area's changes); the preview is put into the board style early in the next frame, before
// any board is painted, and is taken out again one frame after no row asks for it any more.
//
// The rows also carry a small picture of their choice, painted by the board's own painters
// with the style the preview would give.
//
// Thread contract: UI thread only (styles are values; the pictures draw into a draw list).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <imgui.h>

#include "board_style.h"
#include "settings/settings.h"
#include "ui/backgrounds.h"

namespace moriv::app::windows::theme_preview {

// What a preview changes: the interface's look, the board's wood, the stones, or the last-move
// mark.
enum class ThemeKind : std::uint8_t { Interface = 0, Board = 1, Stones = 2, LastMove = 3 };

// The choices of each kind, in their menu order (the index of a preview), by stored name.
inline constexpr const char* BOARD_THEMES[] = {"kaya",  "light_wood", "walnut",
                                               "slate", "paper",      "night"};
inline constexpr const char* STONE_THEMES[] = {"flat", "worn", "glossy", "night"};
inline constexpr const char* LAST_MOVE_MARKS[] = {"ring", "corner_flag", "number", "none"};

struct ThemePreview {
    ThemeKind kind = ThemeKind::Board;
    std::uint8_t index = 0;
    bool operator==(const ThemePreview&) const = default;
};

// The index of a stored board theme name in BOARD_THEMES (exact, case-sensitive), or none for a
// name not in it (which every caller reads as the first, kaya).
std::optional<std::uint8_t> board_theme_from_name(std::string_view name);

// The style with the preview's choice in place of its kind's values (an index past its kind's
// choices changes nothing; an interface theme is no part of a board's style).
board::BoardStyle previewed_style(board::BoardStyle style, const ThemePreview& preview);

// Once per frame before the boards are drawn: while a preview is asked for, `style` becomes
// the settings' style with the preview in it; when the preview has just ended, the settings'
// style again. `applied` remembers the preview in force. True when `style` changed.
// An interface theme preview restyles the current toolkit context (with the stored accent and
// zoom) when it starts or changes, and the stored look comes back when it ends; without a
// context only the board style is worked out.
bool apply_pending(const std::optional<ThemePreview>& requested,
                   std::optional<ThemePreview>& applied,
                   const settings::Settings& settings,
                   board::BoardStyle& style);

// The pictures beside the rows, each filling the rectangle: a corner of the board's wood with
// its lines, a black and a white stone, a black stone with the last-move mark.
void board_picture(ImDrawList& painter, ImVec2 min, ImVec2 max, const board::BoardStyle& style);
void stones_picture(ImDrawList& painter, ImVec2 min, ImVec2 max, const board::BoardStyle& style);
void last_move_picture(ImDrawList& painter, ImVec2 min, ImVec2 max, const board::BoardStyle& style);

// The candidate markers' text slots, 0 (Line 1) to 6 (Bottom Right).
inline constexpr std::uint8_t CANDIDATE_SLOTS = 7;

// The body of one slot's submenu of the board's Candidate Text menu, on that slot of `text`.
void candidate_text_menu(settings::CandidateText& text, std::uint8_t slot);

// A grid of the seven slots: each slot's name and its drop-down. Each drop-down's id holds its
// slot's name, so each opens on its own. True when a slot changed.
bool candidate_slot_grid(settings::CandidateText& text);

// One slot's drop-down, 140 points wide, showing the slot's figure and recorded under the row
// label's name; its list is `candidate_field_list`. True when the slot changed.
bool candidate_slot_combo(const std::string& label,
                          settings::CandidateText& text,
                          std::uint8_t slot);

// A drop-down's list: the eleven figures in the menus' order ("None" last), the current one
// selected; true when one was chosen (and stored in `value`).
bool candidate_field_list(settings::TextField& value);

// Rounds the rectangle off on what lies behind it: the four pieces between its corners and a
// quarter circle of radius min(6, half its width, half its height) get the background, its
// picture laid out over the reference rectangle (so they show the part of it that lies there),
// then, with a border colour, the rectangle is outlined 1 point wide. Nothing at all for a
// rectangle with no area.
void paint_background(ImDrawList& painter,
                      ImVec2 min,
                      ImVec2 max,
                      ImVec2 reference_min,
                      ImVec2 reference_max,
                      const settings::Background& background,
                      ImU32 fallback,
                      std::optional<ImU32> border,
                      background::TextureCache* pictures);

}  // namespace moriv::app::windows::theme_preview
