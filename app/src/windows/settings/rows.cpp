#include "windows/settings/rows.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <imgui.h>

#include "i18n/i18n.h"
#include "panels/tool_shelf/color_swatch.h"
#include "settings/settings.h"
#include "ui/access.h"
#include "ui/access_plugins.h"
#include "ui/literal_format.h"
#include "widgets/dialog_fields.h"

namespace moriv::app::windows::settings_window {
namespace {

namespace fields = windows::dialog_fields;

constexpr float NUMBER_WIDTH = 120;
constexpr float SLIDER_WIDTH = 200;
constexpr float COLOUR_TEXT_WIDTH = 90;
constexpr double WHOLE_STEP = 0.25;
constexpr double DECIMAL_STEP = 1.0;

void tooltip_on_item(const char* tooltip_id) {
    if (tooltip_id != nullptr && ImGui::IsItemHovered())
        ImGui::SetTooltip("%s", i18n::tr(tooltip_id).c_str());
}

void unit_after(const char* unit_id) {
    if (unit_id == nullptr)
        return;
    // The unit's text carries its own leading space where it wants one.
    ImGui::SameLine(0, 0);
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(i18n::tr(unit_id).c_str());
}

// The field over a value held as a double: the stored value clamped (and written back through
// `store`) as soon as it is drawn, then dragged or typed within the range.
template <typename T>
void number_field_of(std::string_view name, T& value, const NumberRow& row) {
    constexpr bool whole = std::numeric_limits<T>::is_integer;
    const double step = row.step.value_or(whole ? WHOLE_STEP : DECIMAL_STEP);
    const int least = whole ? 0 : step_decimals(step);
    const int most = whole ? 0 : least + 2;
    double v = clamped_value(static_cast<double>(value), row.min, row.max);
    ImGui::PushID(name.data(), name.data() + name.size());
    // The keyboard moves a whole field by at least one unit of its last shown digit.
    const double key_step = whole ? std::max(1.0, std::round(step)) : std::pow(10.0, -least);
    fields::number_box("##number", v, row.min, row.max, static_cast<float>(step), key_step, most,
                       name, NUMBER_WIDTH, least);
    ImGui::PopID();
    tooltip_on_item(row.tooltip);
    unit_after(row.unit);
    v = clamped_value(v, row.min, row.max);
    if constexpr (whole)
        v = std::round(v);
    const T stored = static_cast<T>(v);
    if (stored != value)
        value = stored;
}

access::NodeId record(access::Role role, std::string_view name, std::string_view value) {
    return fields::record_item(role, name, value);
}

// The label of the grid row being drawn: the controls drawn after it, up to the next row or
// the grid's end, take its name when they have none of their own.
access::NodeId grid_row_label = 0;

void close_grid_row() {
    accessibility::label_row(grid_row_label, grid_row_label + 1);
    grid_row_label = 0;
}

}  // namespace

bool begin_grid(const char* id, int columns, bool striped) {
    grid_row_label = 0;
    // Half the spacing on each side of a cell: 12 points across and 6 down between cells.
    ImGui::PushStyleVar(ImGuiStyleVar_CellPadding, ImVec2(6, 3));
    ImGuiTableFlags flags = ImGuiTableFlags_SizingFixedFit;
    if (striped)
        flags |= ImGuiTableFlags_RowBg;
    const bool open = ImGui::BeginTable(id, columns, flags);
    ImGui::PopStyleVar();
    return open;
}

void end_grid() {
    close_grid_row();
    ImGui::EndTable();
}

std::string row_label(const char* message_id, const char* tooltip_id) {
    close_grid_row();
    ImGui::TableNextRow(0, 24);
    ImGui::TableSetColumnIndex(0);
    std::string label = i18n::tr(message_id);
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(label.c_str());
    tooltip_on_item(tooltip_id);
    grid_row_label = record(access::Role::Text, label, {});
    ImGui::TableSetColumnIndex(1);
    return label;
}

int step_decimals(double step) {
    if (!std::isfinite(step) || step <= 0)
        return 0;
    int decimals = 0;
    double scaled = step;
    // A step written with a few decimals (0.05) reaches a whole number within a few digits.
    while (decimals < 6 && std::abs(scaled - std::round(scaled)) > 1e-9 * std::max(1.0, scaled)) {
        scaled *= 10;
        ++decimals;
    }
    return decimals;
}

double clamped_value(double value, double min, double max) {
    if (std::isnan(value))
        return min;
    return std::clamp(value, min, max);
}

void number_field(std::string_view name, std::uint8_t& value, const NumberRow& row) {
    number_field_of(name, value, row);
}

void number_field(std::string_view name, std::uint32_t& value, const NumberRow& row) {
    number_field_of(name, value, row);
}

void number_field(std::string_view name, std::uint64_t& value, const NumberRow& row) {
    number_field_of(name, value, row);
}

void number_field(std::string_view name, float& value, const NumberRow& row) {
    number_field_of(name, value, row);
}

void number_field(std::string_view name, double& value, const NumberRow& row) {
    number_field_of(name, value, row);
}

void slider_field(std::string_view name, float& value, float min, float max, const char* unit_id) {
    float v = static_cast<float>(clamped_value(value, min, max));
    // The unit's text carries its own leading space where the language wants one.
    const std::string unit = unit_id != nullptr ? i18n::tr(unit_id) : std::string();
    const std::string shown = i18n::format_decimal(v, 0, 2) + unit;
    ImGui::PushID(name.data(), name.data() + name.size());
    ImGui::SetNextItemWidth(SLIDER_WIDTH);
    ImGui::SliderFloat("##slider", &v, min, max, ui::literal_format(shown).c_str(),
                       ImGuiSliderFlags_AlwaysClamp | ImGuiSliderFlags_NoInput);
    ImGui::PopID();
    access::set_range(record(access::Role::Slider, name, i18n::format_decimal(v, 0, 2) + unit), v,
                      min, max);
    if (std::isfinite(v))
        value = std::clamp(v, min, max);
}

void slider_field(std::string_view name, std::uint8_t& value, std::uint8_t min, std::uint8_t max) {
    int v = std::clamp<int>(value, min, max);
    ImGui::PushID(name.data(), name.data() + name.size());
    ImGui::SetNextItemWidth(SLIDER_WIDTH);
    ImGui::SliderInt("##slider", &v, min, max,
                     ui::literal_format(i18n::format_decimal(v, 0, 0)).c_str(),
                     ImGuiSliderFlags_AlwaysClamp | ImGuiSliderFlags_NoInput);
    ImGui::PopID();
    access::set_range(record(access::Role::Slider, name, i18n::format_decimal(v, 0, 0)), v, min,
                      max);
    value = static_cast<std::uint8_t>(std::clamp<int>(v, min, max));
}

std::optional<std::size_t> choice_field(const char* id,
                                        std::string_view name,
                                        const std::string& face,
                                        const std::vector<std::string>& entries,
                                        std::optional<std::size_t> current,
                                        const char* tooltip_id,
                                        std::optional<std::size_t>* hovered,
                                        const EntryPicture& picture) {
    std::optional<std::size_t> chosen;
    ImGui::PushID(id);
    // The face whole beside the box's arrow button, which is as wide as the box is high: both
    // grow with the interface scale.
    const ImGuiStyle& style = ImGui::GetStyle();
    const float width =
        std::max(NUMBER_WIDTH * 2, ImGui::CalcTextSize(face.c_str()).x + 2 * style.FramePadding.x +
                                       style.ItemInnerSpacing.x + ImGui::GetFrameHeight());
    const ImVec2 at = ImGui::GetCursorScreenPos();
    ImGui::SetNextItemWidth(width);
    // Tall enough for every list of the tabs (the ten key presets included) without scrolling.
    // Taken before the box opens: an open box's list is a window with an id stack of its own.
    const std::uint32_t popup = accessibility::drop_down_popup("##choice");
    const bool open = ImGui::BeginCombo("##choice", face.c_str(), ImGuiComboFlags_HeightLarge);
    // An open box draws its list in a popup, so its own rectangle is taken from where it began.
    const access::NodeId box =
        access::listening()
            ? access::add(access::Role::Button, name, face,
                          access::Bounds{at.x, at.y, width, ImGui::GetFrameHeight()})
            : 0;
    if (auto* n = access::node(box))
        n->expanded = open;
    access::mark_drop_down(box, popup);
    if (open) {
        access::Scope in_box(box);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            ImGui::PushID(static_cast<int>(i));
            const bool selected = current && *current == i;
            if (picture) {
                // The picture at the left, the label after it, both in one selectable row.
                const ImVec2 lo = ImGui::GetCursorScreenPos();
                if (ImGui::Selectable("##entry", selected, 0, ImVec2(0, ENTRY_PICTURE)))
                    chosen = i;
                ImDrawList& painter = *ImGui::GetWindowDrawList();
                picture(painter, lo, ImVec2(lo.x + ENTRY_PICTURE, lo.y + ENTRY_PICTURE), i);
                const float text_y = lo.y + (ENTRY_PICTURE - ImGui::GetTextLineHeight()) / 2;
                painter.AddText(
                    ImVec2(lo.x + ENTRY_PICTURE + ImGui::GetStyle().ItemSpacing.x, text_y),
                    ImGui::GetColorU32(ImGuiCol_Text), entries[i].c_str());
            } else if (ImGui::Selectable(entries[i].c_str(), selected)) {
                chosen = i;
            }
            if (hovered != nullptr && ImGui::IsItemHovered())
                *hovered = i;
            if (selected)
                ImGui::SetItemDefaultFocus();
            if (access::listening()) {
                const access::NodeId item = record(access::Role::ListItem, entries[i], {});
                if (auto* n = access::node(item))
                    n->selected = selected;
            }
            ImGui::PopID();
        }
        ImGui::EndCombo();
    }
    ImGui::PopID();
    if (!open)
        tooltip_on_item(tooltip_id);
    return chosen;
}

bool check_box(const char* message_id, bool& value, const char* tooltip_id, std::string_view row) {
    const std::string label = i18n::tr(message_id);
    const ImGuiStyle& style = ImGui::GetStyle();
    // The room is up to the window's edge: a grid's column that fits its content is only as
    // wide as what it held the frame before, and would hold a label wrapped in it one letter a
    // line for ever.
    const float right = ImGui::GetWindowContentRegionMax().x;
    const float room = ImGui::GetWindowPos().x + right - ImGui::GetCursorScreenPos().x -
                       ImGui::GetFrameHeight() - style.ItemInnerSpacing.x;
    bool changed = false;
    if (ImGui::CalcTextSize(label.c_str()).x <= room) {
        changed = ImGui::Checkbox(label.c_str(), &value);
    } else {
        // A label longer than the row goes on in further lines beside the box, as one item
        // that a click on the box or the text flips.
        ImGui::BeginGroup();
        changed = ImGui::Checkbox((std::string("##") + message_id).c_str(), &value);
        ImGui::SameLine(0, style.ItemInnerSpacing.x);
        ImGui::PushTextWrapPos(right);
        ImGui::TextUnformatted(label.c_str());
        ImGui::PopTextWrapPos();
        if (ImGui::IsItemClicked()) {
            value = !value;
            changed = true;
        }
        ImGui::EndGroup();
    }
    tooltip_on_item(tooltip_id);
    if (auto* n = access::node(record(access::Role::CheckBox, label, row)))
        n->toggled = value;
    return changed;
}

ColourBytes colour_bytes(std::string_view text) {
    const auto parsed = settings::parse_hex_color(text);
    if (!parsed)
        return {};
    return {parsed->r, parsed->g, parsed->b};
}

std::string colour_text(const ColourBytes& bytes) {
    return fmt::format("#{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b);
}

void color_field(const char* id, std::string& text, std::string_view name) {
    ImGui::PushID(id);
    const ColourBytes shown = colour_bytes(text);
    game::Rgb swatch{shown.r, shown.g, shown.b};
    // The swatch is read as the picker it opens for this colour; the code is the field's.
    const std::string purpose = fmt::format("{} · {}", name, i18n::tr("board-picker-name"));
    if (panels::widgets::color_swatch("##swatch", swatch, purpose).changed)
        text = colour_text({swatch.r, swatch.g, swatch.b});
    ImGui::SameLine();
    fields::text_box("##text", text, name, {}, COLOUR_TEXT_WIDTH);
    ImGui::PopID();
}

}  // namespace moriv::app::windows::settings_window
