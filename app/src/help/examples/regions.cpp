#include "help/examples/regions.h"

#include <cfloat>
#include <optional>
#include <utility>

#include <imgui_internal.h>

#include "area_options.h"
#include "help/examples/chart_menu.h"
#include "panels/candidates/rows.h"
#include "ui/premul_colour.h"

namespace moriv::app::help::examples {

void in_region(ImVec2 min, ImVec2 max, const std::function<void()>& panel) {
    // Setting the cursor back alone would keep what the panel added to the line and to the
    // page's extent (the line gap under the figure counted twice).
    ImGuiWindowTempData& layout = ImGui::GetCurrentWindow()->DC;
    const ImVec2 cursor = layout.CursorPos;
    const ImVec2 prev_line = layout.CursorPosPrevLine;
    const ImVec2 extent = layout.CursorMaxPos;
    const ImVec2 ideal = layout.IdealMaxPos;
    const ImVec2 line = layout.CurrLineSize;
    const ImVec2 prev_line_size = layout.PrevLineSize;
    const float base = layout.CurrLineTextBaseOffset;
    const float prev_base = layout.PrevLineTextBaseOffset;
    // The toolkit's pop takes the window's clip from the painter's stack, which holds the
    // frame's own clip inside a figure frame: the clip the window had is put back, or every
    // widget under the frame (a play strip's buttons) would be clipped away from the pointer.
    ImGuiWindow& window = *ImGui::GetCurrentWindow();
    const ImRect clip = window.ClipRect;
    // The item drawn last stays the figure's own: a caption under the figure measures its gap
    // from it, and would otherwise stand under the panel, inside the figure.
    const ImGuiLastItemData last_item = ImGui::GetCurrentContext()->LastItemData;
    ImGui::SetCursorScreenPos(min);
    ImGui::PushClipRect(min, max, true);
    panel();
    ImGui::PopClipRect();
    window.ClipRect = clip;
    ImGui::GetCurrentContext()->LastItemData = last_item;
    layout.CursorPos = cursor;
    layout.CursorPosPrevLine = prev_line;
    layout.CursorMaxPos = extent;
    layout.IdealMaxPos = ideal;
    layout.CurrLineSize = line;
    layout.PrevLineSize = prev_line_size;
    layout.CurrLineTextBaseOffset = base;
    layout.PrevLineTextBaseOffset = prev_base;
}

app::panels::tree::TreeResponse tree_region(ImVec2 min,
                                            ImVec2 max,
                                            ImGuiID id,
                                            const app::panels::tree::TreeInput& input) {
    app::panels::tree::TreeResponse response{app::panels::tree::NoAction{}};
    in_region(min, max, [&] {
        std::optional<game::NodeKey> menu_node;
        response =
            app::panels::tree::show(input, {max.x - min.x, max.y - min.y}, id, menu_node, [] {});
    });
    return response;
}

app::panels::move_info::CandidatesResponse candidates_region(
    ImVec2 min,
    ImVec2 max,
    const char* id,
    const game::Game& game,
    const moriv::review::Analyses& analyses,
    game::NodeKey node,
    const FigureEnv& env,
    bool shape_help,
    std::optional<game::Vertex> pinned) {
    namespace info = app::panels::move_info;
    info::CandidatesResponse response;
    if (max.x <= min.x || max.y <= min.y)
        return response;
    in_region(min, max, [&] {
        if (ImGui::BeginChild(id, {max.x - min.x, max.y - min.y}, false,
                              ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoBackground)) {
            info::CandidatesView view;
            view.turn = info::turn_at(game, node);
            for (const ImU32 c : env.board_style.class_colours)
                view.class_colors.push_back(ui::from_straight(c));
            view.shape_help = shape_help;
            view.pinned = pinned;
            response =
                info::show(view, info::rows_for_node(game, analyses, node, env.mistake_classes));
        }
        ImGui::EndChild();
    });
    return response;
}

app::panels::chart::render::ChartResponse chart_scene(
    ImVec2 min,
    ImVec2 max,
    ImGuiID id,
    const app::panels::chart::ChartSeries& series,
    const FigureEnv& env,
    std::size_t current,
    const std::unordered_set<game::NodeKey>& searching,
    bool pointer) {
    ImGuiIO& io = ImGui::GetIO();
    const float wheel = std::exchange(io.MouseWheel, 0.0F);
    const float wheel_h = std::exchange(io.MouseWheelH, 0.0F);
    const ImVec2 mouse = io.MousePos;
    if (!pointer)
        io.MousePos = {-FLT_MAX, -FLT_MAX};
    app::panels::chart::render::ChartResponse response;
    in_region(min, max, [&] {
        response = panels::analysis::chart_panel(min, max, id, series, env, areas::ChartView{},
                                                 current, areas::ChartMeasure::Points, searching);
    });
    io.MouseWheel = wheel;
    io.MouseWheelH = wheel_h;
    io.MousePos = mouse;
    return response;
}

}  // namespace moriv::app::help::examples
