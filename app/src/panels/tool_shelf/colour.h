#pragma once
// The drawing colours of the tool shelf as values: the colour text, the sRGB conversions the
// colour picker's square and hue bar work in, the hex box's reading, and the palette lists
// lent to the shelf for a frame and written back to the settings afterwards.
//
// Thread contract: values and pure functions; any thread.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "moriv/game/drawing.h"

#include "settings/values.h"

namespace moriv::app::tool_shelf {

// The palette used while the setting holds no colour that reads.
inline constexpr std::string_view DEFAULT_PALETTE[] = {"#3070e0", "#30b050", "#9050d0",
                                                       "#e03030", "#202020", "#f4f4f4"};

// "#rrggbb" in lower case, alpha left out.
std::string colour_text(game::Rgb colour);

// The message id of the colour's nearest name in plain words ("color-word-dark-red",
// "color-word-light-gray"), for a screen reader, which would otherwise read its code: one of
// five grays for a colour with little chroma, else one of eight hues, dark or light by its
// lightness (a dark orange is brown).
std::string_view colour_word(game::Rgb colour);

// The red, green and blue of a list entry (alpha, already multiplied in, dropped).
game::Rgb opaque(const settings::Rgba8& colour);

// What the hex box accepts (settings::parse_hex_color): six digits, or eight whose alpha is
// multiplied into the colour and then dropped; none for anything else.
std::optional<game::Rgb> read_hex(std::string_view text);

// sRGB byte to linear light and back (IEC 61966-2-1), the byte rounded and clamped.
double byte_to_linear(std::uint8_t c);
std::uint8_t linear_to_byte(double c);

// Hue, saturation and value, each 0..1, the value gamma-encoded.
struct Hsv {
    double h = 0;
    double s = 0;
    double v = 0;
    bool operator==(const Hsv&) const = default;
};

Hsv to_hsv(game::Rgb colour);
game::Rgb from_hsv(const Hsv& hsv);

// One entry of a colour list lent to the shelf: the colour shown, and the settings text it
// was read from, dropped once the entry is edited. Writing back keeps an unedited entry's
// text as it was: "#ff000080" reads as a half-transparent red whose premultiplied bytes would
// otherwise be written as "#800000", a different, opaque colour.
struct Swatch {
    settings::Rgba8 colour;
    std::optional<std::string> text;
    bool operator==(const Swatch&) const = default;
};

// The setting's entries that read, in order.
std::vector<Swatch> read_list(const std::vector<std::string>& texts);
// The same, or the default palette when no entry reads.
std::vector<Swatch> read_palette(const std::vector<std::string>& texts);
// The list as settings texts: colour texts, except that an unedited entry with alpha keeps
// its own text.
std::vector<std::string> write_list(const std::vector<Swatch>& list);

}  // namespace moriv::app::tool_shelf
