#include "app/panels/menu_bar/keyboard.h"

#include <GLFW/glfw3.h>

#include "app/input/commands.h"

namespace moriv::app::panels::menu_bar {
namespace {

using input::menus::MenuTitle;

bool no_modifier(const KeyPress& p) {
    return !p.ctrl && !p.alt && !p.shift && !p.super;
}

bool alt_only(const KeyPress& p) {
    return p.alt && !p.ctrl && !p.shift && !p.super;
}

// A binding on the key whose modifiers are exactly Alt keeps the chord from the menus.
bool keymap_binds_alt(const input::keymap::Keymap& km, int key) {
    for (const auto& b : km.bindings) {
        const auto& c = b.chord;
        if (c.alt && !c.ctrl && !c.shift && !c.command && !c.mac_cmd &&
            input::native_key(c.key) == key) {
            return true;
        }
    }
    return false;
}

bool keymap_binds_plain(const input::keymap::Keymap& km, int key) {
    for (const auto& b : km.bindings) {
        const auto& c = b.chord;
        if (!c.alt && !c.ctrl && !c.shift && !c.command && !c.mac_cmd &&
            input::native_key(c.key) == key) {
            return true;
        }
    }
    return false;
}

std::optional<MenuTitle> access_menu(const MenuKeyInput& in, const KeyPress& p) {
    if (!alt_only(p))
        return std::nullopt;
    for (std::size_t i = 0; i < in.access_codes.size(); ++i) {
        const auto code = in.access_codes[i];
        if (!code || *code != p.key)
            continue;
        if (keymap_binds_alt(*in.keymap, *code))
            return std::nullopt;
        return static_cast<MenuTitle>(i);
    }
    return std::nullopt;
}

// Keys a menu moves and chooses with; everything else with Ctrl, the command key or a function
// key is a command chord.
bool is_command_chord(const KeyPress& p) {
    if (p.ctrl || p.super)
        return true;
    return p.key >= GLFW_KEY_F1 && p.key <= GLFW_KEY_F25;
}

}  // namespace

bool alt_tapped(AltTap& s, bool alt_down, bool other, bool pointer_down, bool interrupted) {
    if (pointer_down) {
        s.held = alt_down;
        s.clean = false;
        return false;
    }
    if (alt_down) {
        if (!s.held)
            s.clean = true;
        if (other || interrupted)
            s.clean = false;
        s.held = true;
        return false;
    }
    const bool tapped = s.held && s.clean && !interrupted;
    s.held = false;
    s.clean = false;
    return tapped;
}

bool is_modifier_key(int key) {
    switch (key) {
        case GLFW_KEY_LEFT_SHIFT:
        case GLFW_KEY_RIGHT_SHIFT:
        case GLFW_KEY_LEFT_CONTROL:
        case GLFW_KEY_RIGHT_CONTROL:
        case GLFW_KEY_LEFT_ALT:
        case GLFW_KEY_RIGHT_ALT:
        case GLFW_KEY_LEFT_SUPER:
        case GLFW_KEY_RIGHT_SUPER:
            return true;
        default:
            return false;
    }
}

MenuKeyResult route_keys(const MenuKeyInput& in) {
    MenuKeyResult out;
    const std::vector<KeyPress>& presses = *in.presses;
    const bool menu_open = in.open_menu.has_value();
    bool handled = false;  // a menu was opened or closed by a key this frame
    for (const KeyPress& p : presses) {
        if (handled) {
            // One menu change a frame; later presses are the keymap's (or, with a menu open,
            // the menu's).
            if (!menu_open)
                out.rest.push_back(p);
            continue;
        }
        if (auto m = access_menu(in, p)) {
            out.open = m;
            handled = true;
            continue;
        }
        if (p.key == GLFW_KEY_F10 && no_modifier(p) && !keymap_binds_plain(*in.keymap, p.key)) {
            if (menu_open) {
                out.close = true;
            } else {
                out.open = MenuTitle::File;
            }
            handled = true;
            continue;
        }
        if (!menu_open) {
            out.rest.push_back(p);
            continue;
        }
        // A menu is open: Escape closes it, chords run their commands (and close it), the
        // other keys move within it.
        if (p.key == GLFW_KEY_ESCAPE && no_modifier(p)) {
            out.close = true;
            handled = true;
        } else if (is_command_chord(p)) {
            if (auto a = bound_action(*in.keymap, p)) {
                out.commands.push_back(*a);
                out.close = true;
            }
        }
    }
    if (!out.open && !out.close && in.alt_tap) {
        if (menu_open) {
            out.close = true;
        } else {
            out.open = MenuTitle::File;
        }
    }
    return out;
}

}  // namespace moriv::app::panels::menu_bar
