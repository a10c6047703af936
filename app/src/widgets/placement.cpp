#include "widgets/placement.h"

#include <algorithm>

namespace moriv::app::panels::widgets {
namespace {

struct Axis {
    float at;
    float pivot;
};

// One axis: before the pointer when the pop-up fits there and `before_first`, else after it
// when it fits there, else before it when it fits there; a pop-up that fits on neither side is
// kept inside the window from its start edge.
Axis place(float pointer, float extent, float room, float gap, bool before_first) {
    const bool fits_before = pointer - gap - extent >= 0.0F;
    const bool fits_after = pointer + gap + extent <= room;
    if (fits_before && (before_first || !fits_after))
        return {pointer - gap, 1.0F};
    if (fits_after)
        return {pointer + gap, 0.0F};
    return {std::clamp(pointer + gap, 0.0F, std::max(0.0F, room - extent)), 0.0F};
}

}  // namespace

PopupPlace popup_place(ImVec2 pointer, ImVec2 size, ImVec2 display, ImVec2 gap) {
    const Axis x = place(pointer.x, size.x, display.x, gap.x, false);
    const Axis y = place(pointer.y, size.y, display.y, gap.y, true);
    return PopupPlace{ImVec2(x.at, y.at), ImVec2(x.pivot, y.pivot)};
}

}  // namespace moriv::app::panels::widgets
