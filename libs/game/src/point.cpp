#include "moriv/game/point.h"

#include <algorithm>

#include "moriv/base/assert.h"
#include "moriv/base/text.h"

namespace moriv::game {

namespace point {

std::string vertex_text(Point p, std::uint8_t height) {
    MORIV_ASSERT(p.x < COLUMN_LETTERS.size());
    MORIV_ASSERT(p.y < height);
    std::string out(1, COLUMN_LETTERS[p.x]);
    out += std::to_string(static_cast<unsigned>(height) - p.y);
    return out;
}

std::string move_text(Vertex v, std::uint8_t height) {
    if (auto p = v.point())
        return vertex_text(*p, height);
    return "pass";
}

namespace {}  // namespace

std::optional<Point> parse_point(std::string_view text, std::uint8_t width, std::uint8_t height) {
    std::string_view s = text::trim(text);
    if (s.empty())
        return std::nullopt;
    char first = s.front();
    if (first >= 'a' && first <= 'z')
        first = static_cast<char>(first - 'a' + 'A');
    std::size_t column = COLUMN_LETTERS.find(first);
    if (column == std::string_view::npos)
        return std::nullopt;
    std::string_view rest = s.substr(1);
    if (rest.empty())
        return std::nullopt;
    auto number = text::parse_unsigned(rest, UINT32_MAX);
    if (!number)
        return std::nullopt;
    if (column >= width || *number < 1 || *number > height)
        return std::nullopt;
    return Point{static_cast<std::uint8_t>(column), static_cast<std::uint8_t>(height - *number)};
}

std::optional<Vertex> parse_move(std::string_view text, std::uint8_t width, std::uint8_t height) {
    std::string_view s = text::trim(text);
    if (s.size() == 4 && text::iequals_ascii(s, "pass"))
        return Vertex::pass();
    if (auto p = parse_point(s, width, height))
        return Vertex::at(*p);
    return std::nullopt;
}

namespace {

char sgf_letter(std::uint8_t c) {
    MORIV_ASSERT(c < 52);
    return c < 26 ? static_cast<char>('a' + c) : static_cast<char>('A' + (c - 26));
}

}  // namespace

std::string sgf_text(Point p) {
    std::string out;
    out += sgf_letter(p.x);
    out += sgf_letter(p.y);
    return out;
}

std::string debug(Point p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

}  // namespace point

namespace region {

Region spanning(Point a, Point b) {
    return Region{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

bool contains(const Region& r, Point p) {
    return r.x0 <= p.x && p.x <= r.x1 && r.y0 <= p.y && p.y <= r.y1;
}

bool allowed(std::span<const Region> includes, std::span<const Region> excludes, Point p) {
    if (!includes.empty() && std::none_of(includes.begin(), includes.end(),
                                          [&](const Region& r) { return contains(r, p); })) {
        return false;
    }
    return std::none_of(excludes.begin(), excludes.end(),
                        [&](const Region& r) { return contains(r, p); });
}

bool lists_equal(std::span<const Region> a, std::span<const Region> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

}  // namespace region

}  // namespace moriv::game
