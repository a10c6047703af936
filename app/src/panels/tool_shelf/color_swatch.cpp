/*
 * Takes the click with an invisible button, paints the colour and its border over the same
 * rectangle, then runs the picker while the button's id is still pushed. It has to be called every
 * frame, since the picker's popup is drawn from here. The caller owns the colour; the picker edits
 * it after the swatch is painted, so an edit shows from the next frame.
 */
#include "panels/tool_shelf/color_swatch.h"

#include <imgui.h>

#include "i18n/i18n.h"
#include "panels/tool_shelf/colour.h"
#include "panels/tool_shelf/swatches.h"
#include "ui/access.h"

namespace moriv::app::panels::widgets {

SwatchResponse color_swatch(const char* id, game::Rgb& colour, std::string_view purpose) {
    SwatchResponse response;
    ImGui::PushID(id);
    const float height = ImGui::GetFrameHeight();
    const ImVec2 lo = ImGui::GetCursorScreenPos();
    const ImVec2 size{2 * height, height};
    response.clicked = ImGui::InvisibleButton("swatch", size);
    const ImVec2 hi{lo.x + size.x, lo.y + size.y};
    // Read as what the colour is for, then the colour itself in words, never its code.
    if (access::listening())
        access::add(access::Role::Button, purpose, i18n::tr(tool_shelf::colour_word(colour)),
                    access::Bounds{lo.x, lo.y, size.x, size.y});
    ImDrawList& dl = *ImGui::GetWindowDrawList();
    // Not painted past the window's edge (a short window's tool shelf).
    if (ImGui::IsItemVisible()) {
        dl.AddRectFilled(lo, hi, IM_COL32(colour.r, colour.g, colour.b, 255), 2.0F);
        const ImGuiCol stroke = ImGui::IsItemActive()    ? ImGuiCol_ButtonActive
                                : ImGui::IsItemHovered() ? ImGuiCol_ButtonHovered
                                                         : ImGuiCol_Border;
        dl.AddRect(lo, hi, ImGui::GetColorU32(stroke), 2.0F, 0, 1.0F);
    }
    // Called with None on the frames without a click, so that an open popup goes on being drawn
    // and can report a change.
    response.changed = tool_shelf::picker_popup(
        "picker", response.clicked ? tool_shelf::PickerOpen::Toggle : tool_shelf::PickerOpen::None,
        colour);
    ImGui::PopID();
    return response;
}

}  // namespace moriv::app::panels::widgets
