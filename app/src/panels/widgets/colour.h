#pragma once
// Colours as the panels compute them: 8-bit sRGB with premultiplied alpha, so that a colour
// "at 35% opacity" is every channel scaled by 0.35 (channel × factor + 0.5, clamped). The
// toolkit's renderer blends straight alpha; `to_draw` turns a colour into that form, and it is
// the one place that does, right where a colour is handed to a draw call.
//
// Thread contract: values; any thread.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

#include <imgui.h>

namespace moriv::app::panels::widgets {

struct Colour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
    bool operator==(const Colour&) const = default;
};

// An opaque colour.
constexpr Colour rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return Colour{r, g, b, 255};
}

// A premultiplied colour from its four channels as given.
constexpr Colour rgba(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    return Colour{r, g, b, a};
}

inline constexpr Colour TRANSPARENT{0, 0, 0, 0};

// Every channel times the factor, + 0.5, truncated and clamped to 0 … 255; a factor that is
// not a number gives transparent.
inline Colour scaled(Colour c, float factor) {
    if (!std::isfinite(factor))
        return TRANSPARENT;
    auto one = [factor](std::uint8_t v) {
        const float x = static_cast<float>(v) * factor + 0.5F;
        return static_cast<std::uint8_t>(std::clamp(x, 0.0F, 255.0F));
    };
    return Colour{one(c.r), one(c.g), one(c.b), one(c.a)};
}

// A premultiplied colour from the toolkit's straight colour (its style colours).
inline Colour from_straight(ImU32 c) {
    const auto ch = [c](int shift) {
        return static_cast<float>((c >> shift) & 0xFFU);
    };
    const float a = ch(IM_COL32_A_SHIFT) / 255.0F;
    auto one = [a](float v) {
        return static_cast<std::uint8_t>(std::clamp(v * a + 0.5F, 0.0F, 255.0F));
    };
    return Colour{one(ch(IM_COL32_R_SHIFT)), one(ch(IM_COL32_G_SHIFT)), one(ch(IM_COL32_B_SHIFT)),
                  static_cast<std::uint8_t>(ch(IM_COL32_A_SHIFT))};
}

inline Colour from_style(ImVec4 c) {
    return from_straight(ImGui::ColorConvertFloat4ToU32(c));
}

// The straight-alpha colour the draw call takes: each colour channel divided by the alpha
// (rounded); a fully transparent colour stays 0.
inline ImU32 to_draw(Colour c) {
    if (c.a == 0)
        return 0;
    auto one = [a = c.a](std::uint8_t v) {
        const unsigned x = (static_cast<unsigned>(v) * 255U + a / 2U) / a;
        return std::min(x, 255U);
    };
    return IM_COL32(one(c.r), one(c.g), one(c.b), c.a);
}

// The colour of a mistake class: the list's entry at the smaller of the index and the last
// index; grey rgb(160, 160, 160) when the list is empty.
inline Colour class_colour(std::span<const Colour> colours, std::uint64_t index) {
    if (colours.empty())
        return rgb(160, 160, 160);
    return colours[std::min<std::uint64_t>(index, colours.size() - 1)];
}

}  // namespace moriv::app::panels::widgets
