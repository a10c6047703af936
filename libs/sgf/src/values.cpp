/*
 * Reads SGF property texts into typed values and writes points and moves back as letters. The
 * readers return none for text they cannot accept, and the point lists leave out bad entries
 * instead. Points go through two_letters and letter_coordinate, which know 52 coordinates but no
 * board, so callers compare against width and height themselves. The node functions look up a
 * property's first value and pass it to the matching reader, with 19 by 19 standing in for a
 * missing or unreadable size.
 */
#include "moriv/sgf/values.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "moriv/base/assert.h"
#include "moriv/base/text.h"

namespace moriv::sgf {

namespace {

using moriv::text::trim;

// Takes exactly two letters, without trimming, x first. The result may still lie off the board.
std::optional<Point> two_letters(std::string_view text) {
    if (text.size() != 2) {
        return std::nullopt;
    }
    const auto x = letter_coordinate(text[0]);
    const auto y = letter_coordinate(text[1]);
    if (!x || !y) {
        return std::nullopt;
    }
    return Point{*x, *y};
}

// An unsigned 8-bit decimal: optional "+", digits, at most 255.
std::optional<unsigned> parse_u8(std::string_view s) {
    const auto value = moriv::text::parse_unsigned(trim(s), 255);
    if (!value) {
        return std::nullopt;
    }
    return static_cast<unsigned>(*value);
}

// Shared by both parse_points overloads, whose containers differ. Single points off the board are
// dropped, rectangles are cut to it, and repeated or overlapping entries yield repeated points.
template <typename Values>
std::vector<Point> points_of(const Values& values, unsigned width, unsigned height) {
    std::vector<Point> out;
    for (std::string_view v : values) {
        const std::size_t colon = v.find(':');
        if (colon == std::string_view::npos) {
            if (auto p = two_letters(v); p && p->x < width && p->y < height) {
                out.push_back(*p);
            }
            continue;
        }
        // A rectangle is two letters, a colon and two letters, so other lengths or colon positions
        // are skipped.
        if (colon != 2 || v.size() != 5) {
            continue;
        }
        const auto a = two_letters(v.substr(0, 2));
        const auto b = two_letters(v.substr(3, 2));
        if (!a || !b) {
            continue;
        }
        // The corners may come in any order: "ca:ab" spans x 0 to 2 and y 0 to 1, giving aa, ba,
        // ca, ab, bb, cb.
        const unsigned x0 = std::min(a->x, b->x);
        const unsigned x1 = std::max(a->x, b->x);
        const unsigned y0 = std::min(a->y, b->y);
        const unsigned y1 = std::max(a->y, b->y);
        // The board limits stand in the loop conditions, so even "aa:ZZ" yields no more points
        // than the board has.
        for (unsigned y = y0; y <= y1 && y < height; ++y) {
            for (unsigned x = x0; x <= x1 && x < width; ++x) {
                out.push_back(Point{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)});
            }
        }
    }
    return out;
}

}  // namespace

// Inverse of letter_coordinate: 25 is 'z', 26 is 'A' and 51 is 'Z'. Callers must check the range
// first, as there is no letter beyond it.
char coordinate_letter(unsigned c) {
    MORIV_ASSERT(c < 52);
    return c < 26 ? static_cast<char>('a' + c) : static_cast<char>('A' + (c - 26));
}

// Case matters: 'a' is 0 but 'A' is 26.
std::optional<std::uint8_t> letter_coordinate(char letter) noexcept {
    if (letter >= 'a' && letter <= 'z') {
        return static_cast<std::uint8_t>(letter - 'a');
    }
    if (letter >= 'A' && letter <= 'Z') {
        return static_cast<std::uint8_t>(letter - 'A' + 26);
    }
    return std::nullopt;
}

std::string point_value(unsigned x, unsigned y) {
    return std::string{coordinate_letter(x), coordinate_letter(y)};
}

std::string move_value(const MoveValue& move) {
    return move.pass ? std::string() : point_value(move.point);
}

std::optional<MoveValue> parse_move_value(std::string_view text,
                                          unsigned width,
                                          unsigned height) noexcept {
    if (text.empty()) {
        return MoveValue::make_pass();
    }
    // This must come before the range check, which would reject "tt" (19, 19) on boards up to 19.
    // If either side is larger, it is read as an ordinary point.
    if (text == "tt" && width <= 19 && height <= 19) {
        return MoveValue::make_pass();
    }
    const auto p = two_letters(text);
    if (!p || p->x >= width || p->y >= height) {
        return std::nullopt;
    }
    return MoveValue::at(*p);
}

std::vector<Point> parse_points(const ValueList& values, unsigned width, unsigned height) {
    return points_of(values, width, height);
}

std::vector<Point> parse_points(const std::vector<std::string_view>& values,
                                unsigned width,
                                unsigned height) {
    return points_of(values, width, height);
}

std::optional<Compose> parse_compose(std::string_view text) {
    // The first colon must be at index 2; a text without one gives npos and fails too. Later
    // colons belong to the label, so "dd:a:b" yields the label "a:b".
    if (text.find(':') != 2) {
        return std::nullopt;
    }
    const auto p = two_letters(text.substr(0, 2));
    if (!p) {
        return std::nullopt;
    }
    return Compose{*p, std::string(text.substr(3))};
}

std::optional<Color> parse_color(std::string_view text) noexcept {
    text = trim(text);
    if (text == "B" || text == "b") {
        return Color::Black;
    }
    if (text == "W" || text == "w") {
        return Color::White;
    }
    return std::nullopt;
}

std::optional<std::int64_t> parse_number(std::string_view text) noexcept {
    text = trim(text);
    bool negative = false;
    // One sign at most is removed; a second one fails the digit test below.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    // Accumulate as a negative number, so that the most negative value reads too.
    std::int64_t value = 0;
    constexpr std::int64_t MIN = std::numeric_limits<std::int64_t>::min();
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        const int digit = c - '0';
        // Tests before multiplying, since signed overflow is undefined. The minimum ends in 808:
        // with -922337203685477580 so far, a digit 8 gives a limit of that same value and passes,
        // while a 9 gives a limit ending in 579 and is refused.
        if (value < (MIN + digit) / 10) {
            return std::nullopt;
        }
        value = value * 10 - digit;
    }
    if (!negative) {
        // The minimum has no positive counterpart, so negating it would overflow.
        if (value == MIN) {
            return std::nullopt;
        }
        value = -value;
    }
    return value;
}

// "13" means 13 by 13 and "19:13" is width 19, height 13. One bad side rejects the whole size; the
// upper limit of 52 is the number of coordinate letters.
std::optional<BoardSize> parse_size(std::string_view text) noexcept {
    text = trim(text);
    std::optional<unsigned> w;
    std::optional<unsigned> h;
    if (const std::size_t colon = text.find(':'); colon != std::string_view::npos) {
        w = parse_u8(text.substr(0, colon));
        h = parse_u8(text.substr(colon + 1));
    } else {
        w = parse_u8(text);
        h = w;
    }
    if (!w || !h || *w < 2 || *w > 52 || *h < 2 || *h > 52) {
        return std::nullopt;
    }
    return BoardSize{static_cast<std::uint8_t>(*w), static_cast<std::uint8_t>(*h)};
}

// Reads with parse_number rather than parse_u8, so "300" is Large and not NotASize. The lower
// limit is tested first, which makes "1:60" Impossible.
SizeKind size_kind(std::string_view text) noexcept {
    text = trim(text);
    std::optional<std::int64_t> w;
    std::optional<std::int64_t> h;
    if (const std::size_t colon = text.find(':'); colon != std::string_view::npos) {
        w = parse_number(text.substr(0, colon));
        h = parse_number(text.substr(colon + 1));
    } else {
        w = parse_number(text);
        h = w;
    }
    if (!w || !h)
        return SizeKind::NotASize;
    if (*w < 2 || *h < 2)
        return SizeKind::Impossible;
    if (*w > 52 || *h > 52)
        return SizeKind::Large;
    return SizeKind::Board;
}

std::optional<double> parse_real(std::string_view text) noexcept {
    text = trim(text);
    if (text.empty()) {
        return std::nullopt;
    }
    // from_chars takes no leading "+", and reads "inf"/"nan", which are not finite.
    std::string_view body = text;
    if (body.front() == '+') {
        body.remove_prefix(1);
        // Once the plus is gone, from_chars would accept the minus in "+-5", so a second sign is
        // refused here.
        if (!body.empty() && (body.front() == '-' || body.front() == '+')) {
            return std::nullopt;
        }
    }
    // Requiring a digit or a point after the sign keeps "inf" and "nan" out, while "-.5" still
    // reads.
    const std::string_view digits = body.substr(!body.empty() && body.front() == '-' ? 1 : 0);
    if (digits.empty() ||
        !(std::isdigit(static_cast<unsigned char>(digits.front())) || digits.front() == '.')) {
        return std::nullopt;
    }
    double value = 0;
    const auto [end, ec] =
        std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
    // The number must use up the whole text: "6.5 points" fails, and so does a value too large for
    // a double.
    if (ec != std::errc() || end != body.data() + body.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// A missing KM and an unreadable one look the same to the caller.
std::optional<double> node_komi(const PropertyList& props) noexcept {
    const auto v = node_first(props, "KM");
    if (!v) {
        return std::nullopt;
    }
    return parse_real(*v);
}

std::optional<double> node_komi(const SgfNode& node) noexcept {
    return node_komi(node.properties);
}

BoardSize node_size(const PropertyList& props) noexcept {
    if (const auto v = node_first(props, "SZ")) {
        if (const auto size = parse_size(*v)) {
            return *size;
        }
    }
    return BoardSize{19, 19};
}

BoardSize node_size(const SgfNode& node) noexcept {
    return node_size(node.properties);
}

std::optional<std::uint32_t> node_handicap(const PropertyList& props) noexcept {
    const auto v = node_first(props, "HA");
    if (!v) {
        return std::nullopt;
    }
    const auto n = parse_number(*v);
    // The comparison is made in 64 bits, before the cast could cut the value down.
    if (!n || *n < 0 || *n > std::numeric_limits<std::uint32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(*n);
}

std::optional<std::uint32_t> node_handicap(const SgfNode& node) noexcept {
    return node_handicap(node.properties);
}

}  // namespace moriv::sgf
