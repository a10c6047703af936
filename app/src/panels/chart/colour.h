#pragma once
// The chart's colours: computed with premultiplied alpha (so that scaling a colour scales all
// four channels alike and the figures read as the design gives them), and turned into the
// straight alpha the OpenGL 3 renderer blends in one place, at the draw call.
//
// Thread contract: values; any thread.
#include <cstdint>

#include <imgui.h>

namespace moriv::app::panels::chart {

// 8-bit sRGB channels, premultiplied by alpha.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend bool operator==(const Rgba&, const Rgba&) = default;
};

constexpr Rgba opaque(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return Rgba{r, g, b, 255};
}

// The toolkit's colour for a premultiplied one: each channel divided by alpha (rounded,
// capped at 255); a fully transparent colour is transparent black.
ImU32 straight(Rgba c);

// A straight-alpha toolkit colour (the board style's class colours) premultiplied.
Rgba premultiplied(ImU32 c);

// Every channel times k (channel × k + 0.5, clamped to 0 … 255).
Rgba scaled(Rgba c, float k);

}  // namespace moriv::app::panels::chart
