#include "windows/welcome/window.h"

#include <algorithm>
#include <array>

#include <imgui.h>

#include "moriv/docking/tree.h"

#include "i18n/i18n.h"
#include "layouts/experience.h"
#include "ui/access.h"
#include "widgets/dialog_fields.h"
#include "windows/opt_ins.h"

namespace moriv::app::windows::welcome {
namespace {

namespace dk = moriv::docking;
using settings::Experience;

constexpr float MAX_CONTENT = 780;
constexpr float GAP = 16;
constexpr float LEAST_CARD = 120;
constexpr float PICTURE_HEIGHT = 72;
constexpr float CARD_PADDING = 10;
constexpr float BUTTON_WIDTH = 160;
constexpr float BUTTON_HEIGHT = 32;

// The level's standard layout drawn as the rectangles of its areas.
void layout_picture(ImDrawList& dl, ImVec2 min, ImVec2 max, Experience level, bool selected) {
    const dk::DockTree tree = experience::standard_layout(level).tree;
    const dk::Layout laid = dk::tree::layout(tree, dk::Rect{min.x, min.y, max.x, max.y});
    const ImU32 fill = ImGui::GetColorU32(selected ? ImGuiCol_ButtonHovered : ImGuiCol_FrameBg);
    const ImU32 edge = ImGui::GetColorU32(ImGuiCol_Border);
    for (const dk::LeafRect& leaf : laid.leaves) {
        const ImVec2 a(leaf.rect.min_x + 1, leaf.rect.min_y + 1);
        const ImVec2 b(leaf.rect.max_x - 1, leaf.rect.max_y - 1);
        if (b.x <= a.x || b.y <= a.y)
            continue;
        dl.AddRectFilled(a, b, fill, 2);
        dl.AddRect(a, b, edge, 2);
    }
}

float card_height(float width) {
    const float wrap = width - 2 * CARD_PADDING;
    float description = 0;
    for (Experience level : experience::LEVELS) {
        const std::string text = experience::description(level);
        description =
            std::max(description, ImGui::CalcTextSize(text.c_str(), nullptr, false, wrap).y);
    }
    const ImGuiStyle& style = ImGui::GetStyle();
    return 2 * CARD_PADDING + ImGui::GetTextLineHeight() + PICTURE_HEIGHT + description +
           2 * style.ItemSpacing.y;
}

// One card: the level's name, the picture of its areas and its description; a click chooses
// it. `question` is what a screen reader says after its name (the welcome's question, on the
// first card the keyboard reaches; none on the others).
void draw_card(
    Experience level, float width, float height, WelcomeChoice& choice, std::string_view question) {
    const bool selected = choice.experience == level;
    const std::string name = experience::label(level);
    const ImVec2 at = ImGui::GetCursorScreenPos();
    ImGui::PushID(static_cast<int>(level));
    if (ImGui::InvisibleButton("welcome_card", ImVec2(width, height)))
        choice.experience = level;
    const bool hovered = ImGui::IsItemHovered();
    ImGui::PopID();
    if (const access::NodeId n = dialog_fields::record_item(access::Role::Button, name, question)) {
        if (access::Node* p = access::node(n))
            p->toggled = selected;
    }
    ImDrawList& dl = *ImGui::GetWindowDrawList();
    const ImVec2 end(at.x + width, at.y + height);
    dl.AddRectFilled(at, end,
                     ImGui::GetColorU32(selected  ? ImGuiCol_Header
                                        : hovered ? ImGuiCol_FrameBgHovered
                                                  : ImGuiCol_FrameBg),
                     6);
    dl.AddRect(at, end, ImGui::GetColorU32(selected ? ImGuiCol_CheckMark : ImGuiCol_Border), 6, 0,
               selected ? 2.0F : 1.0F);
    const float spacing = ImGui::GetStyle().ItemSpacing.y;
    float y = at.y + CARD_PADDING;
    dl.AddText(ImVec2(at.x + CARD_PADDING, y), ImGui::GetColorU32(ImGuiCol_Text), name.c_str());
    y += ImGui::GetTextLineHeight() + spacing;
    layout_picture(dl, ImVec2(at.x + CARD_PADDING, y),
                   ImVec2(end.x - CARD_PADDING, y + PICTURE_HEIGHT), level, selected);
    y += PICTURE_HEIGHT + spacing;
    const std::string text = experience::description(level);
    dl.AddText(ImGui::GetFont(), ImGui::GetFontSize(), ImVec2(at.x + CARD_PADDING, y),
               ImGui::GetColorU32(ImGuiCol_TextDisabled), text.c_str(), nullptr,
               width - 2 * CARD_PADDING);
}

// The height of everything show draws, for a card of this width.
float content_height(float card) {
    const ImGuiStyle& style = ImGui::GetStyle();
    const std::string intro = i18n::tr("welcome-intro");
    const float line = ImGui::GetTextLineHeightWithSpacing();
    return line + 8 + ImGui::CalcTextSize(intro.c_str()).y + style.ItemSpacing.y + 28 +
           card_height(card) + style.ItemSpacing.y + ImGui::GetFrameHeightWithSpacing() + 28 +
           BUTTON_HEIGHT;
}

}  // namespace

float card_width(float window_width) {
    const float content = std::min(window_width, MAX_CONTENT);
    return std::max((content - 2 * GAP) / 3, LEAST_CARD);
}

float text_width(const std::string& text) {
    return ImGui::CalcTextSize(text.c_str()).x;
}

std::optional<WelcomeChoice> show(WelcomeChoice& choice, float card) {
    const float left = ImGui::GetCursorPosX();
    const std::string title = i18n::tr("welcome-title");
    ImGui::SetWindowFontScale(1.4F);
    ImGui::TextUnformatted(title.c_str());
    ImGui::SetWindowFontScale(1);
    dialog_fields::record_item(access::Role::Text, title);
    ImGui::Dummy(ImVec2(0, 8));
    const std::string intro = i18n::tr("welcome-intro");
    ImGui::TextUnformatted(intro.c_str());
    dialog_fields::record_item(access::Role::Text, intro);
    ImGui::Dummy(ImVec2(0, 28));

    const float height = card_height(card);
    for (std::size_t i = 0; i < std::size(experience::LEVELS); ++i) {
        if (i > 0)
            ImGui::SameLine(0, GAP);
        // The question is read with the first choice: on its own line it is a text the keyboard
        // never reaches.
        draw_card(experience::LEVELS[i], card, height, choice, i == 0 ? intro : std::string());
    }
    ImGui::SetCursorPosX(left);
    opt_ins(i18n::tr("welcome-crash-reports"), i18n::tr("welcome-statistics"), choice.crash_reports,
            choice.statistics);
    ImGui::Dummy(ImVec2(0, 28));
    ImGui::SetCursorPosX(left);
    const std::string start = i18n::tr("welcome-start");
    const float width =
        std::max(BUTTON_WIDTH, text_width(start) + 2 * ImGui::GetStyle().FramePadding.x);
    const bool pressed = ImGui::Button(start.c_str(), ImVec2(width, BUTTON_HEIGHT));
    dialog_fields::record_item(access::Role::Button, start);
    if (pressed)
        return choice;
    return std::nullopt;
}

std::optional<WelcomeChoice> screen(WelcomeChoice& choice) {
    const ImGuiViewport* vp = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos(vp->WorkPos);
    ImGui::SetNextWindowSize(vp->WorkSize);
    std::optional<WelcomeChoice> out;
    if (ImGui::Begin("##welcome", nullptr,
                     ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings |
                         ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoMove)) {
        const access::NodeId node = access::add(access::Role::Window, i18n::tr("welcome-title"));
        access::Scope scope(node);
        const float available = ImGui::GetContentRegionAvail().x;
        const float card = card_width(available);
        const float content_width = 3 * card + 2 * GAP;
        const float content = content_height(card);
        const ImVec2 region = ImGui::GetContentRegionAvail();
        ImGui::SetCursorPos(
            ImVec2(ImGui::GetCursorPosX() + std::max(0.0F, (region.x - content_width) / 2),
                   ImGui::GetCursorPosY() + std::max(0.0F, (region.y - content) / 2)));
        ImGui::BeginGroup();
        out = show(choice, card);
        ImGui::EndGroup();
    }
    ImGui::End();
    return out;
}

}  // namespace moriv::app::windows::welcome
