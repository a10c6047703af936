#pragma once
// The bodies of the Settings window's General, Display and Analysis tabs, the Restore defaults
// button at the foot of the Analysis, Theme and Display tabs, and the names the Display tab
// gives its choices (which the board's tool shelf and the help book use as well).
//
// Every body edits the live settings in place in the frame of a change and keeps nothing of
// its own between frames.
//
// Thread contract: UI thread only, inside the toolkit's frame (the label functions and
// restore_tab_defaults: any thread that may read the catalogue, values only).
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "i18n/coordinates.h"
#include "notices.h"
#include "settings/settings.h"

namespace moriv::app::windows::settings_window {

// ---- General ----

// The Experience row and the Reports row. An unset experience is written as Advanced and an
// undecided consent as off as soon as the tab is drawn (the frame after it asks for the switch
// of level, which keeps the old level until its question is answered).
void general_grid(settings::Settings& s);

// ---- Display ----

// The Language row's choices: the built-in list, then each overlay tag not in it yet (its name
// is the tag itself).
std::vector<std::pair<std::string, std::string>> language_choices(
    const std::vector<std::string>& overlays);

// The Language row's closed face: the system entry's text for an empty tag, the name of the
// choice whose tag it is exactly, else the tag itself.
std::string language_face(const std::vector<std::pair<std::string, std::string>>& choices,
                          std::string_view language,
                          const std::string& system_text);

// The translated names of a coordinate style, a label sequence and a renderer.
std::string coordinates_label(i18n::coordinates::CoordinateStyle style);
std::string label_sequence_label(settings::LabelSequence sequence);
std::string renderer_label(settings::Renderer renderer);

// The seven rows: Language, Coordinates, Labels, Scale, Shapes, Windows, Renderer.
void display_grid(settings::Settings& s);

// ---- Analysis ----

// The mistake scale, search limits, board and analysis rows, the stopping rules (greyed and
// kept while stopping when settled is off), findings and saving.
void analysis_body(settings::Settings& s);

// ---- Restore defaults ----

// The tabs with a Restore defaults button, and what its Undo puts back.
using SettingsRestore = undo::Settings;
using RestoreTab = ::moriv::app::SettingsTab;

// Copies the fields that belong to `tab` from `source` into `target`, each replaced whole;
// nothing else changes.
void restore_tab_defaults(const settings::Settings& source,
                          settings::Settings& target,
                          RestoreTab tab);

// The foot of a tab: a separator and the button. When it was pressed in this frame the tab's
// fields go back to their defaults and the settings as they were just before come back.
std::optional<SettingsRestore> restore_defaults(settings::Settings& s, RestoreTab tab);

// The notice after a restore: "<Tab> settings restored to their defaults".
std::string restored_notice_text(RestoreTab tab);

}  // namespace moriv::app::windows::settings_window
