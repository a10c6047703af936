#pragma once
// The seam through which the window's areas are drawn: the docking drawer calls back into
// the application for each area's body. Until the area tree is in place the main window
// holds one board area that fills it.
//
// Thread contract: UI thread only.
#include <cstdint>

#include <imgui.h>

namespace moriv::app::areas {

struct AreaRect {
    ImVec2 min;
    ImVec2 max;
};

// What the application gives the drawer: the body of one area in its rectangle.
class DockHost {
public:
    virtual ~DockHost() = default;
    virtual void area_body(std::uint32_t area_id, const AreaRect& rect) = 0;
};

// The single full-window area, id 1, inside the window's content rectangle.
void draw_single_area(DockHost& host, const AreaRect& window_rect);

}  // namespace moriv::app::areas
