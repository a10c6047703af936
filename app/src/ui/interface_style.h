#pragma once
// The interface and board styles built from the settings: the toolkit's look for an
// interface theme (base light or dark look, the theme's colours, corner radii, spacing and
// the zoom), the extra theme colours the program's own painters read, and the BoardStyle
// every board painter reads.
//
// Thread contract: `apply_interface`, `apply_interface_theme` and `set_visuals` run on the UI
// thread and edit the current toolkit context's style and zoom; `chrome_in_force` reads that
// context's store; everything else is a pure function of its arguments (any thread).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "settings/values.h"
#include "ui/premul_colour.h"

// Only named here: a file that builds or reads a style includes board_style.h, so the many
// readers of the theme colours do not recompile when the board style changes.
namespace moriv::app::board {
struct BoardStyle;
struct AnalysisDisplay;
}  // namespace moriv::app::board

namespace moriv::app::settings_sync {

// The interface themes, in the order of their stored names ("blender_dark", "midnight",
// "light", "high_contrast"); light is the only one on the toolkit's light base look.
inline constexpr std::size_t THEME_COUNT = 4;
inline constexpr std::size_t LIGHT_THEME = 2;

// Colours of a theme that the toolkit's look has no place for. The roles of all but the
// accent and the panel background belong to the painters that read them.
struct ThemeChrome {
    std::optional<ui::Rgba> edge;  // present in every theme
    ui::Rgba accent;               // the user's accent colour, else the theme's
    ui::Rgba sunken;
    ui::Rgba raised;
    ui::Rgba shadow;
    ui::Rgba muted;
    ui::Rgba panel;  // what the panels' background painter fills with
    bool operator==(const ThemeChrome&) const = default;
};

// One theme's colours (all opaque).
struct ThemeColours {
    ui::Rgba widget_text;
    ui::Rgba panel_fill;
    ui::Rgba window_fill;
    ui::Rgba idle_fill;
    ui::Rgba hovered_fill;
    ui::Rgba open_fill;
    ui::Rgba widget_outline;
    ui::Rgba extreme_background;
    ui::Rgba faint_background;
    ui::Rgba quiet_outline;  // non-interactive widgets
    ui::Rgba quiet_text;     // non-interactive widgets
    ui::Rgba pressed_text;
    ui::Rgba link;
    ui::Rgba accent;
    ThemeChrome chrome;  // its accent is the theme's own
};

// The table of a theme index (below THEME_COUNT).
const ThemeColours& theme_colours(std::size_t theme);

// The chrome of the blender_dark theme: what readers use before any theme was applied.
ThemeChrome default_chrome();

// The chrome the current toolkit context's theme published (`ui_state::theme_chrome`), else
// the blender_dark one (no context, or no theme applied yet). What every painter reads.
ThemeChrome chrome_in_force();

// The interface scale in force: 1.0 when not finite, else clamped to 0.5..3.0.
float sane_scale(float scale);

// Sets the current toolkit context's look for the theme: the base light or dark look, then
// the theme's colours with the accent in force (the given one, else the theme's), strokes,
// radii and spacing; sets the zoom to the sane scale when it differs by more than 2^-23 from
// the zoom in force. Returns the chrome with the accent in force.
ThemeChrome set_visuals(std::size_t theme, std::optional<ui::Rgba> accent, float scale);

// The display section's look: set_visuals with the named theme (an unknown name: the first),
// the accent colour when its text reads, and the interface scale. The separate-windows switch
// belongs to the window frame, which its callers set beside it.
ThemeChrome apply_interface(const settings::Settings& s);

// The same look with another interface theme (by index) in place of the stored one: what a
// theme under the pointer shows.
ThemeChrome apply_interface_theme(const settings::Settings& s, std::size_t theme);

// The board style of the display section's board theme, stone theme and last-move mark and
// the analysis section's class colours. Unknown texts fall back (kaya, worn, ring); a class
// colour that does not read takes the default of its place, and #a0a0a0 past the sixth.
board::BoardStyle board_style(const settings::Settings& s);

// The analysis choices every board and the Candidates panel read: the analysis section's
// low-visit mark, marker opacity, candidate text slots and ownership shading, and the display
// section's limits on the candidates shown.
board::AnalysisDisplay analysis_display(const settings::Settings& s);

// The colours (and, for stones, the look) of a named board or stone theme put into a style;
// an unknown name puts kaya or worn.
void put_board_theme(board::BoardStyle& style, std::string_view name);
void put_stone_theme(board::BoardStyle& style, std::string_view name);

}  // namespace moriv::app::settings_sync
