#pragma once
// The names of the board's points in the three styles players read: GTP letters without I with
// rows from the bottom ("Q16"), letters with I with rows from the top as Korean servers write
// them ("P4"), and column numbers with CJK numerals for the rows as Japanese books print them
// ("16-四"). Files and the engine keep their own coordinates; this is only what the user reads.
//
// Thread contract: the stored choice is one process-wide byte, written by the UI thread and
// read from any thread without ordering; everything else is a pure function (the kanji point
// name takes the catalogue's read lock for its message).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "moriv/game/point.h"

namespace moriv::app::i18n::coordinates {

enum class CoordinateStyle : std::uint8_t { Gtp, FromTop, Kanji };

// The stored choice of the display section's "coordinates" text: exactly "gtp", "from-top" or
// "kanji"; any other text (the empty default included) leaves the style to the language.
void set_style_setting(std::string_view text);

// The style in effect: the stored choice, or else the active language's ("ko" reads from the
// top, "ja" in kanji, every other language GTP).
CoordinateStyle style();

// The style a language reads when the choice is left to it.
CoordinateStyle style_for_language(std::string_view lang);

// A column's label, from 0 at the left: "A".."Z" (Gtp skips I), two letters past the
// alphabet ("AA"); in Kanji the column number from 1.
std::string column_label(CoordinateStyle s, std::uint8_t x);

// A row's label, y from 0 at the top: counted from the bottom in Gtp, from the top otherwise,
// with CJK numerals up to 19 in Kanji (十一 for 11) and plain digits from 20.
std::string row_label(CoordinateStyle s, std::uint8_t height, std::uint8_t y);

// A point's whole name: "Q16", "P4", or "board-vertex-kanji" ("16-四").
std::string vertex_name(CoordinateStyle s, std::uint8_t x, std::uint8_t y, std::uint8_t height);

// The name in the style in effect, or the empty text for no point.
std::string vertex_name_opt(std::optional<game::Point> p, std::uint8_t height);

}  // namespace moriv::app::i18n::coordinates
