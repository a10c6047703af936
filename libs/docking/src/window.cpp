// Where a stored pop-out window may be placed again.
#include "moriv/docking/window.h"

#include <algorithm>

namespace moriv::docking::window {

std::optional<SavedPosition> saved_position(bool use_screen_scale,
                                            std::optional<Vec2> stored,
                                            const Screens& screens,
                                            float pixels_per_point) {
    if (!stored)
        return std::nullopt;
    if (!screens.rects.empty()) {
        // The window's title bar must still be reachable: its point a little inside the
        // top-left corner has to lie on a screen.
        Vec2 probe{stored->x + POPOUT_POINTER_OFFSET, stored->y + POPOUT_POINTER_OFFSET};
        bool on_screen = std::any_of(screens.rects.begin(), screens.rects.end(),
                                     [&](const Rect& r) { return r.contains(probe); });
        if (!on_screen)
            return std::nullopt;
    }
    float scale = pixels_per_point;
    if (use_screen_scale && screens.scale_factor)
        scale *= *screens.scale_factor;
    // Never below 2^-23, so that the division stays finite; also for a scale that is not
    // a number.
    constexpr float MIN_SCALE = 1.0f / 8388608.0f;
    if (!(scale >= MIN_SCALE))
        scale = MIN_SCALE;
    return SavedPosition{{stored->x / scale, stored->y / scale}, *stored};
}

}  // namespace moriv::docking::window
