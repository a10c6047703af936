#pragma once

// One key press as the native window reports it.

namespace moriv::app {

// One key press (or auto-repeat) as the window reported it, with its modifiers.
struct KeyPress {
    int key = -1;  // the window framework's key code
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
    bool super = false;
};

}  // namespace moriv::app
