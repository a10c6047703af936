/*
 * Converts drawing colours between settings text, bytes, linear light and the picker's hue,
 * saturation and value, and finds a spoken name for them. Hue and saturation are worked out in
 * linear light while the value is gamma-encoded, so to_hsv and from_hsv run the same conversions
 * in opposite order. Lists come in through read_list or read_palette and go back through
 * write_list, which relies on the text kept with each entry. No state is kept between calls.
 */
#include "panels/tool_shelf/colour.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "settings/settings.h"

namespace moriv::app::tool_shelf {

std::string colour_text(game::Rgb c) {
    return fmt::format("#{:02x}{:02x}{:02x}", c.r, c.g, c.b);
}

std::string_view colour_word(game::Rgb c) {
    // Hue, chroma and lightness of the encoded bytes, which follow what the eye sees more
    // closely than linear light does.
    const double r = c.r / 255.0;
    const double g = c.g / 255.0;
    const double b = c.b / 255.0;
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    const double chroma = max - min;
    const double lightness = (max + min) / 2;
    // Very dark and very light colours are named before chroma is looked at: (0, 0, 40) has a
    // lightness of 0.078 and is black, not dark blue.
    if (lightness < 0.08)
        return "color-word-black";
    if (lightness > 0.96)
        return "color-word-white";
    if (chroma < 0.12) {
        if (lightness < 0.16)
            return "color-word-black";
        if (lightness < 0.38)
            return "color-word-dark-gray";
        if (lightness < 0.65)
            return "color-word-gray";
        if (lightness < 0.9)
            return "color-word-light-gray";
        return "color-word-white";
    }
    // Chroma is at least 0.12 here, so no branch divides by zero. Each gives sixths of a turn, and
    // adding 6 before fmod keeps a red that leans to blue from going negative. (139, 69, 19) gives
    // 0.42, or 25 degrees, and with its lightness of 0.31 the name is brown.
    double hue = 0;
    if (max == r)
        hue = std::fmod((g - b) / chroma + 6, 6);
    else if (max == g)
        hue = (b - r) / chroma + 2;
    else
        hue = (r - g) / chroma + 4;
    hue *= 60;

    // Each hue's words: dark, plain, light.
    struct Hue {
        double below;  // degrees
        std::array<std::string_view, 3> words;
    };

    // Searched in order, so the limits must rise. Red stands at both ends because the hue circle
    // closes there.
    static constexpr std::array<Hue, 9> HUES{{
        {15, {"color-word-dark-red", "color-word-red", "color-word-light-red"}},
        {45, {"color-word-brown", "color-word-orange", "color-word-light-orange"}},
        {70, {"color-word-dark-yellow", "color-word-yellow", "color-word-light-yellow"}},
        {165, {"color-word-dark-green", "color-word-green", "color-word-light-green"}},
        {190, {"color-word-dark-cyan", "color-word-cyan", "color-word-light-cyan"}},
        {255, {"color-word-dark-blue", "color-word-blue", "color-word-light-blue"}},
        {305, {"color-word-dark-purple", "color-word-purple", "color-word-light-purple"}},
        {335, {"color-word-dark-pink", "color-word-pink", "color-word-light-pink"}},
        {361, {"color-word-dark-red", "color-word-red", "color-word-light-red"}},
    }};
    const std::size_t shade = lightness < 0.33 ? 0 : lightness > 0.72 ? 2 : 1;
    for (const Hue& h : HUES) {
        if (hue < h.below)
            return h.words[shade];
    }
    return HUES.back().words[shade];
}

game::Rgb opaque(const settings::Rgba8& c) {
    return game::Rgb{c.r, c.g, c.b};
}

std::optional<game::Rgb> read_hex(std::string_view text) {
    if (auto c = settings::parse_hex_color(text))
        return opaque(*c);
    return std::nullopt;
}

double byte_to_linear(std::uint8_t c) {
    const double x = c;
    // The curve's limit of 0.04045 falls between bytes 10 and 11. The constants are 12.92, 0.055
    // and 1.055, each times 255, so the byte is used without scaling it first.
    if (c <= 10)
        return x / 3294.6;
    return std::pow((x + 14.025) / 269.025, 2.4);
}

std::uint8_t linear_to_byte(double c) {
    // Written as a negation so that NaN gives 0 too, instead of reaching the rounding below.
    if (!(c > 0))
        return 0;
    if (c <= 0.0031308)
        return static_cast<std::uint8_t>(std::lround(c * 3294.6));
    if (c <= 1) {
        const double x = std::round(269.025 * std::pow(c, 1 / 2.4) - 14.025);
        return static_cast<std::uint8_t>(std::clamp(x, 0.0, 255.0));
    }
    return 255;
}

namespace {

double gamma_encode(double v) {
    return v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
}

double gamma_decode(double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double fraction(double x) {
    return x - std::floor(x);
}

}  // namespace

Hsv to_hsv(game::Rgb colour) {
    const double r = byte_to_linear(colour.r);
    const double g = byte_to_linear(colour.g);
    const double b = byte_to_linear(colour.b);
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    Hsv out;
    out.v = gamma_encode(max);
    // The test avoids 0 / 0 for black. Any gray then returns with hue 0, so a hue chosen earlier
    // can't be got back from its bytes.
    out.s = max == 0 ? 0 : 1 - min / max;
    if (max == min)
        return out;
    const double d = (max - min) * 6;
    double h = 0;
    if (max == r)
        h = (g - b) / d;
    else if (max == g)
        h = (b - r) / d + 1.0 / 3;
    else
        h = (r - g) / d + 2.0 / 3;
    // h is in turns and can be as low as -1/6; adding 1 and keeping the fraction turns that into
    // 5/6.
    out.h = fraction(h + 1);
    return out;
}

game::Rgb from_hsv(const Hsv& hsv) {
    const double v = gamma_decode(hsv.v);
    const double s = std::clamp(hsv.s, 0.0, 1.0);
    const double x = 6 * fraction(hsv.h);
    // For a tiny negative hue the fraction can round to 1, which makes x 6; the remainder brings
    // that back to sector 0.
    const int sector = static_cast<int>(std::floor(x)) % 6;
    const double f = x - std::floor(x);
    const double p = (1 - s) * v;
    const double q = (1 - s * f) * v;
    const double t = (1 - s * (1 - f)) * v;
    double r = v;
    double g = p;
    double b = q;
    switch (sector) {
        case 0:
            r = v, g = t, b = p;
            break;
        case 1:
            r = q, g = v, b = p;
            break;
        case 2:
            r = p, g = v, b = t;
            break;
        case 3:
            r = p, g = q, b = v;
            break;
        case 4:
            r = t, g = p, b = v;
            break;
        // r, g and b already start with this sector's values.
        case 5:
            break;
    }
    return game::Rgb{linear_to_byte(r), linear_to_byte(g), linear_to_byte(b)};
}

std::vector<Swatch> read_list(const std::vector<std::string>& texts) {
    std::vector<Swatch> out;
    for (const std::string& t : texts) {
        // An entry that doesn't read is left out, so a list written back from this result no
        // longer holds it.
        if (auto c = settings::parse_hex_color(t))
            out.push_back(Swatch{*c, t});
    }
    return out;
}

std::vector<Swatch> read_palette(const std::vector<std::string>& texts) {
    std::vector<Swatch> out = read_list(texts);
    if (!out.empty())
        return out;
    for (const std::string_view t : DEFAULT_PALETTE) {
        if (auto c = settings::parse_hex_color(t))
            out.push_back(Swatch{*c, std::string(t)});
    }
    return out;
}

std::vector<std::string> write_list(const std::vector<Swatch>& list) {
    std::vector<std::string> out;
    out.reserve(list.size());
    for (const Swatch& s : list) {
        // Only an entry with alpha needs its own text; an opaque one is written in the one
        // lower-case form.
        const bool keep = s.text && s.colour.a != 255;
        out.push_back(keep ? *s.text : colour_text(opaque(s.colour)));
    }
    return out;
}

}  // namespace moriv::app::tool_shelf
