#include "areas.h"

namespace moriv::app::areas {

void draw_single_area(DockHost& host, const AreaRect& window_rect) {
    ImGui::PushID(1);
    host.area_body(1, window_rect);
    ImGui::PopID();
}

}  // namespace moriv::app::areas
