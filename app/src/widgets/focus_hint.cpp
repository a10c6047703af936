/*
 * Draws a text as one label, reports its rectangle and hover state, and enters the same rectangle
 * in the accessibility record while someone listens.
 */
#include "widgets/focus_hint.h"

#include "ui/access.h"

namespace moriv::app::frame {

LabelResponse focus_hint_body(std::string text) {
    ImGui::TextUnformatted(text.c_str());
    LabelResponse out{ImGui::GetItemRectMin(), ImGui::GetItemRectMax(), ImGui::IsItemHovered()};
    if (access::listening())
        access::add(
            access::Role::Text, text, {},
            access::Bounds{out.min.x, out.min.y, out.max.x - out.min.x, out.max.y - out.min.y});
    return out;
}

}  // namespace moriv::app::frame
