/*
 * Turns a drawing into one line of text and back: a shape letter, a colour such as #ff8000, then
 * the positions as x,y pairs. encode visits the shape and appends to one string, while decode cuts
 * the same pieces off the front and gives an empty optional as soon as one can't be read. The two
 * must change together, since each spells out the letters and the order of the pieces for itself.
 * Coordinates are rounded to two decimals on writing, so 1.234 comes back as 1.23.
 */
#include "moriv/game/drawing.h"

#include <charconv>
#include <cmath>

#include "moriv/base/text.h"

namespace moriv::game::drawing {

namespace {

constexpr char HEX[] = "0123456789abcdef";

// The high four bits give the first digit and the low four the second: 200 is 12 * 16 + 8 and
// becomes "c8". Small values keep their leading zero, as read_colour needs two digits per part.
void append_hex(std::string& out, std::uint8_t v) {
    out += HEX[v >> 4];
    out += HEX[v & 15];
}

std::string position_text(DrawPoint p) {
    return number_text(p.x) + "," + number_text(p.y);
}

std::optional<float> read_number(std::string_view s) {
    s = text::trim(s);
    // std::from_chars takes a minus sign but no plus, so a leading plus is dropped by hand.
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        // "+-1" is no number.
        if (!s.empty() && s.front() == '-')
            return std::nullopt;
    }
    if (s.empty())
        return std::nullopt;
    float value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text must be used up: "12x" parses as 12 but stops before the x, and is refused.
    if (ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    // from_chars also reads "inf" and "nan", which must not become coordinates.
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<DrawPoint> read_position(std::string_view s) {
    // Only the first comma splits, so "1,2,3" leaves "2,3" for y, which read_number refuses.
    std::size_t comma = s.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    auto x = read_number(s.substr(0, comma));
    auto y = read_number(s.substr(comma + 1));
    if (!x || !y)
        return std::nullopt;
    return DrawPoint{*x, *y};
}

bool is_white(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The pieces are views into s, so the text behind it must outlive them. A run of white space
// counts as one gap.
std::vector<std::string_view> split_white(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && is_white(s[i]))
            ++i;
        std::size_t start = i;
        while (i < s.size() && !is_white(s[i]))
            ++i;
        // Trailing white space leads here with i equal to start; without the check an empty piece
        // would be added.
        if (i > start)
            out.push_back(s.substr(start, i - start));
    }
    return out;
}

std::optional<int> hex_digit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return std::nullopt;
}

std::optional<Rgb> read_colour(std::string_view s) {
    // The exact length also keeps the indexes below in range: the last pair reads s[5] and s[6].
    if (s.size() != 7 || s[0] != '#')
        return std::nullopt;
    std::uint8_t parts[3] = {};
    for (int i = 0; i < 3; ++i) {
        auto hi = hex_digit(s[static_cast<std::size_t>(1 + 2 * i)]);
        auto lo = hex_digit(s[static_cast<std::size_t>(2 + 2 * i)]);
        if (!hi || !lo)
            return std::nullopt;
        parts[i] = static_cast<std::uint8_t>(*hi * 16 + *lo);
    }
    return Rgb{parts[0], parts[1], parts[2]};
}

template <typename T>
std::optional<Shape> two_positions(std::string_view rest) {
    std::vector<std::string_view> pieces = split_white(rest);
    // Pieces after the second are ignored.
    if (pieces.size() < 2)
        return std::nullopt;
    auto a = read_position(pieces[0]);
    auto b = read_position(pieces[1]);
    if (!a || !b)
        return std::nullopt;
    return Shape{T{*a, *b}};
}

}  // namespace

std::string number_text(float value) {
    // Room for any finite float: the largest has 39 digits, and a sign, the point and two decimals
    // make 43 characters.
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<double>(value),
                                   std::chars_format::fixed, 2);
    if (ec != std::errc())
        return "0";
    std::string out(buf, end);
    if (out.find('.') != std::string::npos) {
        // The point stops this loop, so the zeros of a whole number survive: "100.00" shrinks to
        // "100." and then to "100".
        while (out.back() == '0')
            out.pop_back();
        if (out.back() == '.')
            out.pop_back();
    }
    return out;
}

std::string encode(const Drawing& d) {
    std::string out;
    auto two = [&](char letter, DrawPoint a, DrawPoint b) {
        out += letter;
        out += " #";
        append_hex(out, d.color.r);
        append_hex(out, d.color.g);
        append_hex(out, d.color.b);
        out += ' ' + position_text(a) + ' ' + position_text(b);
    };
    auto head = [&](char letter) {
        out += letter;
        out += " #";
        append_hex(out, d.color.r);
        append_hex(out, d.color.g);
        append_hex(out, d.color.b);
    };

    struct Visitor {
        decltype(two)& two_;
        decltype(head)& head_;
        std::string& out_;

        void operator()(const shape::Pen& s) {
            head_('F');
            for (DrawPoint p : s.points)
                out_ += ' ' + position_text(p);
        }

        void operator()(const shape::Line& s) { two_('L', s.from, s.to); }

        void operator()(const shape::Arrow& s) { two_('A', s.tail, s.head); }

        void operator()(const shape::Rectangle& s) { two_('R', s.corner, s.opposite); }

        void operator()(const shape::Shade& s) { two_('S', s.corner, s.opposite); }

        // The text goes last and as it is, because decode takes everything after the position's
        // space as text.
        void operator()(const shape::Text& s) {
            head_('T');
            out_ += ' ' + position_text(s.centre) + ' ' + s.text;
        }
    };

    std::visit(Visitor{two, head, out}, d.shape);
    return out;
}

std::optional<Drawing> decode(std::string_view value) {
    std::size_t space = value.find(' ');
    if (space != 1)
        return std::nullopt;  // no space, or a letter part not one character
    const char letter = value[0];
    std::string_view after = value.substr(2);
    std::size_t colour_end = after.find(' ');
    std::string_view colour_text = after.substr(0, colour_end);
    auto colour = read_colour(colour_text);
    if (!colour)
        return std::nullopt;
    // Without this case a value that ends at the colour would go wrong: npos + 1 wraps to 0, and
    // rest would be the colour itself.
    std::string_view rest =
        colour_end == std::string_view::npos ? std::string_view() : after.substr(colour_end + 1);

    std::optional<Shape> shape;
    switch (letter) {
        case 'F': {
            std::vector<std::string_view> pieces = split_white(rest);
            if (pieces.empty())
                return std::nullopt;
            shape::Pen pen;
            for (std::string_view piece : pieces) {
                auto p = read_position(piece);
                if (!p)
                    return std::nullopt;
                pen.points.push_back(*p);
            }
            shape = Shape{std::move(pen)};
            break;
        }
        case 'L':
            shape = two_positions<shape::Line>(rest);
            break;
        case 'A':
            shape = two_positions<shape::Arrow>(rest);
            break;
        case 'R':
            shape = two_positions<shape::Rectangle>(rest);
            break;
        case 'S':
            shape = two_positions<shape::Shade>(rest);
            break;
        case 'T': {
            // Cut at the first space instead of using split_white, so that the text keeps its own
            // spaces: "3,4 a  b" gives the text "a  b". The space is required even when the text
            // is empty.
            std::size_t cut = rest.find(' ');
            if (cut == std::string_view::npos)
                return std::nullopt;
            auto p = read_position(rest.substr(0, cut));
            if (!p)
                return std::nullopt;
            shape = Shape{shape::Text{*p, std::string(rest.substr(cut + 1))}};
            break;
        }
        default:
            return std::nullopt;
    }
    // two_positions reports failure as an empty shape; the other cases have already returned.
    if (!shape)
        return std::nullopt;
    return Drawing{*colour, std::move(*shape)};
}

}  // namespace moriv::game::drawing
