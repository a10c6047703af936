#pragma once
// The small icon controls that panels and windows share: a compact button holding one painted
// icon, and a square toggle that is lit while its choice is the current one. Both report
// themselves to the accessibility record with their label and show it as hover text.
//
// Thread contract: UI thread only, inside the toolkit's frame.
#include <string>

#include <imgui.h>

#include "ui/icons.h"

namespace moriv::app::panels::widgets {

// The side of an icon button's icon, points.
inline constexpr float ICON_SLOT = 12.0F;
// The square toggle's icon, as a share of its side, and the rounding of its background.
inline constexpr float TOGGLE_ICON_SHARE = 0.6F;
inline constexpr float TOGGLE_ROUNDING = 4.0F;

// A button with a 12-point icon and the style's frame padding; its frame shows only while
// hovered or pressed. Answers whether it was clicked. Ids come from `label` unless the caller
// pushed its own.
bool icon_button(ui::Icon icon, const std::string& label);

// A square toggle `side` points wide: its background is lit while selected or hovered, and
// its icon takes 0.6 of the side. Answers whether it was clicked.
bool icon_toggle(ui::Icon icon, const std::string& label, bool selected, float side);

}  // namespace moriv::app::panels::widgets
