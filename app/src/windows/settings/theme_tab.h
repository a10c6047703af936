#pragma once
// The Settings window's Theme tab: the interface theme and accent, the panels' opacity, the
// board, stone and last-move themes, the move tree's lines, animations and result halos.
//
// Thread contract: UI thread only, inside the toolkit's frame.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board_style.h"
#include "settings/settings.h"
#include "windows/settings/theme_preview.h"

namespace moriv::app::windows::settings_window {

// The stored names of the interface themes, in the order of the Interface list.
inline constexpr const char* INTERFACE_THEMES[] = {"blender_dark", "midnight", "light",
                                                   "high_contrast"};

// The preset shades of a background, by key, in the order of the Background and Panels lists
// (after them come Custom color and Choose file…).
inline constexpr const char* BACKGROUND_SHADES[] = {"theme_shade", "black",      "charcoal",
                                                    "slate",       "light_gray", "white"};

// The translated names of an interface theme (by index) and of a tree line style.
std::string interface_theme_label(std::size_t theme);
std::string tree_line_style_label(settings::TreeLineStyle style);

// A background's preset shade: "theme_shade" for an unset colour, the preset whose colour text
// it is exactly, else none (a custom colour).
std::optional<std::string> shade_name(const settings::Background& background);

// The colour text of a preset shade by its key ("slate": "#2e3440"); none for "theme_shade"
// and for a key that is no preset.
std::optional<std::string> shade_colour(std::string_view key);

// Which background's picture the user asked to choose.
enum class PictureFor : std::uint8_t { Window, Panel, Board };

// What the Theme tab answers in a frame.
struct ThemeOutcome {
    // The interface theme, board theme, stone theme or last-move mark under the pointer in an
    // open list, which the interface or every board previews until the pointer leaves it;
    // nothing is stored until a click.
    std::optional<theme_preview::ThemePreview> preview;
    // Choose file… was clicked in the Background or Panels list.
    std::optional<PictureFor> choose_picture;
    // A shade or the custom colour under the pointer in the Background or Panels list: what
    // that background would be, shown in place of the stored one until the pointer leaves;
    // nothing is stored.
    std::optional<settings::Background> window_preview;
    std::optional<settings::Background> panel_preview;
    // The progress bar's strip moves: the next frame is wanted soon.
    bool animating = false;
};

// The progress bar styles in the order the Theme tab's list shows them.
inline constexpr settings::AnimationStyle PROGRESS_STYLE_ORDER[] = {
    settings::AnimationStyle::Rainbow,   settings::AnimationStyle::BlueWave,
    settings::AnimationStyle::Solid,     settings::AnimationStyle::Pulse,
    settings::AnimationStyle::SolidGray, settings::AnimationStyle::GrayWave,
    settings::AnimationStyle::GrayPulse, settings::AnimationStyle::SolidGreen,
    settings::AnimationStyle::GreenWave, settings::AnimationStyle::GreenPulse,
};

// The time the progress bar's sample strip is painted at: the activity clock when animations
// are on and the style moves, else 0 (it stands still).
double progress_strip_time(bool animations, settings::AnimationStyle style, double clock);

// One board theme as a swatch shows it: a plain surface at full opacity, the theme's name in
// the language, the base style with the theme's wood, lines and coordinates, and whether it is
// the board's theme now.
struct BoardThemeSwatch {
    settings::Background surface;
    std::string name;
    board::BoardStyle style;
    bool chosen = false;
};

// The swatches of the given board themes (stored names), in their order. A theme is chosen
// when no board picture is set and it is the current one; a current name that is no theme
// counts as kaya.
std::vector<BoardThemeSwatch> board_theme_names(std::span<const std::string_view> themes,
                                                const board::BoardStyle& base,
                                                bool board_image,
                                                std::string_view current);

// The tab's body above its Restore defaults button.
ThemeOutcome theme_body(settings::Settings& s);

}  // namespace moriv::app::windows::settings_window
