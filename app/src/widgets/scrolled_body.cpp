#include "widgets/scrolled_body.h"

#include <imgui.h>

namespace moriv::app::panels::widgets {

void scrolled_body(const char* id, const std::function<void()>& content, bool& drawn) {
    // A child the toolkit skips (folded away or clipped) still ends with EndChild.
    if (ImGui::BeginChild(id, ImVec2(0, 0), false))
        content();
    ImGui::EndChild();
    drawn = true;
}

}  // namespace moriv::app::panels::widgets
