#include "help/examples/kit.h"

#include <algorithm>
#include <cfloat>
#include <string>

#include "moriv/base/assert.h"
#include "moriv/game/record.h"
#include "moriv/sgf/parser.h"

namespace moriv::app::help::examples {

namespace kit {

game::Game figure_game(std::string_view text) {
    auto parsed = sgf::parser::parse(text);
    MORIV_ASSERT(parsed.has_value() && "a figure's game parses");
    MORIV_ASSERT(!parsed->collection.empty() && "a figure's record has a game tree");
    auto loaded = game::from_sgf_first(parsed->collection.front());
    MORIV_ASSERT(loaded.has_value() && "a figure's game loads");
    return std::move(*loaded);
}

Frame begin_frame(float height) {
    Frame f;
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const float width = ImGui::GetContentRegionAvail().x;
    f.min = at;
    f.max = {at.x + width, at.y + height};
    f.inner_min = {f.min.x + 8, f.min.y + 8};
    f.inner_max = {f.max.x - 8, f.max.y - 8};
    ImGui::InvisibleButton("figure", {std::max(width, 1.0F), std::max(height, 1.0F)});
    f.hovered = ImGui::IsItemHovered();
    f.visible = ImGui::IsItemVisible();
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    painter.AddRectFilled(f.min, f.max, FIGURE_BACKGROUND, 6);
    painter.AddRect({f.min.x + 0.5F, f.min.y + 0.5F}, {f.max.x - 0.5F, f.max.y - 0.5F},
                    ImGui::GetColorU32(ImGuiCol_Border), 6);
    painter.PushClipRect({f.min.x + 1, f.min.y + 1}, {f.max.x - 1, f.max.y - 1}, true);
    return f;
}

void end_frame() {
    ImGui::GetWindowDrawList()->PopClipRect();
}

}  // namespace kit

namespace engine {

void number_badge(ImDrawList& painter, float x, float y, std::uint64_t number, ImU32 fill) {
    painter.AddCircleFilled({x, y}, 8.5F, fill, 24);
    painter.AddCircle({x, y}, 8.5F, IM_COL32(0, 0, 0, 90), 24, 1);
    const std::string text = std::to_string(number);
    ImFont* font = ImGui::GetFont();
    const ImVec2 size = font->CalcTextSizeA(11, FLT_MAX, 0, text.c_str());
    painter.AddText(font, 11, {x - size.x * 0.5F, y - size.y * 0.5F}, IM_COL32_WHITE, text.c_str());
}

}  // namespace engine

}  // namespace moriv::app::help::examples
