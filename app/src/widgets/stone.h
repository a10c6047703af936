#pragma once
// The small stone the record tables draw for a move's player: radius 5.5, Black's filled
// rgb(18, 18, 18) with a 1-point outline rgb(120, 120, 120), White's filled rgb(236, 236, 236)
// with a 1-point outline rgb(20, 20, 20).
//
// Thread contract: UI thread only, inside the toolkit's frame.
#include <imgui.h>

#include "widgets/colour.h"

namespace moriv::app::panels::widgets {

inline constexpr float TABLE_STONE_RADIUS = 5.5F;

struct StoneLook {
    Colour fill;
    Colour outline;
    bool operator==(const StoneLook&) const = default;
};

constexpr StoneLook table_stone_look(bool white) {
    return white ? StoneLook{rgb(236, 236, 236), rgb(20, 20, 20)}
                 : StoneLook{rgb(18, 18, 18), rgb(120, 120, 120)};
}

// The stone at `scale` pixels a point.
void table_stone(ImDrawList& list, ImVec2 centre, bool white, float scale = 1.0F);

}  // namespace moriv::app::panels::widgets
