#pragma once
// The chart's colours: computed with premultiplied alpha (so that scaling a colour scales all
// four channels alike and the figures read as the design gives them), and turned into the
// straight alpha the OpenGL 3 renderer blends in one place, at the draw call.
//
// Thread contract: values; any thread.
#include <cstdint>

#include <imgui.h>

#include "ui/premul_colour.h"

namespace moriv::app::panels::chart {

using Rgba = ui::Rgba;

constexpr Rgba opaque(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return ui::rgb(r, g, b);
}

// The toolkit's colour for a premultiplied one (the interface's one conversion).
inline ImU32 straight(Rgba c) {
    return ui::to_draw(c);
}

// A straight-alpha toolkit colour (the board style's class colours) premultiplied.
inline Rgba premultiplied(ImU32 c) {
    return ui::from_straight(c);
}

using ui::scaled;

}  // namespace moriv::app::panels::chart
