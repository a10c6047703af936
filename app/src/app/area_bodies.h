#pragma once
// The body of each area kind: what it draws in its area's region and what it answers. The
// registration of area kinds (areas.cpp) names one of these per kind.
//
// Thread contract: UI thread only, inside the area's child drawing surface.
#include <variant>

#include <imgui.h>

#include "board/view.h"

namespace moriv::app {

struct App;

namespace areas {
class Area;
}

namespace area_bodies {

// The rectangle an area's body draws in.
struct BodyRegion {
    ImVec2 min;
    ImVec2 max;
};

// A body that answers nothing.
struct NoOutcome {
    bool operator==(const NoOutcome&) const = default;
};

// What an area's body answered this frame, one alternative per kind of answer.
using AreaOutcome = std::variant<NoOutcome, board::BoardResponse>;

// The board: the open document's position at the current node, shown by the area's own
// switches; answers the pointer, and a changed copy of the switches for the area to take.
AreaOutcome board(App& app, const BodyRegion& region, const areas::Area& area);

// A blank area.
AreaOutcome blank(App& app, const BodyRegion& region, const areas::Area& area);

}  // namespace area_bodies
}  // namespace moriv::app
