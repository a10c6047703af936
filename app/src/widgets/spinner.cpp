#include "widgets/spinner.h"

#include <imgui.h>

namespace moriv::app::panels::widgets {

void spinner_line(const std::string& text) {
    // The toolkit has no spinner of its own: a turning arc beside the text.
    const float size = ImGui::GetTextLineHeight();
    ImVec2 pos = ImGui::GetCursorScreenPos();
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const float t = static_cast<float>(ImGui::GetTime()) * 6.0F;
    const ImVec2 c(pos.x + size * 0.5F, pos.y + size * 0.5F);
    dl->PathArcTo(c, size * 0.4F, t, t + 4.5F, 16);
    dl->PathStroke(ImGui::GetColorU32(ImGuiCol_Text), 0, 2.0F);
    ImGui::Dummy(ImVec2(size, size));
    ImGui::SameLine();
    ImGui::TextUnformatted(text.c_str());
}

}  // namespace moriv::app::panels::widgets
