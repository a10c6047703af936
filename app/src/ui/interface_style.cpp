/*
 * Turns the saved settings into the look of the program: the ImGui style, the window chrome's
 * colours and the style of the board. apply_interface resolves the theme's name,
 * apply_interface_theme the accent, and set_visuals rebuilds the global ImGui style from the theme
 * table and publishes the resulting chrome in ui_state, where chrome_in_force reads it back.
 * set_visuals therefore needs a current ImGui context, while chrome_in_force also works without
 * one. The board functions are separate from this path: they return plain values built from the
 * tables and the settings.
 */
#include "ui/interface_style.h"

#include <array>
#include <cmath>
#include <string_view>

#include <imgui.h>

#include "board_style.h"
#include "settings/settings.h"
#include "ui/ui_state.h"

namespace moriv::app::settings_sync {
namespace {

// Splits 0xRRGGBB into channels. Each cast keeps the low eight bits only, which drops the channels
// above: 0x4772b3 gives 0x47, 0x72 and 0xb3.
constexpr ui::Rgba hex(std::uint32_t rgb) {
    return ui::rgb(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                   static_cast<std::uint8_t>(rgb));
}

// blender_dark, midnight, light, high_contrast.
const std::array<ThemeColours, THEME_COUNT> THEMES = {{
    {hex(0xe6e6e6), hex(0x383838), hex(0x181818), hex(0x545454), hex(0x656565), hex(0x424242),
     hex(0x1e1e1e), hex(0x1d1d1d), hex(0x2a2a2a), hex(0x3e3e3e), hex(0xc8c8c8), hex(0xffffff),
     hex(0x78a0e1), hex(0x4772b3),
     ThemeChrome{hex(0x4e4e4e), hex(0x4772b3), hex(0x232323), hex(0x383838), hex(0x1e1e22),
                 hex(0x969696), hex(0x343434)}},
    {hex(0xdee4f0), hex(0x262a36), hex(0x1a1e28), hex(0x343c50), hex(0x424c64), hex(0x2c3242),
     hex(0x0e1016), hex(0x12141c), hex(0x222634), hex(0x2e3444), hex(0xbec6d6), hex(0xffffff),
     hex(0x82b0f0), hex(0x568ed6),
     ThemeChrome{hex(0x424a60), hex(0x568ed6), hex(0x141720), hex(0x282e3e), hex(0x12141c),
                 hex(0x969eb0), hex(0x222632)}},
    {hex(0x1e1e1e), hex(0xececec), hex(0xf6f6f6), hex(0xd6d6d6), hex(0xc8c8c8), hex(0xe0e0e0),
     hex(0xaaaaaa), hex(0xffffff), hex(0xe4e4e4), hex(0xc8c8c8), hex(0x3c3c3c), hex(0x0c0c0c),
     hex(0x285aaa), hex(0x386ebe),
     ThemeChrome{hex(0xb4b4b4), hex(0x386ebe), hex(0xdadada), hex(0xe2e2e2), hex(0x404046),
                 hex(0xbebebe), hex(0xeeeeee)}},
    {hex(0xffffff), hex(0x000000), hex(0x000000), hex(0x282828), hex(0x464646), hex(0x1e1e1e),
     hex(0xffffff), hex(0x000000), hex(0x141414), hex(0x8c8c8c), hex(0xffffff), hex(0xffffff),
     hex(0xffdc5a), hex(0x1e90ff),
     ThemeChrome{hex(0xffffff), hex(0x1e90ff), hex(0x000000), hex(0x101010), hex(0x000000),
                 hex(0xdcdcdc), hex(0x000000)}},
}};

// The lines colour serves both the grid and the star points. The names view string literals, so
// they stay valid for the whole run.
struct BoardThemeRow {
    std::string_view name;
    ImU32 board;
    ImU32 lines;
    ImU32 coordinates;
};

// IM_COL32 puts the channels in ImGui's own order, which by default has red in the lowest byte:
// 0xdcb35c becomes 0xFF5CB35C with its last byte 0xDC instead, that is 0xFF5CB3DC. Using the
// 0xRRGGBB number directly would swap red and blue and leave it transparent.
constexpr ImU32 opaque(std::uint32_t rgb) {
    return IM_COL32((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, 255);
}

// The first row is the fallback for a name no row has.
constexpr std::array<BoardThemeRow, 6> BOARD_THEMES = {{
    {"kaya", opaque(0xdcb35c), opaque(0x3c2a18), opaque(0x503c24)},
    {"light_wood", opaque(0xecce96), opaque(0x543e24), opaque(0x604a2e)},
    {"walnut", opaque(0x8c603a), opaque(0x261a10), opaque(0xecd8bc)},
    {"slate", opaque(0x707c84), opaque(0x22282e), opaque(0xe2e8ec)},
    {"paper", opaque(0xf7f5ee), opaque(0x464646), opaque(0x646464)},
    {"night", opaque(0x2e323a), opaque(0x848c96), opaque(0xaab2be)},
}};

struct StoneThemeRow {
    std::string_view name;
    ImU32 black;
    ImU32 white;
    ImU32 outline;
    board::StoneLook look;
};

// The last row (worn) is the fallback.
constexpr std::array<StoneThemeRow, 4> STONE_THEMES = {{
    {"flat", opaque(0x181818), opaque(0xf4f4f4), opaque(0x0a0a0a), board::StoneLook::Flat},
    {"glossy", opaque(0x141417), opaque(0xedebe2), opaque(0x0c0c0c), board::StoneLook::Glossy},
    {"night", opaque(0x111113), opaque(0x898985), opaque(0x0b0b0b), board::StoneLook::Flat},
    {"worn", opaque(0x1e1e20), opaque(0xeceae4), opaque(0x0c0c0c), board::StoneLook::Worn},
}};

// Used whole when the settings list no class colours, and entry by entry in place of a listed
// colour that cannot be parsed.
constexpr std::array<ImU32, 6> DEFAULT_CLASS_COLOURS = {opaque(0xd82d2d), opaque(0xe88c28),
                                                        opaque(0xe2c828), opaque(0xa0d56c),
                                                        opaque(0x46aa50), opaque(0x1c968c)};
// Stands in for an unreadable colour at a position beyond the six defaults.
constexpr ImU32 EXTRA_CLASS_COLOUR = opaque(0xa0a0a0);

ImVec4 vec(ui::Rgba c) {
    return ImGui::ColorConvertU32ToFloat4(ui::to_draw(c));
}

ui::Rgba from_settings(const settings::Rgba8& c) {
    return ui::Rgba{c.r, c.g, c.b, c.a};
}

ImU32 straight(const settings::Rgba8& c) {
    return ui::to_draw(from_settings(c));
}

// Overwrites only the entries named here; the rest keep what the base look put there. The accent
// is a parameter because the user's choice may replace t.accent, so reading the theme's own field
// here would ignore that choice.
void set_colours(ImGuiStyle& style, const ThemeColours& t, ui::Rgba accent) {
    ImVec4* c = style.Colors;
    c[ImGuiCol_Text] = vec(t.widget_text);
    c[ImGuiCol_TextDisabled] = vec(t.quiet_text);
    c[ImGuiCol_WindowBg] = vec(t.window_fill);
    c[ImGuiCol_PopupBg] = vec(t.window_fill);
    c[ImGuiCol_MenuBarBg] = vec(t.panel_fill);
    c[ImGuiCol_Border] = vec(t.widget_outline);
    c[ImGuiCol_FrameBg] = vec(t.idle_fill);
    c[ImGuiCol_FrameBgHovered] = vec(t.hovered_fill);
    c[ImGuiCol_FrameBgActive] = vec(accent);
    c[ImGuiCol_TitleBg] = vec(t.faint_background);
    c[ImGuiCol_TitleBgActive] = vec(t.panel_fill);
    c[ImGuiCol_TitleBgCollapsed] = vec(t.faint_background);
    c[ImGuiCol_ScrollbarBg] = vec(t.extreme_background);
    c[ImGuiCol_ScrollbarGrab] = vec(t.idle_fill);
    c[ImGuiCol_ScrollbarGrabHovered] = vec(t.hovered_fill);
    c[ImGuiCol_ScrollbarGrabActive] = vec(accent);
    c[ImGuiCol_CheckMark] = vec(accent);
    c[ImGuiCol_SliderGrab] = vec(t.idle_fill);
    c[ImGuiCol_SliderGrabActive] = vec(accent);
    c[ImGuiCol_Button] = vec(t.idle_fill);
    c[ImGuiCol_ButtonHovered] = vec(t.hovered_fill);
    c[ImGuiCol_ButtonActive] = vec(accent);
    c[ImGuiCol_Header] = vec(t.open_fill);
    c[ImGuiCol_HeaderHovered] = vec(t.hovered_fill);
    c[ImGuiCol_HeaderActive] = vec(accent);
    c[ImGuiCol_Separator] = vec(t.quiet_outline);
    c[ImGuiCol_Tab] = vec(t.idle_fill);
    c[ImGuiCol_TabHovered] = vec(t.hovered_fill);
    c[ImGuiCol_TabActive] = vec(t.open_fill);
    c[ImGuiCol_TabUnfocused] = vec(t.faint_background);
    c[ImGuiCol_TabUnfocusedActive] = vec(t.open_fill);
    c[ImGuiCol_TableHeaderBg] = vec(t.faint_background);
    c[ImGuiCol_TableBorderStrong] = vec(t.widget_outline);
    c[ImGuiCol_TableBorderLight] = vec(t.quiet_outline);
    c[ImGuiCol_TextSelectedBg] = vec(accent);
    c[ImGuiCol_NavHighlight] = vec(accent);
}

// These are the sizes at 100 %. They must be written before set_visuals scales the style, or a
// zoomed interface would keep small corners and margins: at 1.5 a window rounding of 6 becomes 9.
void set_shape(ImGuiStyle& style) {
    style.WindowBorderSize = 1;
    style.PopupBorderSize = 1;
    style.ChildBorderSize = 1;
    style.FrameBorderSize = 0;
    style.WindowRounding = 6;
    style.ChildRounding = 4;
    style.FrameRounding = 4;
    style.PopupRounding = 4;
    style.GrabRounding = 4;
    style.TabRounding = 4;
    style.ItemSpacing = ImVec2(6, 4);
    style.FramePadding = ImVec2(7, 2);
    style.WindowPadding = ImVec2(10, 10);
}

}  // namespace

// An index outside the table gives the first theme instead of reading past the end. The reference
// points into a constant table and stays valid.
const ThemeColours& theme_colours(std::size_t theme) {
    return THEMES[theme < THEME_COUNT ? theme : 0];
}

ThemeChrome default_chrome() {
    return THEMES[0].chrome;
}

// Falls back to the first theme's chrome in two cases: before an ImGui context exists, and while
// nothing has been published for the current one.
ThemeChrome chrome_in_force() {
    ImGuiContext* ctx = ImGui::GetCurrentContext();
    if (ctx == nullptr)
        return default_chrome();
    return ui_state::theme_chrome(ctx).value_or(default_chrome());
}

// NaN and both infinities give 1, so an infinite scale does not become the maximum. Finite values
// are held between 0.5 and 3: 0 gives 0.5 and 5 gives 3.
float sane_scale(float scale) {
    if (!std::isfinite(scale))
        return 1.0F;
    return std::fmin(std::fmax(scale, 0.5F), 3.0F);
}

// An empty accent means the theme's own. The style is rebuilt from scratch in a fixed order:
// defaults, base look, theme colours, shape, then scaling. Calling it again with the same
// arguments therefore gives the same style.
ThemeChrome set_visuals(std::size_t theme, std::optional<ui::Rgba> accent, float scale) {
    const ThemeColours& t = theme_colours(theme);
    const ui::Rgba in_force = accent.value_or(t.accent);
    ImGuiStyle& style = ImGui::GetStyle();
    // From the toolkit's unscaled style each time: the sizes the table leaves alone (the
    // scroll bars' width and rounding, the grabs, the indent) were scaled by the last zoom,
    // and scaling them again would compound every step.
    style = ImGuiStyle();
    // The base look first, so that every value the table leaves alone is the toolkit's own.
    if (theme == LIGHT_THEME)
        ImGui::StyleColorsLight(&style);
    else
        ImGui::StyleColorsDark(&style);
    // Has to come after the base look, which writes the style's colours itself and would undo
    // these.
    set_colours(style, t, in_force);
    set_shape(style);

    ImGuiIO& io = ImGui::GetIO();
    const float zoom = sane_scale(scale);
    // The spacing, margins and corners grow with the text, so that a zoomed interface keeps
    // its proportions; at 100 % the table's values stand as they are.
    if (zoom != 1.0F)
        style.ScaleAllSizes(zoom);
    // The font scale lives in ImGuiIO and is not reset with the style, so it is set to the zoom
    // and never multiplied by it. It is left alone when it already matches within this tolerance.
    if (std::fabs(zoom - io.FontGlobalScale) > 1.1920929e-7F)
        io.FontGlobalScale = zoom;

    ThemeChrome chrome = t.chrome;
    // The table's chrome carries the theme's accent; replacing it in the copy lets a user's accent
    // reach the chrome while the table stays as it is.
    chrome.accent = in_force;
    // Published last, for every painter of the window's chrome.
    ui_state::set_theme_chrome(ImGui::GetCurrentContext(), chrome);
    return chrome;
}

// A theme name that is not recognised selects theme 0, blender_dark.
ThemeChrome apply_interface(const settings::Settings& s) {
    return apply_interface_theme(
        s, settings::interface_theme_from_name(s.display.interface_theme).value_or(0));
}

// The theme comes from the caller and the saved theme name is not looked at; accent and scale
// still come from the settings.
ThemeChrome apply_interface_theme(const settings::Settings& s, std::size_t theme) {
    const settings::DisplaySection& d = s.display;
    std::optional<ui::Rgba> accent;
    if (d.accent_color) {
        // An accent that cannot be parsed leaves the optional empty, so the theme's accent is
        // used, just as when none is set.
        if (auto c = settings::parse_hex_color(*d.accent_color))
            accent = from_settings(*c);
    }
    return set_visuals(theme, accent, d.interface_scale);
}

// Sets the four board colours and leaves the style's other fields alone. Names must match exactly,
// case included: "Slate" finds no row and gives kaya.
void put_board_theme(board::BoardStyle& style, std::string_view name) {
    const BoardThemeRow* board_row = &BOARD_THEMES[0];
    for (const BoardThemeRow& row : BOARD_THEMES) {
        if (row.name == name)
            board_row = &row;
    }
    style.board = board_row->board;
    style.grid = board_row->lines;
    style.star = board_row->lines;
    style.coordinates = board_row->coordinates;
}

void put_stone_theme(board::BoardStyle& style, std::string_view name) {
    // The fallback is taken by position, so a row added at the end of the table would become the
    // new fallback.
    const StoneThemeRow* stone_row = &STONE_THEMES.back();
    for (const StoneThemeRow& row : STONE_THEMES) {
        if (row.name == name)
            stone_row = &row;
    }
    style.black_stone = stone_row->black;
    style.white_stone = stone_row->white;
    style.rim = stone_row->outline;
    style.stone_look = stone_row->look;
}

// Starts from a default BoardStyle and overwrites what the settings decide. The two theme calls
// touch different fields, so their order does not matter.
board::BoardStyle board_style(const settings::Settings& s) {
    const settings::DisplaySection& d = s.display;
    board::BoardStyle out;
    put_board_theme(out, d.board_theme);
    put_stone_theme(out, d.stone_theme);

    // Any other value, an unknown one included, gives the ring.
    if (d.last_move_mark == "corner_flag")
        out.last_move_mark = board::LastMoveMark::CornerFlag;
    else if (d.last_move_mark == "number")
        out.last_move_mark = board::LastMoveMark::Number;
    else if (d.last_move_mark == "none")
        out.last_move_mark = board::LastMoveMark::None;
    else
        out.last_move_mark = board::LastMoveMark::Ring;

    const std::vector<std::string>& colours = s.analysis.class_colors;
    out.class_colours.assign(DEFAULT_CLASS_COLOURS.begin(), DEFAULT_CLASS_COLOURS.end());
    // A list in the settings replaces the defaults as a whole and is not filled up to six: three
    // entries give three colours.
    if (!colours.empty()) {
        out.class_colours.clear();
        out.class_colours.reserve(colours.size());
        for (std::size_t i = 0; i < colours.size(); ++i) {
            // An unreadable entry still gets a colour, so that later classes keep their positions.
            // At index 1 it is the second default, at index 7 the extra grey.
            if (auto c = settings::parse_hex_color(colours[i]))
                out.class_colours.push_back(straight(*c));
            else
                out.class_colours.push_back(i < DEFAULT_CLASS_COLOURS.size()
                                                ? DEFAULT_CLASS_COLOURS[i]
                                                : EXTRA_CLASS_COLOUR);
        }
    }
    return out;
}

// Gathers the values from two settings sections, analysis and display, and passes them on
// unchanged.
board::AnalysisDisplay analysis_display(const settings::Settings& s) {
    board::AnalysisDisplay d;
    d.low_visits = s.analysis.low_visits;
    d.candidate_min_opacity_percent = s.analysis.candidate_min_opacity_percent;
    d.candidate_text = s.analysis.candidate_text;
    d.ownership_threshold = s.analysis.ownership_threshold;
    d.ownership_max_alpha = s.analysis.ownership_max_alpha;
    d.candidate_count = s.display.candidate_count;
    d.candidate_threshold = s.display.candidate_threshold;
    d.candidate_min_visits = s.display.candidate_min_visits;
    return d;
}

}  // namespace moriv::app::settings_sync
