#pragma once
// The settings chapter's figures: pictures of what a group of settings does, drawn from the
// reader's own settings with the program's real painters. The reader's mistake classes on a
// points-lost axis; the two ownership settings tried on sliders over a copy of the settings,
// beside the reader's own shading; the example variation tree in the four tree line styles;
// the ten progress-bar styles moving side by side; the sample position in the three
// coordinate styles; and twenty commands' keys in four key presets. Where a figure lays out
// the choices of a setting, the reader's choice is outlined and badged "yours".
//
// The namespace is not called `settings`: beside the other chapters of the examples it would
// hide the program's settings module from every file that names it unqualified.
//
// Thread contract: the pure helpers (`scale_cells`, `table_presets`, `refresh_table`,
// `key_cell_text`) run on any thread but read the catalogue where they name things; `draw`,
// `yours_label` and `elide_to_width` draw or measure, UI thread only.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <imgui.h>

#include "moriv/review/classes.h"

#include "help/examples/figures.h"
#include "help/examples/store.h"
#include "input/actions.h"
#include "input/keymap.h"
#include "settings/values.h"

namespace moriv::app::help::examples::settings_figures {

// The chapter's figures, by the index a figure block carries.
enum class SettingsFigure : std::uint8_t {
    LossScale = 0,
    Territory = 1,
    TreeLines = 2,
    Activity = 3,
    Coordinates = 4,
    KeyPresets = 5,
};

inline constexpr std::uint8_t FIGURE_COUNT = 6;

// The figures' frame heights (the tree lines' follows the tree: `tree_lines_height`).
inline constexpr float LOSS_SCALE_HEIGHT = 86;
inline constexpr float TERRITORY_HEIGHT = 330;
inline constexpr float ACTIVITY_HEIGHT = 138;
inline constexpr float COORDINATES_HEIGHT = 236;
inline constexpr float KEY_TABLE_HEIGHT = 422;

// The tree lines figure for a tree of that many rows: the tree area of 16 a row and 12 more,
// and 34 under it for the style's name.
float tree_lines_height(std::uint32_t rows);

// Draws the figure of that index at the full available width; an index past the last figure,
// and the scale with no class, draw nothing and take no room.
void draw(std::uint8_t index, const FigureEnv& env, DemoStore& store);

// The figure's caption texts in the interface language, for the search index; none for an
// index past the last figure.
std::vector<std::string> captions(std::uint8_t index);

// The "yours" badge: the text in white at 10 on a rounded box in the accent, its right edge at
// the anchor and centred on the anchor's height.
void yours_label(ImDrawList& painter, ImVec2 anchor, ImU32 accent);

// The text as it is shown in `width` pixels at `size` pixels: whole when it fits, else cut
// with an ellipsis (between words where it can); empty when not even the ellipsis fits.
std::string elide_to_width(std::string_view text, float size, float width);

// ---- The loss scale.

// One cell of the scale, left to right: the mildest class first. Its class (counted from the
// worst, as the classes list them), the least loss of a move in it, its colour and the colour
// its name is written in (dark on a light class colour, else white).
struct ScaleCell {
    std::uint64_t class_index = 0;
    double threshold = 0;
    ImU32 fill = 0;
    ImU32 name_colour = 0;
    bool operator==(const ScaleCell&) const = default;
};

std::vector<ScaleCell> scale_cells(const moriv::review::MistakeClasses& classes,
                                   std::span<const ImU32> class_colours);

// ---- The key preset table.

// The table's rows, top to bottom.
inline constexpr input::actions::Action TABLE_COMMANDS[] = {
    input::actions::Action::StepForward,
    input::actions::Action::StepBack,
    input::actions::Action::StepForward10,
    input::actions::Action::GoStart,
    input::actions::Action::NextSibling,
    input::actions::Action::PrevSibling,
    input::actions::Action::NextFork,
    input::actions::Action::NextMistake,
    input::actions::Action::PrevMistake,
    input::actions::Action::Deeper,
    input::actions::Action::StopAll,
    input::actions::Action::Sweep,
    input::actions::Action::ToggleCoordinates,
    input::actions::Action::ToggleCandidates,
    input::actions::Action::Pass,
    input::actions::Action::CopySgf,
    input::actions::Action::ShowSettings,
    input::actions::Action::ShowShortcuts,
    input::actions::Action::ShowHelp,
    input::actions::Action::ToolPlay,
};

// One column: a preset and its keys as it ships, without the reader's own bindings.
struct PresetColumn {
    input::keymap::KeyPreset preset = input::keymap::KeyPreset::Katrain;
    input::keymap::Keymap keys;
};

// The figure's columns and the preset they were built for (255: none yet).
struct KeyTableState {
    std::vector<PresetColumn> columns;
    std::uint8_t built_for = 255;
};

// The four presets shown for the reader's: the first three others in catalogue order, with
// the reader's put in at min(its place, 3).
std::vector<input::keymap::KeyPreset> table_presets(input::keymap::KeyPreset user);

// Builds the columns again when the reader's preset is not the one they were built for.
void refresh_table(KeyTableState& state, input::keymap::KeyPreset user);

// A cell's text: the command's first two chords in the keys, two spaces apart, each written
// for the platform; empty when the command has no key there.
std::string key_cell_text(const input::keymap::Keymap& keys,
                          input::actions::Action action,
                          bool apple_keys);

// ---- The activity styles.

// The styles as the figure lays them out, five a column, grouped by colour.
inline constexpr app::settings::AnimationStyle ACTIVITY_ORDER[] = {
    app::settings::AnimationStyle::Rainbow,   app::settings::AnimationStyle::BlueWave,
    app::settings::AnimationStyle::Solid,     app::settings::AnimationStyle::Pulse,
    app::settings::AnimationStyle::SolidGray, app::settings::AnimationStyle::GrayWave,
    app::settings::AnimationStyle::GrayPulse, app::settings::AnimationStyle::SolidGreen,
    app::settings::AnimationStyle::GreenWave, app::settings::AnimationStyle::GreenPulse,
};

}  // namespace moriv::app::help::examples::settings_figures
