#pragma once
// Keyboard access to the menu bar, as desktops have it: Alt with a menu's access letter opens
// that menu, F10 or Alt pressed and released alone opens File (or closes the open menu), and
// while a menu is open it answers Escape, the arrows and Enter itself while the command chords
// (Ctrl+Q, Ctrl+S, …) still run their commands. A chord the keymap binds keeps its command:
// Alt+G stays Exclude Region however the menus are lettered.
//
// Thread contract: pure functions; the caller keeps the state between frames (UI thread).
#include <array>
#include <optional>
#include <vector>

#include "app/app.h"
#include "input/keymap.h"
#include "input/menus.h"
#include "input/native_key.h"
#include "panels/menu_bar/memory.h"

namespace moriv::app::panels::menu_bar {

// One frame of the Alt-tap rule; true on the frame in which a tap completes. `other` is Shift,
// Ctrl or the command key held; `interrupted` is any other key press, click or scroll in this
// frame. A pointer button held spoils the tap.
bool alt_tapped(AltTap& state, bool alt_down, bool other, bool pointer_down, bool interrupted);

// Whether the window framework's key code is one of the modifier keys themselves.
bool is_modifier_key(int key);

struct MenuKeyInput {
    const std::vector<KeyPress>* presses = nullptr;
    const input::keymap::Keymap* keymap = nullptr;
    // The bar's menu that was open at the end of the last frame.
    std::optional<input::menus::MenuTitle> open_menu;
    // An Alt tap completed this frame.
    bool alt_tap = false;
    // The key code of each menu's access key (none: the menu has no access key).
    std::array<std::optional<int>, input::menus::MENU_COUNT> access_codes{};
};

struct MenuKeyResult {
    // The menu to open this frame, or a request to close the open one.
    std::optional<input::menus::MenuTitle> open;
    bool close = false;
    // Commands of chords pressed while a menu was open, in press order.
    std::vector<input::actions::Action> commands;
    // The presses left for the keymap (none while a menu is open: it had them all).
    std::vector<KeyPress> rest;
};

// Sorts this frame's presses between the menus and the keymap.
MenuKeyResult route_keys(const MenuKeyInput& in);

// The command the keymap binds to a press, if any: the key map's own lookup.
using input::bound_action;

}  // namespace moriv::app::panels::menu_bar
