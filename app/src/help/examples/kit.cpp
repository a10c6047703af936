#include "help/examples/kit.h"

#include <algorithm>
#include <cfloat>
#include <string>

#include "moriv/base/assert.h"
#include "moriv/game/record.h"
#include "moriv/sgf/parser.h"

#include "fonts/fonts.h"
#include "ui/interface_style.h"
#include "ui/premul_colour.h"

namespace moriv::app::help::examples {

namespace kit {

namespace {
float zoom_in_force = 1.0F;
}  // namespace

float figure_zoom() {
    return zoom_in_force;
}

void set_figure_zoom(float zoom) {
    zoom_in_force = zoom;
}

game::Game figure_game(std::string_view text) {
    auto parsed = sgf::parser::parse(text);
    MORIV_ASSERT(parsed.has_value() && "a figure's game parses");
    MORIV_ASSERT(!parsed->collection.empty() && "a figure's record has a game tree");
    auto loaded = game::from_sgf_first(parsed->collection.front());
    MORIV_ASSERT(loaded.has_value() && "a figure's game loads");
    return std::move(*loaded);
}

void text_at(ImDrawList& painter,
             float size,
             ImVec2 at,
             ImU32 colour,
             const std::string& text,
             float anchor_x,
             float anchor_y) {
    ImFont* font = fonts::for_size(ImGui::GetIO(), size * zoom_in_force);
    const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0, text.c_str());
    painter.AddText(font, size, {at.x - extent.x * anchor_x, at.y - extent.y * anchor_y}, colour,
                    text.c_str());
}

ImU32 figure_background() {
    return ui::to_draw(settings_sync::chrome_in_force().panel);
}

Frame begin_frame(float height, Box box) {
    Frame f;
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const float width = ImGui::GetContentRegionAvail().x;
    f.min = at;
    f.max = {at.x + width, at.y + height};
    const float inset = box == Box::Painted ? 8.0F : 0.0F;
    f.inner_min = {f.min.x + inset, f.min.y + inset};
    f.inner_max = {f.max.x - inset, f.max.y - inset};
    ImGui::InvisibleButton("figure", {std::max(width, 1.0F), std::max(height, 1.0F)});
    // A panel a figure runs in a child area of its own (the Tree panel's scroll area) takes the
    // pointer from the frame; the reader still rests on the figure.
    f.hovered = ImGui::IsItemHovered() || (ImGui::IsWindowHovered(ImGuiHoveredFlags_ChildWindows) &&
                                           ImGui::IsMouseHoveringRect(f.min, f.max));
    f.visible = ImGui::IsItemVisible();
    if (box == Box::Painted) {
        ImDrawList& painter = *ImGui::GetWindowDrawList();
        painter.AddRectFilled(f.min, f.max, figure_background(), 6);
        painter.AddRect({f.min.x + 0.5F, f.min.y + 0.5F}, {f.max.x - 0.5F, f.max.y - 0.5F},
                        ImGui::GetColorU32(ImGuiCol_Border), 6);
    }
    // Through the toolkit, not the draw list alone: a scene that pushes and pops a clip of its
    // own would otherwise leave the window's item clip at the frame's, and the strip and the
    // page under the figure could not be pointed at for the rest of the frame.
    ImGui::PushClipRect({f.min.x + 1, f.min.y + 1}, {f.max.x - 1, f.max.y - 1}, true);
    return f;
}

void end_frame() {
    ImGui::PopClipRect();
}

FrameContent::FrameContent(const Frame& f, float right_margin)
    : after_(ImGui::GetCursorScreenPos()) {
    ImGui::SetCursorScreenPos(f.inner_min);
    ImGui::BeginChild("content",
                      {std::max(f.inner_max.x - f.inner_min.x - right_margin, 1.0F),
                       std::max(f.inner_max.y - f.inner_min.y, 1.0F)},
                      false,
                      ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoScrollbar |
                          ImGuiWindowFlags_NoScrollWithMouse);
}

FrameContent::~FrameContent() {
    ImGui::EndChild();
    ImGui::SetCursorScreenPos(after_);
}

anim::StepAt animated_figure(DemoStore& store,
                             FigureKey key,
                             float height,
                             std::size_t steps,
                             const std::vector<std::string>& captions,
                             const std::function<void(const anim::StepAt&, const Frame&)>& scene,
                             Box box) {
    ImGui::PushID(static_cast<int>(key & 0x7fffffff));
    const Frame frame = begin_frame(height, box);
    anim::AnimClock& clock = store.clock(key);
    const anim::StepAt at =
        anim::advance(clock, ImGui::GetTime(), frame.visible, frame.hovered, steps);
    // A scene may place widgets of its own inside the frame; the strip still goes below it.
    const ImVec2 below = ImGui::GetCursorScreenPos();
    scene(at, frame);
    ImGui::SetCursorScreenPos(below);
    if (frame.hovered) {
        // The pause badge: the figure stands still while the reader studies it.
        ImDrawList& painter = *ImGui::GetWindowDrawList();
        const ImVec2 c{frame.max.x - 14, frame.min.y + 14};
        painter.AddCircleFilled(c, 10, IM_COL32(0, 0, 0, 140), 24);
        painter.AddRectFilled({c.x - 3.75F, c.y - 4.5F}, {c.x - 1.25F, c.y + 4.5F}, IM_COL32_WHITE,
                              1);
        painter.AddRectFilled({c.x + 1.25F, c.y - 4.5F}, {c.x + 3.75F, c.y + 4.5F}, IM_COL32_WHITE,
                              1);
    }
    end_frame();
    ImGui::Dummy({0, 4});
    // The strip works on the store's clock; a jump is taken up on the next frame.
    anim::AnimClock& same = store.clock(key);
    anim::play_pause(same.elapsed, same.paused, steps, at.step, captions);
    if (anim::runs(same, frame.visible, frame.hovered))
        store.request_repaint(anim::REPAINT_SECONDS);
    ImGui::PopID();
    return at;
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
