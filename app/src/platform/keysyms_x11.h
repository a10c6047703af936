#pragma once
// The X server's names of a key the windows got: its symbol and symbolic name, for the screen
// reader's key listeners (which know keys as the X server names them).
//
// Thread contract: UI thread only (it reads the windows' own display connection).
#include <cstdint>
#include <string>

namespace moriv::app::platform::keysyms_x11 {

struct Keysym {
    std::uint32_t keysym = 0;  // 0: unknown
    std::string name;          // "Right", "KP_Enter", "a"; empty when unknown
};

// The symbol of the key whose code is `keycode` on the windows' display, at the level Shift
// picks (the first group of the keyboard's layout); nothing when the windows have no X display.
Keysym keysym_of(int keycode, bool shift);

}  // namespace moriv::app::platform::keysyms_x11
