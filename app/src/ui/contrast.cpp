/*
 * Measures how well a colour stands out from an opaque background and moves it towards black or
 * white when it does not. `readable_on` first flattens the text colour with `over_background`,
 * then tries mixes against `contrast_ratio`, which rests on the linearised channels.
 */
#include "ui/contrast.h"

#include <algorithm>
#include <cmath>

namespace moriv::app::ui {
namespace {

// Undoes the sRGB encoding: values up to 10 take the straight part (10 / 255 is about 0.039), from
// 11 on the power curve.
double linear(std::uint8_t v) {
    const double s = static_cast<double>(v) / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

std::uint8_t mix_channel(std::uint8_t a, std::uint8_t b, double t) {
    const double x = static_cast<double>(a) + (static_cast<double>(b) - a) * t;
    return static_cast<std::uint8_t>(std::clamp(std::lround(x), 0L, 255L));
}

}  // namespace

double relative_luminance(Rgba c) {
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double contrast_ratio(Rgba a, Rgba b) {
    const double la = relative_luminance(a);
    const double lb = relative_luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgba over_background(Rgba over, Rgba background) {
    // Premultiplied: the result is over + background × (1 − alpha of over).
    const double keep = 1.0 - static_cast<double>(over.a) / 255.0;
    const auto ch = [keep](std::uint8_t o, std::uint8_t b) {
        // The clamp matters when a channel exceeds its alpha, as the sum could then pass 255.
        return static_cast<std::uint8_t>(std::clamp(
            std::lround(static_cast<double>(o) + static_cast<double>(b) * keep), 0L, 255L));
    };
    return rgb(ch(over.r, background.r), ch(over.g, background.g), ch(over.b, background.b));
}

Rgba readable_on(Rgba text, Rgba background, double ratio) {
    const Rgba solid = over_background(text, background);
    if (contrast_ratio(solid, background) >= ratio)
        return solid;
    const Rgba black = rgb(0, 0, 0);
    const Rgba white = rgb(255, 255, 255);
    const Rgba toward =
        contrast_ratio(white, background) >= contrast_ratio(black, background) ? white : black;
    constexpr int STEPS = 32;
    // Step 0 is the colour that just failed. After step 31 the pure end colour is returned
    // unchecked, even if it misses the ratio.
    for (int i = 1; i < STEPS; ++i) {
        const double t = static_cast<double>(i) / STEPS;
        const Rgba mixed = rgb(mix_channel(solid.r, toward.r, t), mix_channel(solid.g, toward.g, t),
                               mix_channel(solid.b, toward.b, t));
        if (contrast_ratio(mixed, background) >= ratio)
            return mixed;
    }
    return toward;
}

}  // namespace moriv::app::ui
