#include "help/examples/anim.h"

#include <algorithm>
#include <cmath>

#include <imgui.h>

#include "fonts/fonts.h"
#include "i18n/i18n.h"
#include "ui/access.h"
#include "ui/interface_style.h"

namespace moriv::app::help::examples::anim {
namespace {

constexpr double STEP = static_cast<double>(STEP_SECONDS);

ImU32 packed(ui::Rgba c) {
    return IM_COL32(c.r, c.g, c.b, c.a);
}

void add_node(access::Role role, const std::string& name, bool selected) {
    if (!access::listening())
        return;
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 size = ImGui::GetItemRectSize();
    const access::NodeId id =
        access::add(role, name, {}, access::Bounds{min.x, min.y, size.x, size.y});
    if (auto* n = access::node(id); n != nullptr && role == access::Role::ListItem)
        n->selected = selected;
}

}  // namespace

StepAt advance(AnimClock& clock, double now, bool visible, bool hovered, std::size_t steps) {
    steps = std::max<std::size_t>(steps, 1);
    if (clock.last_time && visible && !hovered && !clock.paused)
        clock.elapsed += std::min(now - *clock.last_time, MAX_GAP_SECONDS);
    clock.last_time = now;
    const double cycle = static_cast<double>(steps) * STEP;
    clock.elapsed = std::fmod(clock.elapsed, cycle);
    if (!(clock.elapsed >= 0))
        clock.elapsed = 0;
    const float t = static_cast<float>(clock.elapsed / STEP);
    StepAt at;
    if (std::isfinite(t) && t > 0) {
        const float whole = std::floor(t);
        at.step = std::min(steps - 1, static_cast<std::size_t>(whole));
        at.fraction = std::clamp(t - whole, 0.0F, std::nextafter(1.0F, 0.0F));
    }
    return at;
}

bool runs(const AnimClock& clock, bool visible, bool hovered) {
    return visible && !hovered && !clock.paused;
}

void play_pause(double& elapsed,
                bool& paused,
                std::size_t steps,
                std::size_t current,
                const std::vector<std::string>& captions) {
    const std::string hint = i18n::tr(paused ? "help-example-play" : "help-example-pause");
    ImGui::PushID("play-strip");
    if (ImGui::Button("  ###play"))
        paused = !paused;
    add_node(access::Role::Button, hint, false);
    if (ImGui::IsItemHovered())
        ImGui::SetTooltip("%s", hint.c_str());
    {
        ImDrawList& painter = *ImGui::GetWindowDrawList();
        const ImVec2 min = ImGui::GetItemRectMin();
        const ImVec2 max = ImGui::GetItemRectMax();
        const ImVec2 c{(min.x + max.x) * 0.5F, (min.y + max.y) * 0.5F};
        const ImU32 ink = ImGui::GetColorU32(ImGuiCol_Text);
        if (paused) {
            painter.AddTriangleFilled({c.x - 3.5F, c.y - 5}, {c.x - 3.5F, c.y + 5}, {c.x + 5, c.y},
                                      ink);
        } else {
            painter.AddRectFilled({c.x - 4.5F, c.y - 5}, {c.x - 1.5F, c.y + 5}, ink, 1);
            painter.AddRectFilled({c.x + 1.5F, c.y - 5}, {c.x + 4.5F, c.y + 5}, ink, 1);
        }
    }
    const ImU32 accent = packed(settings_sync::chrome_in_force().accent);
    const ImU32 weak = ImGui::GetColorU32(ImGuiCol_TextDisabled);
    for (std::size_t i = 0; i < steps; ++i) {
        ImGui::SameLine(0, i == 0 ? 6.0F : 0.0F);
        ImGui::PushID(static_cast<int>(i));
        const ImVec2 cell = ImGui::GetCursorScreenPos();
        // The cell is centred on the button's row.
        const float row_h = ImGui::GetFrameHeight();
        ImGui::SetCursorScreenPos({cell.x, cell.y + (row_h - 12) * 0.5F});
        if (ImGui::InvisibleButton("dot", {12, 12}))
            elapsed = static_cast<double>(i) * STEP;
        const std::string name =
            i18n::tr("help-example-step", {{"number", static_cast<double>(i + 1)}});
        add_node(access::Role::ListItem, name, i == current);
        const ImVec2 min = ImGui::GetItemRectMin();
        const ImVec2 centre{min.x + 6, min.y + 6};
        if (i == current)
            ImGui::GetWindowDrawList()->AddCircleFilled(centre, 4, accent);
        else
            ImGui::GetWindowDrawList()->AddCircleFilled(centre, 3, weak);
        ImGui::PopID();
    }
    ImGui::SameLine(0, 6);
    const std::string caption = current < captions.size() ? captions[current] : std::string();
    ImFont* italic = fonts::italic(ImGui::GetIO());
    if (italic != nullptr)
        ImGui::PushFont(italic);
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(caption.c_str());
    if (italic != nullptr)
        ImGui::PopFont();
    if (!caption.empty())
        add_node(access::Role::Text, caption, false);
    ImGui::PopID();
}

}  // namespace moriv::app::help::examples::anim
