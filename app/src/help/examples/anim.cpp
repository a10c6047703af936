#include "help/examples/anim.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include <imgui.h>

#include "fonts/fonts.h"
#include "i18n/i18n.h"
#include "ui/access.h"
#include "ui/interface_style.h"
#include "ui/premul_colour.h"
#include "widgets/dialog_fields.h"

namespace moriv::app::help::examples::anim {
namespace {

constexpr double STEP = static_cast<double>(STEP_SECONDS);

// The item drawn last in the accessibility record; a step's dot says whether it is the one shown.
void add_node(access::Role role, const std::string& name, bool selected) {
    const access::NodeId id = windows::dialog_fields::record_item(role, name);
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
    // Every dot and the caption sit on the button's row: each item placed after a dot would
    // otherwise start from that dot's top, and the row would slope down by a half cell a step.
    const float row_top = ImGui::GetItemRectMin().y;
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
    const ImU32 accent = ui::to_draw(settings_sync::chrome_in_force().accent);
    const ImU32 weak = ImGui::GetColorU32(ImGuiCol_TextDisabled);
    const float row_h = ImGui::GetFrameHeight();
    for (std::size_t i = 0; i < steps; ++i) {
        ImGui::SameLine(0, i == 0 ? 6.0F : 0.0F);
        ImGui::PushID(static_cast<int>(i));
        const ImVec2 cell = ImGui::GetCursorScreenPos();
        // The cell is centred on the button's row.
        ImGui::SetCursorScreenPos({cell.x, row_top + (row_h - 12) * 0.5F});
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
    ImGui::SetCursorScreenPos({ImGui::GetCursorScreenPos().x, row_top});
    const std::string caption = current < captions.size() ? captions[current] : std::string();
    ImFont* italic = fonts::italic(ImGui::GetIO());
    if (italic != nullptr)
        ImGui::PushFont(italic);
    ImGui::AlignTextToFramePadding();
    // A long step caption wraps at the page's edge, its lines under its first.
    ImGui::PushTextWrapPos(0.0F);
    ImGui::TextUnformatted(caption.c_str());
    ImGui::PopTextWrapPos();
    if (italic != nullptr)
        ImGui::PopFont();
    if (!caption.empty())
        add_node(access::Role::Text, caption, false);
    ImGui::PopID();
}

void play_button(ImDrawList& painter, ImVec2 min, ImVec2 max, bool paused) {
    const ImVec2 c{(min.x + max.x) * 0.5F, (min.y + max.y) * 0.5F};
    const ImU32 ink = ImGui::GetColorU32(ImGuiCol_Text);
    if (paused) {
        painter.AddTriangleFilled({c.x - 4, c.y - 5}, {c.x + 5, c.y}, {c.x - 4, c.y + 5}, ink);
    } else {
        painter.AddRectFilled({c.x - 3.75F, c.y - 5}, {c.x - 1.25F, c.y + 5}, ink, 1);
        painter.AddRectFilled({c.x + 1.25F, c.y - 5}, {c.x + 3.75F, c.y + 5}, ink, 1);
    }
}

float key_cap_width(float label_width) {
    return std::max(label_width + 14, 26.0F);
}

void draw_key_cap(ImDrawList& painter, float x, float y, const char* label, bool pressed) {
    ImFont* font = fonts::mono(ImGui::GetIO());
    if (font == nullptr)
        font = ImGui::GetFont();
    constexpr float SIZE = 13;
    const ImVec2 text = font->CalcTextSizeA(SIZE, FLT_MAX, 0, label);
    const float w = key_cap_width(text.x);
    constexpr float H = 24;
    const ImVec2 c{x, pressed ? y + 1.5F : y};
    const ImVec2 min{c.x - w * 0.5F, c.y - H * 0.5F};
    const ImVec2 max{c.x + w * 0.5F, c.y + H * 0.5F};
    if (!pressed)
        painter.AddRectFilled({min.x, min.y + 2}, {max.x, max.y + 2}, IM_COL32(25, 25, 25, 255), 4);
    painter.AddRectFilled(min, max,
                          pressed ? IM_COL32(70, 120, 200, 255) : IM_COL32(55, 55, 55, 255), 4);
    painter.AddRect({min.x + 0.5F, min.y + 0.5F}, {max.x - 0.5F, max.y - 0.5F},
                    IM_COL32(110, 110, 110, 255), 4, 0, 1.0F);
    if (label[0] != '\0')
        painter.AddText(font, SIZE, {c.x - text.x * 0.5F, c.y - text.y * 0.5F}, IM_COL32_WHITE,
                        label);
}

void draw_pointer(ImDrawList& painter, float x, float y, bool clicking) {
    static const std::array<ImVec2, 7> P{{{0, 0},
                                          {0, 18.4F},
                                          {4.6F, 14.375F},
                                          {8.05F, 21.85F},
                                          {10.925F, 20.7F},
                                          {7.475F, 13.225F},
                                          {13.225F, 13.225F}}};
    // The arrow is concave: it is filled as these five triangles.
    static constexpr std::array<std::array<int, 3>, 5> TRIANGLES{
        {{0, 1, 2}, {0, 2, 5}, {0, 5, 6}, {2, 3, 4}, {2, 4, 5}}};
    auto mesh = [&](ImVec2 offset, ImU32 colour) {
        for (const auto& t : TRIANGLES) {
            painter.AddTriangleFilled({x + offset.x + P[t[0]].x, y + offset.y + P[t[0]].y},
                                      {x + offset.x + P[t[1]].x, y + offset.y + P[t[1]].y},
                                      {x + offset.x + P[t[2]].x, y + offset.y + P[t[2]].y}, colour);
        }
    };
    mesh({1.0F, 1.5F}, IM_COL32(0, 0, 0, 70));
    mesh({0, 0}, IM_COL32_WHITE);
    std::array<ImVec2, 7> outline{};
    for (std::size_t i = 0; i < P.size(); ++i)
        outline[i] = {x + P[i].x, y + P[i].y};
    painter.AddPolyline(outline.data(), static_cast<int>(outline.size()), IM_COL32(20, 20, 20, 255),
                        ImDrawFlags_Closed, 1.2F);
    if (clicking)
        painter.AddCircle({x, y}, 9, IM_COL32(255, 255, 255, 170), 32, 2.0F);
}

float wheel_phase(WheelTurn turn, float t) {
    return turn == WheelTurn::Towards ? t : -t;
}

std::array<float, 3> wheel_ridges(float y, float phase) {
    std::array<float, 3> out{};
    const std::array<float, 3> k{0, 4, 8};
    for (std::size_t i = 0; i < 3; ++i) {
        float r = std::fmod(12 * phase + k[i], 12.0F);
        if (r < 0)
            r += 12;
        out[i] = (y - 17) + r;
    }
    return out;
}

void draw_mouse(ImDrawList& painter, float x, float y, std::uint8_t kind, float phase) {
    const ImU32 accent = ui::to_draw(settings_sync::chrome_in_force().accent);
    const ImU32 line = IM_COL32(150, 150, 150, 255);
    const auto mouse = static_cast<MouseKind>(kind <= 3 ? kind : 0);
    painter.AddRectFilled({x - 15, y - 22}, {x + 15, y + 22}, IM_COL32(58, 58, 58, 255), 14);
    painter.AddRect({x - 14.4F, y - 21.4F}, {x + 14.4F, y + 21.4F}, line, 14, 0, 1.2F);
    painter.AddLine({x - 13, y - 4}, {x + 13, y - 4}, line, 1.0F);
    painter.AddLine({x, y - 20}, {x, y - 4}, line, 1.0F);
    if (mouse == MouseKind::RightPressed)
        painter.AddRectFilled({x + 1, y - 20}, {x + 12, y - 5}, accent, 10,
                              ImDrawFlags_RoundCornersTopRight);
    const bool lit = mouse == MouseKind::WheelTurning || mouse == MouseKind::WheelPressed;
    painter.AddRectFilled({x - 3, y - 17}, {x + 3, y - 5},
                          lit ? accent : IM_COL32(120, 120, 120, 255), 3);
    if (mouse == MouseKind::WheelPressed)
        painter.AddCircle({x, y - 11}, 9, accent, 32, 1.5F);
    if (mouse == MouseKind::WheelTurning) {
        for (float ridge : wheel_ridges(y, phase))
            painter.AddLine({x - 2, ridge}, {x + 2, ridge}, IM_COL32(0, 0, 0, 140), 1.0F);
    }
}

}  // namespace moriv::app::help::examples::anim
