/*
 * Hands out positions by moving a right edge leftwards over a row measured once, at construction,
 * and measures labels and buttons.
 */
#include "widgets/row_layout.h"

#include <algorithm>

namespace moriv::app::panels::widgets {

RightToLeft::RightToLeft(float height) {
    const ImVec2 at = ImGui::GetCursorScreenPos();
    left_ = at.x;
    right_ = at.x + ImGui::GetContentRegionAvail().x;
    top_ = at.y;
    height_ = height > 0 ? height : ImGui::GetFrameHeight();
}

void RightToLeft::place(ImVec2 size) {
    right_ -= size.x;
    // An item wider than what is left still starts at the row's left end.
    const float x = std::max(right_, left_);
    // Half the spare height goes above the item: 13 high in a row of 19 starts 3 down.
    ImGui::SetCursorScreenPos({x, top_ + (height_ - size.y) * 0.5F});
    right_ -= ImGui::GetStyle().ItemSpacing.x;
}

ImVec2 button_size(const char* label) {
    // The last argument leaves out any label part after "##".
    const ImVec2 text = ImGui::CalcTextSize(label, nullptr, true);
    const ImVec2 pad = ImGui::GetStyle().FramePadding;
    return {text.x + pad.x * 2, text.y + pad.y * 2};
}

ImVec2 label_size(const char* text) {
    return ImGui::CalcTextSize(text, nullptr, true);
}

}  // namespace moriv::app::panels::widgets
