#include "platform/keysyms_x11.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

// The display connection GLFW opened for the windows (GLFW's native access, declared here
// rather than through its native header, which would bring GL's and X's headers everywhere).
extern "C" Display* glfwGetX11Display(void);

namespace moriv::app::platform::keysyms_x11 {

Keysym keysym_of(int keycode, bool shift) {
    Keysym out;
    Display* display = glfwGetX11Display();
    if (display == nullptr || keycode < 8 || keycode > 255)
        return out;
    KeySym sym = XkbKeycodeToKeysym(display, static_cast<KeyCode>(keycode), 0, shift ? 1 : 0);
    // A key with one level names the same symbol with Shift.
    if (sym == NoSymbol && shift)
        sym = XkbKeycodeToKeysym(display, static_cast<KeyCode>(keycode), 0, 0);
    if (sym == NoSymbol)
        return out;
    out.keysym = static_cast<std::uint32_t>(sym);
    if (const char* name = XKeysymToString(sym))
        out.name = name;
    return out;
}

}  // namespace moriv::app::platform::keysyms_x11
