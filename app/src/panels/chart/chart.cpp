#include "panels/chart/chart.h"

#include <algorithm>
#include <cmath>

#include "i18n/i18n.h"
#include "panels/chart/render.h"
#include "ui/access.h"

namespace moriv::app::panels::chart {

namespace {

constexpr Rgba NOTE_COLOUR = opaque(0x96, 0x96, 0x96);

// The note in the middle of an empty chart; answers whether its button was pressed.
bool empty_note(ImVec2 min,
                ImVec2 max,
                const std::string& text,
                const std::optional<std::string>& button) {
    const ImVec2 a(min.x + 8, min.y + 8);
    const ImVec2 b(max.x - 8, max.y - 8);
    const float width = std::max(b.x - a.x, 1.0F);
    const float height = std::max(b.y - a.y, 1.0F);
    const float gap = std::round(std::max(height / 2.0F - 24.0F, 0.0F) * 32.0F) / 32.0F;
    bool pressed = false;
    ImGui::SetCursorScreenPos(a);
    if (ImGui::BeginChild("chart_empty", ImVec2(width, height), false,
                          ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoScrollbar |
                              ImGuiWindowFlags_NoScrollWithMouse)) {
        ImGui::Dummy(ImVec2(0, gap));
        const ImVec2 size = ImGui::CalcTextSize(text.c_str(), nullptr, false, width);
        ImGui::SetCursorPosX(std::max((width - size.x) / 2.0F, 0.0F));
        ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + std::min(size.x, width) + 1.0F);
        ImGui::PushStyleColor(ImGuiCol_Text, ImGui::ColorConvertU32ToFloat4(straight(NOTE_COLOUR)));
        ImGui::TextUnformatted(text.c_str());
        ImGui::PopStyleColor();
        ImGui::PopTextWrapPos();
        if (access::listening()) {
            const ImVec2 r0 = ImGui::GetItemRectMin();
            const ImVec2 r1 = ImGui::GetItemRectMax();
            access::add(access::Role::Text, text, {},
                        access::Bounds{r0.x, r0.y, r1.x - r0.x, r1.y - r0.y});
        }
        if (button) {
            const ImVec2 label = ImGui::CalcTextSize(button->c_str());
            const float w = label.x + ImGui::GetStyle().FramePadding.x * 2;
            ImGui::SetCursorPosX(std::max((width - w) / 2.0F, 0.0F));
            pressed = ImGui::Button(button->c_str());
            if (access::listening()) {
                const ImVec2 r0 = ImGui::GetItemRectMin();
                const ImVec2 r1 = ImGui::GetItemRectMax();
                access::add(access::Role::Button, *button, {},
                            access::Bounds{r0.x, r0.y, r1.x - r0.x, r1.y - r0.y});
            }
        }
    }
    ImGui::EndChild();
    return pressed;
}

}  // namespace

std::size_t current_index(const ChartSeries& series, game::NodeKey node, std::uint32_t guess) {
    // A line of moves from the root holds each node at its move number: looked at there first,
    // so a long game's frame does not search its whole line.
    if (guess < series.nodes.size() && series.nodes[guess] == node)
        return guess;
    const auto it = std::find(series.nodes.begin(), series.nodes.end(), node);
    if (it != series.nodes.end())
        return static_cast<std::size_t>(it - series.nodes.begin());
    return series.nodes.empty() ? 0 : series.nodes.size() - 1;
}

bool has_values(const ChartSeries& series, areas::ChartMeasure measure) {
    const auto present = [](const std::vector<std::optional<float>>& v) {
        return std::any_of(v.begin(), v.end(), [](const auto& x) { return x.has_value(); });
    };
    switch (measure) {
        case areas::ChartMeasure::Points:
            return present(series.score);
        case areas::ChartMeasure::Winrate:
            return present(series.winrate);
        case areas::ChartMeasure::Territory:
            return present(series.black_area);
    }
    return false;
}

ChartOutcome show(ImVec2 min, ImVec2 max, ImGuiID id, const ChartInput& input) {
    ChartOutcome out;
    if (input.hidden) {
        if (access::listening())
            access::add(access::Role::Chart, i18n::tr("board-chart-access-name"), *input.hidden,
                        access::Bounds{min.x, min.y, max.x - min.x, max.y - min.y});
        ImGui::PushID(static_cast<int>(id));
        empty_note(min, max, *input.hidden, std::nullopt);
        ImGui::PopID();
        return out;
    }
    const ChartSeries& s = input.series;
    const areas::ChartMeasure measure = input.view.measure;
    render::RenderOptions options;
    options.classes = input.classes;
    options.view = input.view;
    options.animations = input.animations;
    options.style = input.style;
    options.series_revision = input.series_revision;
    options.marks_revision = input.marks_revision;
    const Rect area{min.x, min.y, max.x, max.y};
    const render::ChartResponse r = render::show(
        area, id, s, input.class_colours, current_index(s, input.current, input.current_guess),
        measure, input.pending, options);
    const auto node_at = [&](std::optional<std::size_t> i) -> std::optional<game::NodeKey> {
        if (!i || *i >= s.nodes.size())
            return std::nullopt;
        return s.nodes[*i];
    };
    out.go_to = node_at(r.clicked);
    out.hovered = node_at(r.hovered);
    out.strip = r.strip;
    out.repaint = r.animating;

    if (!has_values(s, measure)) {
        ImGui::PushID(static_cast<int>(id));
        if (!input.pending.empty()) {
            empty_note(min, max, i18n::tr("board-graph-note-waiting"), std::nullopt);
        } else if (input.idle_note) {
            out.note_button = empty_note(min, max, input.idle_note->text, input.idle_note->button);
        } else {
            empty_note(min, max, i18n::tr("board-chart-note-empty"), std::nullopt);
        }
        ImGui::PopID();
    }
    return out;
}

}  // namespace moriv::app::panels::chart
