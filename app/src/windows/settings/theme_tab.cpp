#include "windows/settings/theme_tab.h"

#include <cmath>

#include <imgui.h>

#include "i18n/choices.h"
#include "i18n/i18n.h"
#include "windows/settings/rows.h"
#include "windows/settings/theme_preview.h"

namespace moriv::app::windows::settings_window {
namespace {

constexpr const char* INTERFACE_THEME_LABELS[] = {
    "settings-interface-theme-blender-dark", "settings-interface-theme-midnight",
    "settings-interface-theme-light", "settings-interface-theme-high-contrast"};
constexpr const char* TREE_LINE_LABELS[] = {
    "settings-theme-tree-line-curved", "settings-theme-tree-line-manhattan",
    "settings-theme-tree-line-straight", "settings-theme-tree-line-angled"};
// The accent shown before a theme has published its own.
constexpr ColourBytes DEFAULT_ACCENT{71, 114, 179};

// A choice among stored names: its index (a name that matches nothing is the first choice's
// default, `fallback`), and the name chosen written back.
template <std::size_t N>
std::optional<std::size_t> name_choice(const char* id,
                                       const char* label_id,
                                       std::string& stored,
                                       const char* const (&names)[N],
                                       std::size_t fallback,
                                       std::string (*label_of)(std::string_view)) {
    const std::string label = row_label(label_id);
    std::size_t current = fallback;
    std::vector<std::string> entries;
    for (std::size_t i = 0; i < N; ++i) {
        entries.push_back(label_of(names[i]));
        if (stored == names[i])
            current = i;
    }
    std::optional<std::size_t> hovered;
    if (const auto chosen =
            choice_field(id, label, entries[current], entries, current, nullptr, &hovered))
        stored = names[*chosen];
    return hovered;
}

std::optional<theme_preview::ThemePreview> preview_of(theme_preview::ThemeKind kind,
                                                      std::optional<std::size_t> hovered) {
    if (!hovered)
        return std::nullopt;
    return theme_preview::ThemePreview{kind, static_cast<std::uint8_t>(*hovered)};
}

std::string interface_label_of(std::string_view name) {
    return interface_theme_label(settings::interface_theme_from_name(name).value_or(0));
}

std::string last_move_label_of(std::string_view name) {
    for (std::size_t i = 0; i < std::size(theme_preview::LAST_MOVE_MARKS); ++i) {
        if (name == theme_preview::LAST_MOVE_MARKS[i])
            return i18n::last_move_mark_name(static_cast<board::LastMoveMark>(i));
    }
    return std::string(name);
}

void interface_grid(settings::DisplaySection& d) {
    if (!begin_grid("settings_interface"))
        return;
    name_choice("settings_interface_theme", "settings-interface-label", d.interface_theme,
                INTERFACE_THEMES, 0, interface_label_of);
    row_label("settings-interface-accent");
    bool custom = d.accent_color.has_value();
    if (check_box("settings-interface-accent-custom", custom)) {
        if (custom)
            d.accent_color = colour_text(DEFAULT_ACCENT);
        else
            d.accent_color.reset();
    }
    if (d.accent_color) {
        ImGui::SameLine();
        color_field("settings_accent", *d.accent_color, i18n::tr("settings-interface-accent"));
    }
    const std::string opacity =
        row_label("settings-interface-panel-opacity", "settings-interface-panel-opacity.tooltip");
    float percent =
        std::isfinite(d.panel_background.opacity) ? d.panel_background.opacity * 100 : 100;
    const float before = percent;
    slider_field(opacity, percent, 0, 100);
    if (percent != before)
        d.panel_background.opacity = percent / 100;
    end_grid();
}

std::optional<theme_preview::ThemePreview> themes_grid(settings::DisplaySection& d) {
    using theme_preview::ThemeKind;
    if (!begin_grid("settings_themes"))
        return std::nullopt;
    std::optional<theme_preview::ThemePreview> preview = preview_of(
        ThemeKind::Board, name_choice("settings_board", "settings-theme-board", d.board_theme,
                                      theme_preview::BOARD_THEMES, 0, i18n::board_theme_name));
    ImGui::SameLine();
    check_box("settings-tile", d.board_background.tile);
    if (auto p =
            preview_of(ThemeKind::Stones,
                       name_choice("settings_stone_theme", "settings-theme-stones", d.stone_theme,
                                   theme_preview::STONE_THEMES, 1, i18n::stone_theme_name)))
        preview = p;
    if (auto p = preview_of(
            ThemeKind::LastMove,
            name_choice("settings_last_move_mark", "settings-theme-last-move", d.last_move_mark,
                        theme_preview::LAST_MOVE_MARKS, 0, last_move_label_of)))
        preview = p;
    const std::string lines = row_label("settings-theme-tree-lines");
    std::vector<std::string> entries;
    for (std::size_t i = 0; i < std::size(TREE_LINE_LABELS); ++i)
        entries.push_back(tree_line_style_label(static_cast<settings::TreeLineStyle>(i)));
    const auto current = static_cast<std::size_t>(d.tree_line_style);
    if (const auto chosen =
            choice_field("tree_line_style", lines, tree_line_style_label(d.tree_line_style),
                         entries, current < entries.size() ? std::optional(current) : std::nullopt))
        d.tree_line_style = static_cast<settings::TreeLineStyle>(*chosen);
    end_grid();
    return preview;
}

}  // namespace

std::string interface_theme_label(std::size_t theme) {
    return i18n::tr(INTERFACE_THEME_LABELS[theme < std::size(INTERFACE_THEME_LABELS) ? theme : 0]);
}

std::string tree_line_style_label(settings::TreeLineStyle style) {
    const auto i = static_cast<std::size_t>(style);
    return i18n::tr(TREE_LINE_LABELS[i < std::size(TREE_LINE_LABELS) ? i : 0]);
}

std::optional<theme_preview::ThemePreview> theme_body(settings::Settings& s) {
    settings::DisplaySection& d = s.display;
    interface_grid(d);
    ImGui::Separator();
    const std::optional<theme_preview::ThemePreview> preview = themes_grid(d);
    ImGui::Separator();
    check_box("settings-theme-animations", d.animations, "settings-theme-animations.tooltip");
    check_box("settings-theme-result-halos", d.result_halos, "settings-theme-result-halos.tooltip");
    return preview;
}

}  // namespace moriv::app::windows::settings_window
