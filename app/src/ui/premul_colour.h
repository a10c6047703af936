#pragma once
// Colours of the painted panels and icons, computed premultiplied: dimming, fading or tinting a
// colour multiplies all four channels by one factor, so a faded colour stays the same hue over
// any background. The toolkit's renderer blends straight (unassociated) alpha, so a colour is
// turned into the toolkit's form only at the draw call, by `to_draw`, and nowhere else.
//
// Thread contract: values; any thread.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include <imgui.h>

namespace moriv::app::ui {

// Premultiplied (red, green, blue, alpha), 0 to 255: no channel exceeds alpha.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Rgba&) const = default;
};

inline constexpr Rgba ACCENT_FALLBACK{71, 114, 179, 255};
inline constexpr Rgba TRANSPARENT{0, 0, 0, 0};

// An opaque colour.
constexpr Rgba rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return Rgba{r, g, b, 255};
}

// One channel times f: value × f + 0.5, cut to an integer, clamped to 0..255.
inline std::uint8_t scale_channel(std::uint8_t v, float f) {
    const float x = static_cast<float>(v) * f + 0.5F;
    if (!(x > 0.0F))
        return 0;
    return static_cast<std::uint8_t>(std::min(x, 255.0F));
}

// Every channel, alpha included, times f; a factor that is not finite gives transparent.
inline Rgba scaled(Rgba c, float f) {
    if (!std::isfinite(f))
        return TRANSPARENT;
    return {scale_channel(c.r, f), scale_channel(c.g, f), scale_channel(c.b, f),
            scale_channel(c.a, f)};
}

// From the toolkit's straight-alpha form (the style records' colours).
inline Rgba from_straight(ImU32 c) {
    const auto ch = [c](int shift) {
        return static_cast<std::uint8_t>((c >> shift) & 0xFFU);
    };
    const std::uint8_t a = ch(IM_COL32_A_SHIFT);
    const float k = static_cast<float>(a) / 255.0F;
    return {scale_channel(ch(IM_COL32_R_SHIFT), k), scale_channel(ch(IM_COL32_G_SHIFT), k),
            scale_channel(ch(IM_COL32_B_SHIFT), k), a};
}

inline Rgba from_style(ImVec4 c) {
    return from_straight(ImGui::ColorConvertFloat4ToU32(c));
}

// The one conversion to what the toolkit paints: each colour channel divided by alpha
// (rounded); a fully transparent colour paints nothing.
inline ImU32 to_draw(Rgba c) {
    if (c.a == 0)
        return 0;
    const auto un = [a = c.a](std::uint8_t v) {
        const int x = (static_cast<int>(v) * 255 + a / 2) / a;
        return static_cast<ImU32>(std::min(x, 255));
    };
    return IM_COL32(un(c.r), un(c.g), un(c.b), c.a);
}

}  // namespace moriv::app::ui
