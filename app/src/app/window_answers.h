#pragma once
// What the application does with the answers of the windows that change settings and the
// arrangement, and of the help-side windows: the Settings window's change of experience, the
// Keyboard Shortcuts window's Customize… button and the commands a help page runs.
//
// Thread contract: UI thread only; no background task starts here.
#include <cstdint>
#include <optional>
#include <vector>

#include "input/actions.h"
#include "settings/settings.h"

namespace moriv::app {
struct App;
}

namespace moriv::app::window_answers {

// The Settings window changed the experience level from `noted` to another: the settings keep
// the noted level until the standard layout of the new one is in force, and the switch is
// asked for (it may ask the user first).
void experience_changed(App& app,
                        std::optional<settings::Experience> noted,
                        std::optional<settings::Experience> chosen);

// Customize… in the Keyboard Shortcuts window: the Settings window opens on its Shortcuts tab
// in its place.
void shortcuts_customize(App& app);

// The commands a help page asked for run in this frame.
void help_commands(App& app, const std::vector<input::actions::Action>& commands);

}  // namespace moriv::app::window_answers
