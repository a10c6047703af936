#include "panels/chart/colour.h"

#include <algorithm>
#include <cmath>

namespace moriv::app::panels::chart {

namespace {

std::uint8_t byte_of(float v) {
    if (!(v > 0.0F))
        return 0;
    return static_cast<std::uint8_t>(std::min(v, 255.0F));
}

}  // namespace

ImU32 straight(Rgba c) {
    if (c.a == 0)
        return IM_COL32(0, 0, 0, 0);
    const auto un = [&](std::uint8_t v) {
        const unsigned s = (static_cast<unsigned>(v) * 255U + c.a / 2U) / c.a;
        return std::min(s, 255U);
    };
    return IM_COL32(un(c.r), un(c.g), un(c.b), c.a);
}

Rgba premultiplied(ImU32 c) {
    const unsigned a = (c >> IM_COL32_A_SHIFT) & 0xFFU;
    const auto pre = [&](int shift) {
        const unsigned v = (c >> shift) & 0xFFU;
        return static_cast<std::uint8_t>((v * a + 127U) / 255U);
    };
    return Rgba{pre(IM_COL32_R_SHIFT), pre(IM_COL32_G_SHIFT), pre(IM_COL32_B_SHIFT),
                static_cast<std::uint8_t>(a)};
}

Rgba scaled(Rgba c, float k) {
    const auto s = [&](std::uint8_t v) {
        return byte_of(static_cast<float>(v) * k + 0.5F);
    };
    return Rgba{s(c.r), s(c.g), s(c.b), s(c.a)};
}

}  // namespace moriv::app::panels::chart
