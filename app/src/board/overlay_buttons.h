#pragma once
// The row of layer toggles in the board's corner panel: candidates, ownership, policy, loss
// dots and dead-stone crosses, each an icon button that flips its switch of the board's view,
// with the hover hint naming its command and key.
//
// Thread contract: UI thread only, inside the toolkit's frame.
#include <optional>
#include <span>

#include "board/placement.h"
#include "board/view.h"
#include "input/keymap.h"
#include "ui/icons.h"

namespace moriv::app::board {

// Lays the toggles out in the panel (a column when it runs top to bottom, else a row) at the
// panel's opacity; answers whether a switch was flipped.
bool overlay_buttons(const CornerPanel& inner,
                     ViewOptions& view,
                     std::span<const input::keymap::KeyBinding> bindings);

// The icon of the layer's button for its toggle command; none for a command without a button.
std::optional<ui::Icon> layer_button_icon(input::actions::Action toggle);

}  // namespace moriv::app::board
