#include "panels/count/window.h"

#include <algorithm>
#include <cmath>

#include "moriv/game/node_properties.h"
#include "moriv/review/review.h"

#include "i18n/choices.h"
#include "i18n/i18n.h"
#include "i18n/numbers.h"
#include "ui/access.h"
#include "ui/icons.h"
#include "ui/interface_style.h"
#include "ui/premul_colour.h"
#include "widgets/frame.h"
#include "widgets/hints.h"

namespace moriv::app::count {
namespace {

using input::actions::Action;

constexpr float VALUE_WIDTH = 44.0F;
constexpr float GAP = 14.0F;

double margin_of(const game::Score& s) {
    return s.black_total - s.white_total - s.komi - s.white_bonus;
}

double white_total(const game::Score& s) {
    return s.white_bonus + (s.komi + s.white_total);
}

void add_access(access::Role role, const std::string& name, const std::string& value = {}) {
    if (!access::listening())
        return;
    const ImVec2 lo = ImGui::GetItemRectMin();
    const ImVec2 hi = ImGui::GetItemRectMax();
    access::add(role, name, value, access::Bounds{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
}

// A figure right-aligned in a 44-point cell.
void value_cell(const std::string& text, bool strong) {
    const ImVec2 lo = ImGui::GetCursorScreenPos();
    const float height = ImGui::GetFrameHeight();
    ImGui::Dummy({VALUE_WIDTH, height});
    const ImVec2 size = ImGui::CalcTextSize(text.c_str());
    ImDrawList& dl = *ImGui::GetWindowDrawList();
    const ImVec2 at{lo.x + VALUE_WIDTH - size.x, lo.y + (height - size.y) / 2};
    const ImU32 colour = ImGui::GetColorU32(ImGuiCol_Text);
    dl.AddText(at, colour, text.c_str());
    // Strong text: drawn twice, a point apart, as the font has no bold face of its own.
    if (strong)
        dl.AddText({at.x + 1, at.y}, colour, text.c_str());
}

void table(const CountContent& content) {
    const std::vector<TableRow> rows = table_rows(content.score);
    const float label_width = std::max(ImGui::GetContentRegionAvail().x - 116.0F, 0.0F);
    const access::NodeId node = access::add(access::Role::Table, "count-table");
    access::set_table(node, static_cast<std::int32_t>(rows.size()) + 1, 3);
    access::Scope scope(node);
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {GAP, 2.0F});
    const auto row = [&](std::int32_t index, const std::string& label, const std::string& black,
                         const std::string& white, bool strong, bool dim) {
        const access::NodeId r = access::add(access::Role::Row, label);
        access::set_cell(r, index, -1);
        access::Scope in_row(r);
        const ImVec2 lo = ImGui::GetCursorScreenPos();
        ImGui::Dummy({label_width, ImGui::GetFrameHeight()});
        const ImU32 colour = ImGui::GetColorU32(dim ? ImGuiCol_TextDisabled : ImGuiCol_Text);
        const float y = lo.y + (ImGui::GetFrameHeight() - ImGui::GetTextLineHeight()) / 2;
        ImGui::GetWindowDrawList()->AddText({lo.x, y}, colour, label.c_str());
        if (strong)
            ImGui::GetWindowDrawList()->AddText({lo.x + 1, y}, colour, label.c_str());
        const std::string cells[3] = {label, black, white};
        for (std::int32_t c = 1; c < 3; ++c) {
            ImGui::SameLine();
            value_cell(cells[c], strong);
            if (access::listening()) {
                const ImVec2 a = ImGui::GetItemRectMin();
                const ImVec2 b = ImGui::GetItemRectMax();
                const access::NodeId cell =
                    access::add(access::Role::Cell, cells[c], cells[c],
                                access::Bounds{a.x, a.y, b.x - a.x, b.y - a.y});
                access::set_cell(cell, index, c);
            }
        }
    };
    row(0, i18n::tr("board-count-rules", {{"rules", content.rules_name}}),
        i18n::tr("board-count-col-black"), i18n::tr("board-count-col-white"), false, true);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        row(static_cast<std::int32_t>(i) + 1, rows[i].label, rows[i].black, rows[i].white,
            i + 1 == rows.size(), false);
    }
    ImGui::PopStyleVar();
}

game::ScoringMethod effective(const CountingChoice& choice, game::ScoringMethod own) {
    return choice.value_or(own);
}

void count_as_row(const CountContent& content, CountingChoice& choice) {
    const std::string tip = i18n::tr("board-count-as.tooltip");
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(i18n::tr("board-count-as").c_str());
    if (ImGui::IsItemHovered())
        ImGui::SetTooltip("%s", tip.c_str());
    const game::ScoringMethod now = effective(choice, content.own_method);
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {1.0F, ImGui::GetStyle().ItemSpacing.y});
    for (const auto& [method, id] :
         {std::pair{game::ScoringMethod::Territory, "board-count-territory"},
          std::pair{game::ScoringMethod::Area, "board-count-area"}}) {
        ImGui::SameLine();
        const bool selected = now == method;
        const std::string text = i18n::tr(id);
        if (selected)
            ImGui::PushStyleColor(ImGuiCol_Button, ImGui::GetStyleColorVec4(ImGuiCol_ButtonActive));
        if (ImGui::Button(text.c_str()))
            choice = choose_method(method, content.own_method);
        if (selected)
            ImGui::PopStyleColor();
        if (access::listening()) {
            const ImVec2 a = ImGui::GetItemRectMin();
            const ImVec2 b = ImGui::GetItemRectMax();
            const access::NodeId n = access::add(access::Role::Button, text, {},
                                                 access::Bounds{a.x, a.y, b.x - a.x, b.y - a.y});
            if (access::Node* p = access::node(n))
                p->toggled = selected;
        }
        if (ImGui::IsItemHovered())
            ImGui::SetTooltip("%s", tip.c_str());
    }
    ImGui::PopStyleVar();
}

void command_button(const char* id,
                    Action action,
                    const input::keymap::Keymap& keymap,
                    std::vector<Action>& queued,
                    bool disabled = false) {
    const std::string text = i18n::tr(id);
    if (disabled)
        ImGui::BeginDisabled();
    if (ImGui::Button(text.c_str()))
        queued.push_back(action);
    if (disabled)
        ImGui::EndDisabled();
    if (access::listening()) {
        const ImVec2 a = ImGui::GetItemRectMin();
        const ImVec2 b = ImGui::GetItemRectMax();
        const access::NodeId n = access::add(access::Role::Button, text, {},
                                             access::Bounds{a.x, a.y, b.x - a.x, b.y - a.y});
        if (access::Node* p = access::node(n); p != nullptr && disabled)
            p->disabled = true;
    }
    panels::widgets::shortcut_hint(keymap.bindings, action);
}

void buttons(const CountContent& content,
             const input::keymap::Keymap& keymap,
             std::vector<Action>& queued) {
    command_button("board-count-autoscore", Action::AutoMarkDead, keymap, queued);
    ImGui::SameLine();
    command_button("board-count-clear", Action::ClearDead, keymap, queued);
    const bool set = result_is_set(content);
    const ImGuiStyle& style = ImGui::GetStyle();
    const std::string text = i18n::tr("board-count-set-result");
    const float width = set_result_width(text, set);
    ImGui::SameLine();
    const float left = ImGui::GetContentRegionAvail().x;
    if (left >= width + style.ItemSpacing.x) {
        ImGui::SetCursorPosX(ImGui::GetCursorPosX() + left - width);
    } else {
        ImGui::NewLine();
        ImGui::SetCursorPosX(ImGui::GetCursorPosX() + std::max(0.0F, left - width));
    }
    set_result_button(text, set, keymap, queued);
}

}  // namespace

float set_result_width(const std::string& label, bool done) {
    const ImGuiStyle& style = ImGui::GetStyle();
    float width = ImGui::CalcTextSize(label.c_str()).x + 2 * style.FramePadding.x;
    if (done)
        width += style.ItemInnerSpacing.x + CHECK_SLOT;
    return width;
}

void set_result_button(const std::string& label,
                       bool done,
                       const input::keymap::Keymap& keymap,
                       std::vector<Action>& queued) {
    const ImGuiStyle& style = ImGui::GetStyle();
    const float width = set_result_width(label, done);
    // A scope of its own, so that the disabled state and the ids stay with this button.
    ImGui::PushID("count_set_result");
    if (done)
        ImGui::BeginDisabled();
    const ImVec2 lo = ImGui::GetCursorScreenPos();
    const bool clicked = ImGui::Button("##set-result", {width, 0});
    const ImVec2 hi = ImGui::GetItemRectMax();
    ImDrawList& dl = *ImGui::GetWindowDrawList();
    const float h = hi.y - lo.y;
    float x = lo.x + style.FramePadding.x;
    if (done) {
        // The slot `count_set_result_check`: the check mark in the accent, faded with the
        // button.
        const ImVec2 slot_min{x, lo.y + (h - CHECK_SLOT) / 2};
        const ImVec2 slot_max{slot_min.x + CHECK_SLOT, slot_min.y + CHECK_SLOT};
        ui::Rgba accent = settings_sync::chrome_in_force().accent;
        accent.a = static_cast<std::uint8_t>(static_cast<float>(accent.a) * style.Alpha);
        ui::paint(dl, slot_min, slot_max, ui::Icon::Check, accent);
        x += CHECK_SLOT + style.ItemInnerSpacing.x;
    }
    dl.AddText({x, lo.y + (h - ImGui::GetTextLineHeight()) / 2}, ImGui::GetColorU32(ImGuiCol_Text),
               label.c_str());
    if (done)
        ImGui::EndDisabled();
    if (access::listening()) {
        const access::NodeId n = access::add(access::Role::Button, label, done ? "set" : "",
                                             access::Bounds{lo.x, lo.y, width, h});
        if (access::Node* p = access::node(n); p != nullptr && done)
            p->disabled = true;
    }
    panels::widgets::command_hint(keymap.bindings, Action::SetResult, clicked && !done, queued);
    ImGui::PopID();
}

std::string window_title(const game::Score& score) {
    const double m = margin_of(score);
    if (std::abs(m) < 1e-9)
        return i18n::tr("board-count-window", {{"leader", std::string("jigo")},
                                               {"margin", i18n::numbers::points_text(0)}});
    return i18n::tr("board-count-window", {{"leader", std::string(m > 0 ? "black" : "white")},
                                           {"margin", i18n::numbers::points_text(std::abs(m))}});
}

std::vector<TableRow> table_rows(const game::Score& s) {
    std::vector<TableRow> out;
    out.push_back({i18n::tr("board-count-row-territory"), std::to_string(s.black_territory.size()),
                   std::to_string(s.white_territory.size())});
    out.push_back(
        {i18n::tr(s.territory_method ? "board-count-row-captures" : "board-count-row-stones"),
         i18n::numbers::points_text(s.black_stones_or_prisoners),
         i18n::numbers::points_text(s.white_stones_or_prisoners)});
    out.push_back({i18n::tr("board-count-row-komi"), {}, i18n::numbers::points_text(s.komi)});
    if (s.white_bonus != 0)
        out.push_back(
            {i18n::tr("board-count-row-handicap"), {}, i18n::numbers::points_text(s.white_bonus)});
    out.push_back({i18n::tr("board-count-row-total"), i18n::numbers::points_text(s.black_total),
                   i18n::numbers::points_text(white_total(s))});
    return out;
}

CountingChoice choose_method(game::ScoringMethod clicked, game::ScoringMethod own) {
    if (clicked == own)
        return std::nullopt;
    return clicked;
}

bool result_is_set(const CountContent& content) {
    return content.record_result &&
           *content.record_result == game::board::result_text(content.score);
}

std::vector<Action> window_body(const CountContent& content,
                                CountingChoice& choice,
                                const input::keymap::Keymap& keymap) {
    std::vector<Action> queued;
    table(content);
    ImGui::Dummy({0, 6.0F});
    count_as_row(content, choice);
    ImGui::Dummy({0, 6.0F});
    ImGui::Separator();
    buttons(content, keymap, queued);
    ImGui::Dummy({0, 6.0F});
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {ImGui::GetStyle().ItemSpacing.x, 0});
    const auto dim = [](const std::string& text) {
        ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
        ImGui::PushTextWrapPos(0);
        ImGui::TextUnformatted(text.c_str());
        ImGui::PopTextWrapPos();
        ImGui::PopStyleColor();
        add_access(access::Role::Text, text);
    };
    if (content.status_line)
        dim(*content.status_line);
    dim(content.hover_text ? *content.hover_text : i18n::tr("board-count-hint"));
    ImGui::PopStyleVar();
    return queued;
}

}  // namespace moriv::app::count
