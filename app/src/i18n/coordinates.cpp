/*
 * Builds the names of board points in one of three styles. The stored setting either fixes the
 * style or leaves it to the current language, and style() settles that on each call. The column
 * and row label functions take the style as an argument and read no shared state; vertex_name_opt
 * is where a point's name gets tied to the setting. Rows count from 0 at the top.
 */
#include "i18n/coordinates.h"

#include <array>
#include <atomic>

#include "i18n/generation.h"
#include "i18n/i18n.h"

namespace moriv::app::i18n::coordinates {
namespace {

constexpr std::string_view WITHOUT_I = game::COLUMN_LETTERS;
constexpr std::string_view WITH_I = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::array<std::string_view, 10> NUMERALS = {"一", "二", "三", "四", "五",
                                                       "六", "七", "八", "九", "十"};

// The stored choice: 0 automatic, 1 gtp, 2 from-top, 3 kanji. One byte that readers on any
// thread may see old or new; relaxed order is enough.
std::atomic<std::uint8_t> STYLE{0};

// Past the end of the alphabet a second letter is added. With the 26 letters of WITH_I, x = 25
// gives "Z", x = 26 gives "AA" (26 / 26 - 1 = 0) and x = 52 gives "BA".
std::string letters(std::string_view alphabet, std::uint8_t x) {
    const std::size_t n = alphabet.size();
    if (x < n)
        return std::string(1, alphabet[x]);
    std::string two;
    two += alphabet[(x / n - 1) % n];
    two += alphabet[x % n];
    return two;
}

}  // namespace

// Text other than the three names, empty text included, selects automatic. The exchange returns
// the old value, so setting the same style twice announces nothing.
void set_style_setting(std::string_view text) {
    std::uint8_t v = 0;
    if (text == "gtp")
        v = 1;
    else if (text == "from-top")
        v = 2;
    else if (text == "kanji")
        v = 3;
    // Every text that names a point reads differently from now on.
    if (STYLE.exchange(v, std::memory_order_relaxed) != v)
        texts_changed();
}

// Only the part before the first '-' counts, so "ja-JP" reads as "ja"; without a '-', find gives
// npos and substr keeps the whole text.
CoordinateStyle style_for_language(std::string_view lang) {
    const std::string_view primary = lang.substr(0, lang.find('-'));
    if (primary == "ko")
        return CoordinateStyle::FromTop;
    if (primary == "ja")
        return CoordinateStyle::Kanji;
    return CoordinateStyle::Gtp;
}

CoordinateStyle style() {
    switch (STYLE.load(std::memory_order_relaxed)) {
        case 1:
            return CoordinateStyle::Gtp;
        case 2:
            return CoordinateStyle::FromTop;
        case 3:
            return CoordinateStyle::Kanji;
        default:
            return style_for_language(current_langid());
    }
}

std::string column_label(CoordinateStyle s, std::uint8_t x) {
    switch (s) {
        case CoordinateStyle::Gtp:
            return letters(WITHOUT_I, x);
        case CoordinateStyle::FromTop:
            return letters(WITH_I, x);
        case CoordinateStyle::Kanji:
            return std::to_string(static_cast<int>(x) + 1);
    }
    return {};
}

std::string row_label(CoordinateStyle s, std::uint8_t height, std::uint8_t y) {
    switch (s) {
        case CoordinateStyle::Gtp:
            // With height 19, y = 0 gives 19 and y = 18 gives 1; y has to be below height for a
            // positive number.
            return std::to_string(static_cast<int>(height) - static_cast<int>(y));
        case CoordinateStyle::FromTop:
            return std::to_string(static_cast<int>(y) + 1);
        case CoordinateStyle::Kanji: {
            // Rows 1 to 10 are a single numeral. Rows 11 to 19 put 十 before the unit, so r = 11
            // takes NUMERALS[0] and gives 十一; from 20 on the row is written in digits.
            const int r = static_cast<int>(y) + 1;
            if (r <= 10)
                return std::string(NUMERALS[static_cast<std::size_t>(r - 1)]);
            if (r < 20)
                return std::string(NUMERALS[9]) +
                       std::string(NUMERALS[static_cast<std::size_t>(r - 11)]);
            return std::to_string(r);
        }
    }
    return {};
}

std::string vertex_name(CoordinateStyle s, std::uint8_t x, std::uint8_t y, std::uint8_t height) {
    switch (s) {
        case CoordinateStyle::Gtp:
        case CoordinateStyle::FromTop:
            return column_label(s, x) + row_label(s, height, y);
        case CoordinateStyle::Kanji:
            // Column and row go in as separate arguments, so the message decides how they are
            // arranged.
            return tr("board-vertex-kanji", {{"column", FluentValue(column_label(s, x))},
                                             {"row", FluentValue(row_label(s, height, y))}});
    }
    return {};
}

std::string vertex_name_opt(std::optional<game::Point> p, std::uint8_t height) {
    if (!p)
        return {};
    return vertex_name(style(), p->x, p->y, height);
}

}  // namespace moriv::app::i18n::coordinates
