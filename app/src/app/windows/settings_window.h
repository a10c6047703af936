#pragma once
// The Settings window (its tab strip, the five tab bodies and the Restore defaults feet) and
// the Keyboard Shortcuts window, which lists every key in force
// by menu. Both are floating windows inside the main window, drawn once per frame while their
// open flags (the commands' window flags) are set.
//
// Thread contract: UI thread only, inside the toolkit's frame.
#include <optional>
#include <vector>

#include "input/keymap.h"
#include "windows/settings/state.h"
#include "windows/settings/tabs.h"
#include "windows/settings/theme_preview.h"
#include "windows/settings/theme_tab.h"

namespace moriv::app {
struct App;
struct KeyPress;
}  // namespace moriv::app

namespace moriv::app::settings {
struct Settings;
}

namespace moriv::app::windows::settings_window {

// Whether shortcut texts follow the Apple conventions (the platform's menus are the system's).
bool apple_keys();

// The Settings window's content: the tab strip, the warning when the settings cannot be
// saved, a separator and the chosen tab's body in a scroll area.
// What the tabs answer in a frame: the settings as they were before a Restore defaults pressed
// in it, and the theme under the pointer on the Theme tab.
struct TabOutcome {
    std::optional<SettingsRestore> restore;
    std::optional<theme_preview::ThemePreview> preview;
    std::optional<PictureFor> choose_picture;
    bool animating = false;  // a moving sample is shown: the next frame is wanted soon
    // A shade or the custom colour under the pointer for the window's or the panels' background.
    std::optional<settings::Background> window_preview;
    std::optional<settings::Background> panel_preview;
};

TabOutcome tab_bar(SettingsTab& tab,
                   app::settings::Settings& settings,
                   bool persist_withheld,
                   KeysTabState& keys,
                   const std::vector<KeyPress>& presses);

// The chosen tab's body and its foot.
TabOutcome tab_body(SettingsTab tab,
                    app::settings::Settings& settings,
                    KeysTabState& keys,
                    const std::vector<KeyPress>& presses);

// The Keyboard Shortcuts window's content: the top row, a separator and the listing in a
// scroll area of its own; sets `drawn`. True when Customize… was clicked.
bool shortcuts_content(const input::keymap::Keymap& km, bool apple, bool& drawn);

// Once per frame: the Settings window while it is open (a recording lasts only while its
// Shortcuts tab shows). A level chosen on the General tab is asked for through the experience
// switch; a Restore defaults becomes a notice whose Undo puts that tab back. True when another
// frame is wanted at once (a theme preview began, a scale drag lasts).
bool show_settings(App& app, const std::vector<KeyPress>& presses);

// Once per frame, later in the frame's order: the Keyboard Shortcuts window while it is open;
// Customize… there closes it and shows Settings on the Shortcuts tab from the next frame.
void show_shortcuts(App& app);

}  // namespace moriv::app::windows::settings_window
