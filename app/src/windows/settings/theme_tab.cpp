#include "windows/settings/theme_tab.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include <imgui.h>
#include <imgui_internal.h>

#include "moriv/base/text.h"

#include "i18n/choices.h"
#include "i18n/i18n.h"
#include "panels/chart/activity.h"
#include "ui/access.h"
#include "ui/interface_style.h"
#include "ui/premul_colour.h"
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

struct Shade {
    const char* key;
    const char* colour;  // none: the surface's own theme shade
};

constexpr Shade SHADES[] = {{"theme_shade", nullptr},  {"black", "#000000"},
                            {"charcoal", "#1e1e1e"},   {"slate", "#2e3440"},
                            {"light_gray", "#d8d8d8"}, {"white", "#ffffff"}};

constexpr bool shades_in_list_order() {
    if (std::size(SHADES) != std::size(BACKGROUND_SHADES))
        return false;
    for (std::size_t i = 0; i < std::size(SHADES); ++i) {
        if (std::string_view(SHADES[i].key) != BACKGROUND_SHADES[i])
            return false;
    }
    return true;
}

static_assert(shades_in_list_order(), "the shades' colours follow the Background list");

// The face of a background's list: the picture's file name, its shade, or "Custom color".
std::string background_face(const settings::Background& b) {
    if (b.image) {
        const std::filesystem::path name = b.image->file.filename();
        return text::sanitize_utf8((name.empty() ? b.image->file : name).native());
    }
    if (const auto shade = shade_name(b))
        return i18n::background_preset_name(*shade);
    return i18n::tr("settings-background-custom-color");
}

// The Background or Panels row's controls: the list of shades, a custom colour and Choose
// file…, the Tile box, and for a custom colour its colour field. True when Choose file… was
// clicked.
bool background_picker(const char* id,
                       std::string_view name,
                       settings::Background& b,
                       const ColourBytes& fallback,
                       std::optional<settings::Background>& preview) {
    const std::optional<std::string> shade = shade_name(b);
    std::vector<std::string> entries;
    std::optional<std::size_t> current;
    for (std::size_t i = 0; i < std::size(SHADES); ++i) {
        entries.push_back(i18n::background_preset_name(BACKGROUND_SHADES[i]));
        if (!b.image && shade && *shade == SHADES[i].key)
            current = i;
    }
    entries.push_back(i18n::tr("settings-background-custom-color"));
    if (!b.image && !shade)
        current = std::size(SHADES);
    entries.push_back(i18n::tr("settings-choose-file"));
    bool choose = false;
    ImGui::PushID(id);
    std::optional<std::size_t> hovered;
    const auto chosen =
        choice_field(id, name, background_face(b), entries, current, nullptr, &hovered);
    // A shade or the custom colour under the pointer shows at once, without the picture;
    // Choose file… shows nothing until a picture is chosen.
    if (hovered && *hovered <= std::size(SHADES)) {
        settings::Background shown = b;
        if (*hovered < std::size(SHADES)) {
            const char* colour = SHADES[*hovered].colour;
            shown.color = colour != nullptr ? std::optional<std::string>(colour) : std::nullopt;
        } else if (!shown.color) {
            shown.color = colour_text(fallback);
        }
        shown.image.reset();
        preview = std::move(shown);
    }
    if (chosen) {
        if (*chosen < std::size(SHADES)) {
            const char* colour = SHADES[*chosen].colour;
            b.color = colour != nullptr ? std::optional<std::string>(colour) : std::nullopt;
            b.image.reset();
        } else if (*chosen == std::size(SHADES)) {
            // The theme's own colour becomes an editable custom one.
            if (!b.color)
                b.color = colour_text(fallback);
            b.image.reset();
        } else {
            choose = true;
        }
    }
    ImGui::SameLine();
    check_box("settings-tile", b.tile, nullptr, name);
    if (!b.image && b.color && !shade_name(b)) {
        ImGui::SameLine();
        color_field("colour", *b.color, name);
    }
    ImGui::PopID();
    return choose;
}

ColourBytes bytes_of(ui::Rgba c) {
    return ColourBytes{c.r, c.g, c.b};
}

// What a custom colour starts from: the colour the theme in force shows there now.
ColourBytes window_fill_in_force() {
    return bytes_of(ui::from_style(ImGui::GetStyleColorVec4(ImGuiCol_WindowBg)));
}

ColourBytes panel_fill_in_force() {
    return bytes_of(settings_sync::chrome_in_force().panel);
}

// A choice among stored names: its index (a name that matches nothing is the first choice's
// default, `fallback`), and the name chosen written back.
template <std::size_t N>
std::optional<std::size_t> name_choice(const char* id,
                                       const char* label_id,
                                       std::string& stored,
                                       const char* const (&names)[N],
                                       std::size_t fallback,
                                       std::string (*label_of)(std::string_view),
                                       const EntryPicture& picture = {}) {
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
            choice_field(id, label, entries[current], entries, current, nullptr, &hovered, picture))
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

std::optional<PictureFor> interface_grid(settings::DisplaySection& d, ThemeOutcome& out) {
    if (!begin_grid("settings_interface"))
        return std::nullopt;
    std::optional<PictureFor> choose;
    // The theme under the pointer restyles the whole interface until the pointer leaves it.
    out.preview =
        preview_of(theme_preview::ThemeKind::Interface,
                   name_choice("settings_interface_theme", "settings-interface-label",
                               d.interface_theme, INTERFACE_THEMES, 0, interface_label_of));
    row_label("settings-interface-accent");
    bool custom = d.accent_color.has_value();
    if (check_box("settings-interface-accent-custom", custom)) {
        if (custom)
            // The accent shown now (the default one before a theme has published its own), so
            // that nothing changes until the user edits it.
            d.accent_color = colour_text(bytes_of(settings_sync::chrome_in_force().accent));
        else
            d.accent_color.reset();
    }
    if (d.accent_color) {
        ImGui::SameLine();
        color_field("settings_accent", *d.accent_color, i18n::tr("settings-interface-accent"));
    }
    const std::string window = row_label("settings-interface-background");
    if (background_picker("settings_window_background", window, d.window_background,
                          window_fill_in_force(), out.window_preview))
        choose = PictureFor::Window;
    const std::string panels = row_label("settings-interface-panels");
    if (background_picker("settings_panel_background", panels, d.panel_background,
                          panel_fill_in_force(), out.panel_preview))
        choose = PictureFor::Panel;
    const std::string opacity =
        row_label("settings-interface-panel-opacity", "settings-interface-panel-opacity.tooltip");
    float percent =
        std::isfinite(d.panel_background.opacity) ? d.panel_background.opacity * 100 : 100;
    const float before = percent;
    slider_field(opacity, percent, 0, 100, "settings-unit-percent");
    if (percent != before)
        d.panel_background.opacity = percent / 100;
    end_grid();
    return choose;
}

// The pictures of a theme list's entries: each entry's choice in the style the settings give
// (worked out once a frame, when a list first needs it).
EntryPicture pictures_of(theme_preview::ThemeKind kind,
                         const settings::Settings& s,
                         std::optional<board::BoardStyle>& base) {
    return [kind, &s, &base](ImDrawList& painter, ImVec2 min, ImVec2 max, std::size_t i) {
        if (!base)
            base = settings_sync::board_style(s);
        if (i >= std::numeric_limits<std::uint8_t>::max())
            return;
        const board::BoardStyle style = theme_preview::previewed_style(
            *base, theme_preview::ThemePreview{kind, static_cast<std::uint8_t>(i)});
        switch (kind) {
            case theme_preview::ThemeKind::Board:
                theme_preview::board_picture(painter, min, max, style);
                return;
            case theme_preview::ThemeKind::Stones:
                theme_preview::stones_picture(painter, min, max, style);
                return;
            case theme_preview::ThemeKind::LastMove:
                theme_preview::last_move_picture(painter, min, max, style);
                return;
            case theme_preview::ThemeKind::Interface:
                return;
        }
    };
}

// The Board row's list: the board themes, then Choose file… (true in `choose`). Its face is the
// board picture's file name while there is one; choosing a theme removes the picture. The
// theme under the pointer, if any.
std::optional<std::size_t> board_choice(settings::Settings& s,
                                        std::optional<board::BoardStyle>& base,
                                        bool& choose) {
    settings::DisplaySection& d = s.display;
    constexpr std::size_t THEMES = std::size(theme_preview::BOARD_THEMES);
    const std::string label = row_label("settings-theme-board");
    std::size_t current = 0;
    std::vector<std::string> entries;
    for (std::size_t i = 0; i < THEMES; ++i) {
        entries.push_back(i18n::board_theme_name(theme_preview::BOARD_THEMES[i]));
        if (d.board_theme == theme_preview::BOARD_THEMES[i])
            current = i;
    }
    entries.push_back(i18n::tr("settings-choose-file"));
    const EntryPicture themes = pictures_of(theme_preview::ThemeKind::Board, s, base);
    const EntryPicture picture = [&themes](ImDrawList& painter, ImVec2 min, ImVec2 max,
                                           std::size_t i) {
        if (i < THEMES)
            themes(painter, min, max, i);
    };
    const std::string face =
        d.board_background.image ? background_face(d.board_background) : entries[current];
    std::optional<std::size_t> hovered;
    if (const auto chosen =
            choice_field("settings_board", label, face, entries,
                         d.board_background.image ? std::nullopt : std::optional(current), nullptr,
                         &hovered, picture)) {
        if (*chosen < THEMES) {
            d.board_theme = theme_preview::BOARD_THEMES[*chosen];
            d.board_background.image.reset();
        } else {
            choose = true;
        }
    }
    // Choose file… previews nothing.
    if (hovered && *hovered >= THEMES)
        hovered.reset();
    return hovered;
}

std::optional<theme_preview::ThemePreview> themes_grid(settings::Settings& s, bool& choose) {
    using theme_preview::ThemeKind;
    settings::DisplaySection& d = s.display;
    if (!begin_grid("settings_themes"))
        return std::nullopt;
    std::optional<board::BoardStyle> base;
    std::optional<theme_preview::ThemePreview> preview =
        preview_of(ThemeKind::Board, board_choice(s, base, choose));
    ImGui::SameLine();
    check_box("settings-tile", d.board_background.tile);
    if (auto p =
            preview_of(ThemeKind::Stones,
                       name_choice("settings_stone_theme", "settings-theme-stones", d.stone_theme,
                                   theme_preview::STONE_THEMES, 1, i18n::stone_theme_name,
                                   pictures_of(ThemeKind::Stones, s, base))))
        preview = p;
    if (auto p =
            preview_of(ThemeKind::LastMove,
                       name_choice("settings_last_move_mark", "settings-theme-last-move",
                                   d.last_move_mark, theme_preview::LAST_MOVE_MARKS, 0,
                                   last_move_label_of, pictures_of(ThemeKind::LastMove, s, base))))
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

constexpr float STRIP_WIDTH = 140.0F;
constexpr float STRIP_HEIGHT = 3.0F;

// A sample of the progress bar: 140 points of the wash, 3 high, centred in a space as high as
// a control. True when it moves.
bool progress_strip(const settings::DisplaySection& d) {
    namespace activity = panels::chart::activity;
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const float height = ImGui::GetFrameHeight();
    ImGui::Dummy(ImVec2(STRIP_WIDTH, height));
    if (!ImGui::IsItemVisible())
        return false;
    const float top = at.y + (height - STRIP_HEIGHT) / 2;
    const double time = progress_strip_time(d.animations, d.animation_style, activity::now());
    activity::WashMesh mesh;
    activity::color_at(mesh, panels::chart::Rect{at.x, top, at.x + STRIP_WIDTH, top + STRIP_HEIGHT},
                       time, d.animation_style, 1.0F);
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    const ImVec2 uv = ImGui::GetDrawListSharedData()->TexUvWhitePixel;
    for (std::size_t k = 0; k + 5 < mesh.indices.size(); k += 6) {
        const std::uint32_t first = mesh.indices[k];
        painter.PrimReserve(6, 4);
        const auto base = static_cast<ImDrawIdx>(painter._VtxCurrentIdx);
        for (std::uint32_t q = 0; q < 4; ++q) {
            const auto& v = mesh.vertices[first + q];
            painter.PrimWriteVtx(ImVec2(v.pos.x, v.pos.y), uv, ui::to_draw(v.colour));
        }
        for (std::size_t q = 0; q < 6; ++q)
            painter.PrimWriteIdx(static_cast<ImDrawIdx>(base + (mesh.indices[k + q] - first)));
    }
    if (access::listening())
        access::add(access::Role::Image, i18n::tr("access-progress-preview"),
                    activity::style_label(d.animation_style),
                    access::Bounds{at.x, top, STRIP_WIDTH, STRIP_HEIGHT});
    return time != 0;
}

// Progress bar: the style's list (no preview) and the strip beside it. True when the strip
// moves.
bool progress_row(settings::DisplaySection& d) {
    namespace activity = panels::chart::activity;
    const std::string label = i18n::tr("settings-theme-progress-bar");
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(label.c_str());
    ImGui::SameLine();
    std::vector<std::string> entries;
    std::optional<std::size_t> current;
    for (std::size_t i = 0; i < std::size(PROGRESS_STYLE_ORDER); ++i) {
        entries.push_back(activity::style_label(PROGRESS_STYLE_ORDER[i]));
        if (PROGRESS_STYLE_ORDER[i] == d.animation_style)
            current = i;
    }
    if (const auto chosen =
            choice_field("analysis_animation_style", label,
                         activity::style_label(d.animation_style), entries, current))
        d.animation_style = PROGRESS_STYLE_ORDER[*chosen];
    ImGui::SameLine();
    return progress_strip(d);
}

}  // namespace

double progress_strip_time(bool animations, settings::AnimationStyle style, double clock) {
    return animations && !panels::chart::activity::is_still(style) ? clock : 0.0;
}

std::string interface_theme_label(std::size_t theme) {
    return i18n::tr(INTERFACE_THEME_LABELS[theme < std::size(INTERFACE_THEME_LABELS) ? theme : 0]);
}

std::string tree_line_style_label(settings::TreeLineStyle style) {
    const auto i = static_cast<std::size_t>(style);
    return i18n::tr(TREE_LINE_LABELS[i < std::size(TREE_LINE_LABELS) ? i : 0]);
}

std::optional<std::string> shade_name(const settings::Background& background) {
    if (!background.color)
        return std::string("theme_shade");
    for (const Shade& shade : SHADES) {
        if (shade.colour != nullptr && *background.color == shade.colour)
            return std::string(shade.key);
    }
    return std::nullopt;
}

std::optional<std::string> shade_colour(std::string_view key) {
    for (const Shade& shade : SHADES) {
        if (shade.colour != nullptr && key == shade.key)
            return std::string(shade.colour);
    }
    return std::nullopt;
}

std::vector<BoardThemeSwatch> board_theme_names(std::span<const std::string_view> themes,
                                                const board::BoardStyle& base,
                                                bool board_image,
                                                std::string_view current) {
    const std::uint8_t now = theme_preview::board_theme_from_name(current).value_or(0);
    std::vector<BoardThemeSwatch> out;
    out.reserve(themes.size());
    for (const std::string_view name : themes) {
        const std::optional<std::uint8_t> index = theme_preview::board_theme_from_name(name);
        BoardThemeSwatch swatch;
        swatch.name = i18n::board_theme_name(name);
        swatch.style = base;
        settings_sync::put_board_theme(swatch.style, name);
        swatch.chosen = !board_image && index == now;
        out.push_back(std::move(swatch));
    }
    return out;
}

ThemeOutcome theme_body(settings::Settings& s) {
    settings::DisplaySection& d = s.display;
    ThemeOutcome out;
    out.choose_picture = interface_grid(d, out);
    ImGui::Separator();
    bool choose_board = false;
    if (auto board = themes_grid(s, choose_board))
        out.preview = board;
    if (choose_board)
        out.choose_picture = PictureFor::Board;
    out.animating = progress_row(d);
    ImGui::Separator();
    check_box("settings-theme-animations", d.animations, "settings-theme-animations.tooltip");
    check_box("settings-theme-result-halos", d.result_halos, "settings-theme-result-halos.tooltip");
    return out;
}

}  // namespace moriv::app::windows::settings_window
