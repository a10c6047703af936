#include "panels/engine_status/panel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "i18n/i18n.h"
#include "ui/access.h"
#include "ui/contrast.h"
#include "ui/interface_style.h"
#include "widgets/text.h"

namespace moriv::app::panels::engine_status {
namespace {

// The most rows of engine output the failure detail shows before it scrolls.
constexpr std::size_t DETAIL_ROWS = 12;

float distance(ImVec2 a, ImVec2 b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

ImVec2 lerp(ImVec2 a, ImVec2 b, float t) {
    return ImVec2(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
}

access::Bounds bounds_of(ImVec2 min, ImVec2 max) {
    return access::Bounds{min.x, min.y, max.x - min.x, max.y - min.y};
}

// The engine glyph: a chip with three pins on each side.
void paint_engine(ImDrawList& dl, ImVec2 centre, float side, ImU32 colour) {
    const float h = side / 2;
    const float body = h * 0.62F;
    dl.AddRect(ImVec2(centre.x - body, centre.y - body), ImVec2(centre.x + body, centre.y + body),
               colour, 1.5F, 0, 1.5F);
    dl.AddRectFilled(ImVec2(centre.x - body * 0.4F, centre.y - body * 0.4F),
                     ImVec2(centre.x + body * 0.4F, centre.y + body * 0.4F), colour);
    for (int i = -1; i <= 1; ++i) {
        const float o = static_cast<float>(i) * body * 0.55F;
        dl.AddLine(ImVec2(centre.x + o, centre.y - h), ImVec2(centre.x + o, centre.y - body),
                   colour, 1.2F);
        dl.AddLine(ImVec2(centre.x + o, centre.y + body), ImVec2(centre.x + o, centre.y + h),
                   colour, 1.2F);
        dl.AddLine(ImVec2(centre.x - h, centre.y + o), ImVec2(centre.x - body, centre.y + o),
                   colour, 1.2F);
        dl.AddLine(ImVec2(centre.x + body, centre.y + o), ImVec2(centre.x + h, centre.y + o),
                   colour, 1.2F);
    }
}

void stroke(ImDrawList& dl, const std::vector<ImVec2>& points, ImU32 colour, float width) {
    if (points.size() >= 2)
        dl.AddPolyline(points.data(), static_cast<int>(points.size()), colour, 0, width);
}

}  // namespace

ui::Rgba tone_colour(Tone tone) {
    switch (tone) {
        case Tone::Working:
            return ui::rgb(230, 170, 40);
        case Tone::Problem:
            return ui::rgb(220, 60, 60);
        case Tone::Ready:
            return ui::from_style(ImGui::GetStyleColorVec4(ImGuiCol_CheckMark));
    }
    return ui::rgb(255, 255, 255);
}

std::vector<ImVec2> ring_path(ImVec2 min, ImVec2 max, float radius) {
    constexpr float PI = std::numbers::pi_v<float>;
    std::vector<ImVec2> out;
    out.reserve(38);
    const ImVec2 top((min.x + max.x) / 2, min.y);
    out.push_back(top);
    const ImVec2 centres[4] = {
        ImVec2(max.x - radius, min.y + radius), ImVec2(max.x - radius, max.y - radius),
        ImVec2(min.x + radius, max.y - radius), ImVec2(min.x + radius, min.y + radius)};
    const float starts[4] = {-PI / 2, 0, PI / 2, PI};
    for (int c = 0; c < 4; ++c) {
        for (int k = 0; k < 9; ++k) {
            const float a = starts[c] + static_cast<float>(k) * PI / 16;
            out.emplace_back(centres[c].x + radius * std::cos(a),
                             centres[c].y + radius * std::sin(a));
        }
    }
    out.push_back(top);
    return out;
}

std::vector<ImVec2> arc_points(const std::vector<ImVec2>& points) {
    std::vector<ImVec2> out = points;
    if (points.size() > 1)
        out.insert(out.end(), points.begin() + 1, points.end());
    return out;
}

std::vector<ImVec2> outline_stretch(const std::vector<ImVec2>& points, float start, float end) {
    if (points.size() < 2)
        return {};
    float total = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        total += distance(points[i - 1], points[i]);
    float s = std::fmod(start, 1.0F);
    if (s < 0)
        s += 1;
    const float from = s * total;
    const float to = from + std::clamp(end - start, 0.0F, 1.0F) * total;
    const std::vector<ImVec2> walk = arc_points(points);
    std::vector<ImVec2> out;
    float at = 0;
    for (std::size_t i = 1; i < walk.size(); ++i) {
        const ImVec2 a = walk[i - 1];
        const ImVec2 b = walk[i];
        const float len = distance(a, b);
        const float next = at + len;
        if (out.empty() && next >= from) {
            out.push_back(len > 0 ? lerp(a, b, (from - at) / len) : a);
        }
        if (!out.empty()) {
            if (next >= to) {
                out.push_back(len > 0 ? lerp(a, b, (to - at) / len) : b);
                return out;
            }
            out.push_back(b);
        }
        at = next;
    }
    return out;
}

float icon_side() {
    return ICON_SIZE * widgets::points();
}

IconResponse show(const IndicatorText& indicator, bool& repaint, float side, bool with_hint) {
    const std::string name = i18n::tr("wizard-indicator-name");
    ImGui::PushID("engine_status_icon");
    const ImVec2 min = ImGui::GetCursorScreenPos();
    if (side <= 0)
        side = icon_side();
    // The drawing's own sizes follow the side.
    const float k = side / ICON_SIZE;
    const ImVec2 max(min.x + side, min.y + side);
    IconResponse r;
    r.clicked = ImGui::InvisibleButton("##icon", ImVec2(side, side));
    r.min = min;
    r.max = max;
    const bool hovered = ImGui::IsItemHovered();
    const std::string hint = indicator.text ? *indicator.text : i18n::tr("wizard-indicator-ready");
    access::add(access::Role::Button, name, hint, bounds_of(min, max));
    if (ImGui::IsItemVisible()) {
        ImDrawList& dl = *ImGui::GetWindowDrawList();
        const ui::Rgba colour = tone_colour(indicator.tone);
        if (hovered)
            dl.AddRectFilled(min, max, ImGui::GetColorU32(ImGuiCol_ButtonHovered), 4.0F * k);
        paint_engine(dl, ImVec2((min.x + max.x) / 2, (min.y + max.y) / 2), 13.2F * k,
                     ui::to_draw(colour));
        const std::vector<ImVec2> ring =
            ring_path(ImVec2(min.x + k, min.y + k), ImVec2(max.x - k, max.y - k), 4.0F * k);
        const ImU32 track = ui::to_draw(ui::scaled(colour, 0.25F));
        switch (indicator.progress) {
            case Progress::None:
                break;
            case Progress::Fraction:
                stroke(dl, ring, track, 2.0F * k);
                stroke(dl, outline_stretch(ring, 0, std::clamp(indicator.fraction, 0.0F, 1.0F)),
                       ui::to_draw(colour), 2.0F * k);
                break;
            case Progress::Spinner: {
                stroke(dl, ring, track, 2.0F * k);
                const double turn = ImGui::GetTime() / 1.5;
                const float start = static_cast<float>(turn - std::floor(turn));
                stroke(dl, outline_stretch(ring, start, start + 0.25F), ui::to_draw(colour),
                       2.0F * k);
                repaint = true;
                break;
            }
        }
    }
    if (hovered && with_hint) {
        ImGui::BeginTooltip();
        ImGui::TextUnformatted(name.c_str());
        ImGui::Separator();
        ImGui::TextUnformatted(hint.c_str());
        ImGui::EndTooltip();
    }
    ImGui::PopID();
    return r;
}

ui::Rgba caption_colour(Tone tone) {
    ui::Rgba colour = tone == Tone::Ready ? ui::from_style(ImGui::GetStyleColorVec4(ImGuiCol_Text))
                                          : tone_colour(tone);
    // The tones are bright for the dark themes; on a light theme's fills they fade, so the text
    // is darkened just enough to read on the caption's window, the popover, the menu bar and the
    // help's figures alike.
    const ImGuiStyle& style = ImGui::GetStyle();
    for (const ui::Rgba fill :
         {ui::from_style(style.Colors[ImGuiCol_WindowBg]),
          ui::from_style(style.Colors[ImGuiCol_PopupBg]),
          ui::from_style(style.Colors[ImGuiCol_MenuBarBg]), settings_sync::chrome_in_force().panel})
        colour = ui::readable_on(colour, ui::rgb(fill.r, fill.g, fill.b));
    return colour;
}

CaptionResponse caption_body(const IndicatorText& indicator) {
    const std::string text = indicator.text.value_or(std::string());
    // The colour is set on the text itself, over the label's own; no wrap position is pushed,
    // so the label stays on one line.
    ImGui::PushStyleColor(ImGuiCol_Text, ui::to_draw(caption_colour(indicator.tone)));
    ImGui::PushTextWrapPos(-1.0F);
    ImGui::TextUnformatted(text.c_str());
    ImGui::PopTextWrapPos();
    ImGui::PopStyleColor();
    CaptionResponse out{ImGui::GetItemRectMin(), ImGui::GetItemRectMax(), ImGui::IsItemHovered()};
    if (access::listening())
        access::add(
            access::Role::Text, i18n::tr("wizard-indicator-name"), text,
            access::Bounds{out.min.x, out.min.y, out.max.x - out.min.x, out.max.y - out.min.y});
    return out;
}

void caption(const IndicatorText& indicator,
             ImVec2 /*icon_min*/,
             ImVec2 icon_max,
             float bar_bottom) {
    if (!indicator.text)
        return;
    const ImVec2 pad = ImGui::GetStyle().WindowPadding;
    const ImVec2 size = ImGui::CalcTextSize(indicator.text->c_str());
    const float width = size.x + 2 * pad.x;
    ImGui::SetNextWindowPos(ImVec2(icon_max.x - width, bar_bottom + 2));
    ImGui::SetNextWindowBgAlpha(0.9F);
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration |
                                   ImGuiWindowFlags_AlwaysAutoResize |
                                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoInputs |
                                   ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav;
    if (ImGui::Begin(CAPTION_WINDOW, nullptr, flags))
        (void)caption_body(indicator);
    ImGui::End();
}

std::optional<BannerAction> popover_body(const IndicatorText& indicator,
                                         const std::optional<Banner>& banner,
                                         const std::function<void()>& extra_lines) {
    return detail(indicator, banner, extra_lines);
}

std::optional<BannerAction> detail(const IndicatorText& indicator,
                                   const std::optional<Banner>& banner,
                                   const std::function<void()>& summary) {
    std::optional<BannerAction> chosen;
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + POPOVER_WIDTH);
    ImGui::Dummy(ImVec2(POPOVER_WIDTH, 0));
    const std::string status =
        indicator.text ? *indicator.text : i18n::tr("wizard-indicator-ready");
    ImGui::PushStyleColor(ImGuiCol_Text, ui::to_draw(caption_colour(indicator.tone)));
    ImGui::TextUnformatted(status.c_str());
    ImGui::PopStyleColor();
    if (access::listening())
        access::add(access::Role::Text, i18n::tr("wizard-indicator-name"), status);
    if (banner) {
        ImGui::Dummy(ImVec2(0, 4));
        ImGui::TextWrapped("%s", banner->text.c_str());
        if (access::listening())
            access::add(access::Role::Text, i18n::tr("access-engine-notice"), banner->text);
        if (!banner->detail.empty()) {
            const std::string title = i18n::tr("wizard-banner-detail") + "###engine_status_detail";
            const bool open =
                ImGui::CollapsingHeader(title.c_str(), ImGuiTreeNodeFlags_DefaultOpen);
            std::string joined;
            for (const std::string& line : banner->detail)
                joined += (joined.empty() ? "" : "\n") + line;
            access::add(access::Role::Group, i18n::tr("wizard-banner-detail"), joined);
            if (open) {
                // A real KataGo's start-up runs to dozens of lines: they scroll in a bounded
                // area, its end in view, so the actions below stay on the screen.
                const float line = ImGui::GetTextLineHeightWithSpacing();
                const float rows = static_cast<float>(
                    std::min<std::size_t>(banner->detail.size() * 2, DETAIL_ROWS));
                ImGui::BeginChild("##engine_status_detail_lines",
                                  ImVec2(POPOVER_WIDTH, rows * line + 4.0f));
                ImGui::PushTextWrapPos(ImGui::GetContentRegionAvail().x);
                for (const std::string& text : banner->detail)
                    ImGui::TextUnformatted(text.c_str());
                ImGui::PopTextWrapPos();
                if (ImGui::IsWindowAppearing())
                    ImGui::SetScrollHereY(1.0f);
                ImGui::EndChild();
            }
        }
        bool first = true;
        for (std::size_t i = 0; i < banner->actions.size(); ++i) {
            const BannerAction& a = banner->actions[i];
            if (!first)
                ImGui::SameLine();
            first = false;
            const std::string label = banner_action_label(a);
            ImGui::PushID(static_cast<int>(i));
            if (ImGui::Button(label.c_str()))
                chosen = a;
            access::add(access::Role::Button, label, {},
                        bounds_of(ImGui::GetItemRectMin(), ImGui::GetItemRectMax()));
            ImGui::PopID();
        }
    }
    if (summary) {
        ImGui::Dummy(ImVec2(0, 4));
        summary();
    }
    ImGui::Separator();
    const std::string link = banner_action_label(BannerAction{BannerAction::Kind::Configure});
    if (ImGui::Selectable(link.c_str()))
        chosen = BannerAction{BannerAction::Kind::Configure};
    access::add(access::Role::Button, link, {},
                bounds_of(ImGui::GetItemRectMin(), ImGui::GetItemRectMax()));
    ImGui::PopTextWrapPos();
    return chosen;
}

}  // namespace moriv::app::panels::engine_status
