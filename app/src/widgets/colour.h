#pragma once
// Colours as the panels compute them: 8-bit sRGB with premultiplied alpha, so that a colour
// "at 35% opacity" is every channel scaled by 0.35 (channel × factor + 0.5, clamped), and the
// colour of a mistake class.
//
// Thread contract: values; any thread.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

#include <imgui.h>

#include "ui/premul_colour.h"

namespace moriv::app::panels::widgets {

// The panels' colours are the interface's premultiplied colours (ui/premul_colour.h), made
// straight only by its `to_draw` at the draw call.
using Colour = ui::Rgba;
using ui::from_straight;
using ui::from_style;
using ui::rgb;
using ui::scaled;
using ui::to_draw;
using ui::TRANSPARENT;

// A premultiplied colour from its four channels as given.
constexpr Colour rgba(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    return Colour{r, g, b, a};
}

// The colour of a mistake class: the list's entry at the smaller of the index and the last
// index; grey rgb(160, 160, 160) when the list is empty.
inline Colour class_colour(std::span<const Colour> colours, std::uint64_t index) {
    if (colours.empty())
        return rgb(160, 160, 160);
    return colours[std::min<std::uint64_t>(index, colours.size() - 1)];
}

}  // namespace moriv::app::panels::widgets
