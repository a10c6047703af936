#pragma once
// The small icon controls that panels and windows share: a compact button holding one painted
// icon, a square toggle that is lit while its choice is the current one, the segments of joined
// button groups, the findings filter chip and the file browser's place rows. Each reports itself
// to the accessibility record with its label; the icon button also shows it as hover text, the
// others leave the hint to their caller.
//
// Thread contract: UI thread only, inside the toolkit's frame.
#include <cstdint>
#include <optional>
#include <string>

#include <imgui.h>

#include "file_browser/places.h"
#include "ui/icons.h"

namespace moriv::app::panels::widgets {

// The side of an icon button's icon, points.
inline constexpr float ICON_SLOT = 12.0F;

// ICON_SLOT in pixels at the interface scale in force: icons grow with the text.
float icon_slot();
// The square toggle's icon, as a share of its side, and the rounding of its background.
inline constexpr float TOGGLE_ICON_SHARE = 0.6F;
inline constexpr float TOGGLE_ROUNDING = 4.0F;
// The rounded corners of a segment, points.
inline constexpr float SEGMENT_ROUNDING = 4.0F;

// Where a button sits in a joined group: which of its corners are rounded.
enum class SegmentPosition : std::uint8_t { Alone, First, Middle, Last };

// The corners a segment at `position` rounds, as the toolkit's painter flags.
ImDrawFlags segment_corners(SegmentPosition position);

// The position of button `i` of a group of `n`.
SegmentPosition position_in(std::size_t i, std::size_t n);

// Which stones the filter chip's swatch shows.
enum class ChipSide : std::uint8_t { Black = 0, White = 1, Both = 2 };

// Fixed colours of the chip's swatch (straight RGBA).
inline constexpr ImU32 SWATCH_BLACK = IM_COL32(20, 20, 20, 255);
inline constexpr ImU32 SWATCH_WHITE = IM_COL32(235, 235, 235, 255);
inline constexpr ImU32 SWATCH_OUTLINE = IM_COL32(150, 150, 150, 255);

// A button with a 12-point icon and the style's frame padding; its frame shows only while
// hovered or pressed. Answers whether it was clicked. Ids come from `label` unless the caller
// pushed its own.
bool icon_button(ui::Icon icon, const std::string& label);

// A square toggle `side` pixels wide: its background is lit while selected or hovered, and
// its icon takes 0.6 of the side. Answers whether it was clicked.
bool icon_toggle(ui::Icon icon, const std::string& label, bool selected, float side);

// One button of a joined group, its frame drawn also while inactive and its corners rounded by
// `position`: the icon in a 12-point slot, the text after it, or either alone (no icon and no
// text gives an empty button). Drawn in the selected look while `selected`, and then reported
// as toggled. Its accessible name is the text. Inside a disabled block it is greyed and never
// answers a click. `id` is the toolkit id within the caller's id stack.
bool seg_icon(const char* id,
              SegmentPosition position,
              bool selected,
              std::optional<ui::Icon> icon,
              const std::string& text);

// An action segment that shows only its icon, named `label` for assistive technology. Never
// selected; it attaches no hover text (callers add their hint).
bool icon_segment(const char* id,
                  SegmentPosition position,
                  ui::Icon icon,
                  const std::string& label);

// A segment with a stone swatch, the text and a drop-down mark. The accessible name is `name`,
// the value the text shown.
bool filter_chip(const char* id,
                 SegmentPosition position,
                 ChipSide side,
                 const std::string& text,
                 const std::string& name);

// The icon a place row shows for a place of this kind: home, downloads and drives have their
// own, every other place the folder.
ui::Icon place_icon(file_browser::PlaceIcon kind);

// One row of the file browser's places: the place's icon one body line high, then the label;
// lit while selected or hovered. Reported as a list item named by the label, with `value`
// (the folder's path) and the selected flag. Answers whether it was clicked.
bool icon_menu_row(const std::string& label,
                   file_browser::PlaceIcon kind,
                   bool selected,
                   const std::string& value = {});

}  // namespace moriv::app::panels::widgets
