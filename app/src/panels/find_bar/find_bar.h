#pragma once
// The find bar: a small floating bar at the top right of the areas with the query box, the
// position among the matches ("2/5"), previous, next and close. Enter steps to the next match
// and Shift+Enter to the previous one; Escape closes.
//
// Thread contract: UI thread only, inside the toolkit's frame.
#include <optional>

#include <imgui.h>

#include "moriv/game/game.h"

#include "panels/find_bar/search.h"
#include "ui/premul_colour.h"

namespace moriv::app::find_bar {

struct FindBarStyle {
    ui::Rgba fill = ui::rgb(0x38, 0x38, 0x38);  // the chrome's overlay colour
    ui::Rgba accent = ui::ACCENT_FALLBACK;      // its outline, at half strength
};

struct FindBarResponse {
    std::optional<game::NodeKey> go_to;  // a step was taken: the node of the new match
    bool close = false;
};

// The position label: "at/total" with a query and matches, the none text with a query and no
// match, empty without a query.
std::string position_text(const search::SearchState& state);

// The bar's row at the cursor: the query box, the position, previous, next and close. The
// matches must be up to date; a step is taken here. The help book's find figure runs it on its
// own search over the sample game.
FindBarResponse row(search::SearchState& state);

// Draws the bar with its top-right corner 12 points left of and below `reference` (the
// top-right corner of the areas). The matches must be up to date; a step is taken here.
FindBarResponse show(ImVec2 reference, search::SearchState& state, const FindBarStyle& style);

}  // namespace moriv::app::find_bar
