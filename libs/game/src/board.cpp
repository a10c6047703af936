#include "moriv/game/board.h"

#include <array>
#include <bitset>

#include "moriv/base/assert.h"
#include "moriv/base/text.h"
#include "moriv/game/zobrist.h"

namespace moriv::game {

std::string_view kind_word(IllegalMove m) {
    switch (m) {
        case IllegalMove::Occupied:
            return "occupied";
        case IllegalMove::Suicide:
            return "suicide";
        case IllegalMove::Ko:
            return "ko";
        case IllegalMove::Superko:
            return "superko";
        case IllegalMove::OffBoard:
            return "off-board";
    }
    MORIV_UNREACHABLE();
}

std::string display(IllegalMove m) {
    switch (m) {
        case IllegalMove::Occupied:
            return "Occupied";
        case IllegalMove::Suicide:
            return "Suicide";
        case IllegalMove::Ko:
            return "Ko";
        case IllegalMove::Superko:
            return "Superko";
        case IllegalMove::OffBoard:
            return "OffBoard";
    }
    MORIV_UNREACHABLE();
}

namespace {

std::size_t point_count(std::uint8_t width, std::uint8_t height) {
    MORIV_ASSERT(width <= MAX_BOARD_SIZE && height <= MAX_BOARD_SIZE);
    return static_cast<std::size_t>(width) * height;
}

}  // namespace

Board::Board(std::uint8_t width, std::uint8_t height)
    : points_(point_count(width, height)), width_(width), height_(height) {}

std::uint8_t Board::at(Point p) const {
    MORIV_ASSERT(on_board(p));
    return points_[index(p)];
}

void Board::put(Point p, std::uint8_t value) {
    MORIV_ASSERT(on_board(p));
    MORIV_ASSERT(value <= 2);
    std::uint8_t& slot = points_[index(p)];
    const ZobristTable& keys = ZobristTable::get();
    if (auto old = color_of_stone(slot))
        hash_ ^= keys.key(p, *old);
    slot = value;
    if (auto now = color_of_stone(value))
        hash_ ^= keys.key(p, *now);
}

namespace board {

namespace {

using Visited = std::bitset<MAX_BOARD_POINTS>;

// Calls f for each neighbour on the board: left, right, up, down.
template <typename F>
void for_each_neighbour(const Board& b, Point p, F&& f) {
    if (p.x > 0)
        f(Point{static_cast<std::uint8_t>(p.x - 1), p.y});
    if (p.x + 1 < b.width())
        f(Point{static_cast<std::uint8_t>(p.x + 1), p.y});
    if (p.y > 0)
        f(Point{p.x, static_cast<std::uint8_t>(p.y - 1)});
    if (p.y + 1 < b.height())
        f(Point{p.x, static_cast<std::uint8_t>(p.y + 1)});
}

std::size_t chain_liberties(const Board& b, std::span<const Point> chain) {
    Visited seen;
    std::size_t count = 0;
    for (Point q : chain) {
        for_each_neighbour(b, q, [&](Point n) {
            std::size_t i = b.index(n);
            if (b.at(n) == 0 && !seen[i]) {
                seen[i] = true;
                ++count;
            }
        });
    }
    return count;
}

// Whether the chain on p (a stone) has a liberty, found by a search that stops at the first
// one and allocates nothing: most chains next to a move have one close by, and play() asks
// this for every neighbour.
bool has_liberty_at(const Board& b, Point p) {
    const std::uint8_t value = b.at(p);

    // Left unset: only what was pushed is read. An array of Points would construct all of
    // its places at every call, thousands of calls a move in an unoptimised build.
    struct Place {
        std::uint8_t x;
        std::uint8_t y;
    };

    std::array<Place, MAX_BOARD_POINTS> stack;
    std::size_t top = 0;
    Visited seen;
    stack[top++] = Place{p.x, p.y};
    seen[b.index(p)] = true;
    while (top > 0) {
        const Place at = stack[--top];
        const Point q{at.x, at.y};
        bool found = false;
        for_each_neighbour(b, q, [&](Point n) {
            if (found)
                return;
            std::uint8_t v = b.at(n);
            if (v == 0) {
                found = true;
                return;
            }
            std::size_t i = b.index(n);
            if (v == value && !seen[i]) {
                seen[i] = true;
                stack[top++] = Place{n.x, n.y};
            }
        });
        if (found)
            return true;
    }
    return false;
}

}  // namespace

Board empty(std::uint8_t width, std::uint8_t height) {
    return Board(width, height);
}

Board clone(const Board& b) {
    Board out = b;
    out.set_ko(std::nullopt);
    return out;
}

std::vector<Point> chain_at(const Board& b, Point p) {
    std::vector<Point> out;
    const std::uint8_t value = b.at(p);
    if (value == 0)
        return out;
    Visited seen;
    std::vector<Point> stack{p};
    seen[b.index(p)] = true;
    while (!stack.empty()) {
        Point q = stack.back();
        stack.pop_back();
        out.push_back(q);
        for_each_neighbour(b, q, [&](Point n) {
            std::size_t i = b.index(n);
            if (!seen[i] && b.at(n) == value) {
                seen[i] = true;
                stack.push_back(n);
            }
        });
    }
    return out;
}

std::size_t liberties(const Board& b, Point p) {
    std::vector<Point> chain = chain_at(b, p);
    return chain_liberties(b, chain);
}

std::vector<Point> region_stones_at(const Board& b, Point p) {
    std::vector<Point> out;
    const std::uint8_t value = b.at(p);
    if (value == 0)
        return out;
    Visited seen;
    std::vector<Point> stack{p};
    seen[b.index(p)] = true;
    while (!stack.empty()) {
        Point q = stack.back();
        stack.pop_back();
        if (b.at(q) == value)
            out.push_back(q);
        for_each_neighbour(b, q, [&](Point n) {
            std::size_t i = b.index(n);
            std::uint8_t v = b.at(n);
            if (!seen[i] && (v == value || v == 0)) {
                seen[i] = true;
                stack.push_back(n);
            }
        });
    }
    return out;
}

void remove_points(Board& b, std::span<const Point> points) {
    for (Point p : points)
        b.put(p, 0);
}

std::vector<Point> capture_around(Board& b, Point p, Color c) {
    std::vector<Point> removed;
    const std::uint8_t enemy = stone_value(opponent(c));
    for_each_neighbour(b, p, [&](Point n) {
        if (b.at(n) != enemy || has_liberty_at(b, n))
            return;
        std::vector<Point> chain = chain_at(b, n);
        remove_points(b, chain);
        removed.insert(removed.end(), chain.begin(), chain.end());
    });
    return removed;
}

Result<Board, IllegalMove> play(
    const Board& b, Color c, Point p, const Rules& rules, const PositionHashes& earlier) {
    if (!b.on_board(p))
        return fail(IllegalMove::OffBoard);
    if (b.at(p) != 0)
        return fail(IllegalMove::Occupied);
    const KoRule ko = rules::ko_rule(rules);
    if (ko == KoRule::SimpleKo && b.ko() == p)
        return fail(IllegalMove::Ko);

    Board n = clone(b);
    n.put(p, stone_value(c));
    std::vector<Point> taken = capture_around(n, p, c);
    if (!taken.empty()) {
        n.add_captures(c, static_cast<std::uint32_t>(taken.size()));
        if (taken.size() == 1) {
            std::vector<Point> own = chain_at(n, p);
            if (own.size() == 1 && chain_liberties(n, own) == 1)
                n.set_ko(taken.front());
        }
    } else if (!has_liberty_at(n, p)) {
        std::vector<Point> own = chain_at(n, p);
        if (own.size() == 1 || !rules::allows_multi_stone_suicide(rules)) {
            return fail(IllegalMove::Suicide);
        }
        remove_points(n, own);
        n.add_captures(opponent(c), static_cast<std::uint32_t>(own.size()));
    }
    if (ko == KoRule::RepeatedPosition && !earlier.empty() && earlier.contains(n.hash())) {
        return fail(IllegalMove::Superko);
    }
    return n;
}

Board force_play(const Board& b, Color c, Point p) {
    Board n = set_point(b, p, stone_value(c));
    (void)capture_around(n, p, c);
    if (n.at(p) != 0 && !has_liberty_at(n, p))
        remove_points(n, chain_at(n, p));
    return n;
}

Board set_point(const Board& b, Point p, std::uint8_t value) {
    Board n = b;
    n.put(p, value);
    n.set_ko(std::nullopt);
    return n;
}

bool is_empty(const Board& b) {
    for (std::uint8_t v : b.points()) {
        if (v != 0)
            return false;
    }
    return true;
}

std::vector<Point> stones_among(const Board& b,
                                std::span<const Point> first,
                                std::span<const Point> second) {
    std::vector<Point> out;
    Visited kept;
    auto take = [&](std::span<const Point> list) {
        for (Point p : list) {
            if (!b.on_board(p) || b.at(p) == 0)
                continue;
            std::size_t i = b.index(p);
            if (kept[i])
                continue;
            kept[i] = true;
            out.push_back(p);
        }
    };
    take(first);
    take(second);
    return out;
}

std::vector<Point> occupied_among(const Board& b, std::span<const Point> points) {
    std::vector<Point> out;
    for (Point p : points) {
        if (b.at(p) != 0)
            out.push_back(p);
    }
    return out;
}

std::vector<std::string> stones_of_color(const Board& b, Color c) {
    std::vector<std::string> out;
    const std::uint8_t value = stone_value(c);
    for (std::uint8_t y = 0; y < b.height(); ++y) {
        for (std::uint8_t x = 0; x < b.width(); ++x) {
            if (b.at(Point{x, y}) == value)
                out.push_back(point::sgf_text(Point{x, y}));
        }
    }
    return out;
}

namespace {

// Characters of a UTF-8 row: every byte that does not continue a sequence starts one.
std::size_t character_count(std::string_view s) {
    std::size_t n = 0;
    for (char ch : s) {
        if ((static_cast<unsigned char>(ch) & 0xc0) != 0x80)
            ++n;
    }
    return n;
}

}  // namespace

Result<Board, std::string> from_ascii(std::string_view diagram) {
    std::vector<std::string_view> rows;
    std::size_t start = 0;
    while (start <= diagram.size()) {
        std::size_t end = diagram.find('\n', start);
        if (end == std::string_view::npos)
            end = diagram.size();
        std::string_view line = diagram.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        line = text::trim(line);
        if (!line.empty())
            rows.push_back(line);
        start = end + 1;
    }
    if (rows.empty())
        return fail(std::string("Board::from_ascii: the diagram has no non-blank rows"));
    const std::size_t width = character_count(rows.front());
    for (std::size_t y = 0; y < rows.size(); ++y) {
        std::size_t w = character_count(rows[y]);
        if (w != width) {
            return fail("Board::from_ascii: row " + std::to_string(y) + " is " + std::to_string(w) +
                        " wide, expected " + std::to_string(width));
        }
    }
    if (width > MAX_BOARD_SIZE || rows.size() > MAX_BOARD_SIZE) {
        return fail("Board::from_ascii: the diagram is " + std::to_string(width) + " by " +
                    std::to_string(rows.size()) + ", larger than 25 by 25");
    }
    Board out(static_cast<std::uint8_t>(width), static_cast<std::uint8_t>(rows.size()));
    for (std::size_t y = 0; y < rows.size(); ++y) {
        std::uint8_t x = 0;
        for (char ch : rows[y]) {
            if ((static_cast<unsigned char>(ch) & 0xc0) == 0x80)
                continue;
            Point p{x, static_cast<std::uint8_t>(y)};
            if (ch == '#' || ch == 'X' || ch == 'x') {
                out.put(p, 1);
            } else if (ch == 'O' || ch == 'o') {
                out.put(p, 2);
            }
            ++x;
        }
    }
    return out;
}

std::string to_ascii(const Board& b) {
    std::string out;
    for (std::uint8_t y = 0; y < b.height(); ++y) {
        for (std::uint8_t x = 0; x < b.width(); ++x) {
            std::uint8_t v = b.at(Point{x, y});
            out += v == 1 ? 'X' : v == 2 ? 'O' : '.';
        }
        out += '\n';
    }
    return out;
}

std::vector<Point> handicap_points(std::uint8_t width, std::uint8_t height, std::uint32_t stones) {
    std::vector<Point> out;
    if (width != height || stones < 2 || stones > 9)
        return out;
    std::uint8_t near = 0, far = 0, centre = 0;
    switch (width) {
        case 9:
            near = 2, far = 6, centre = 4;
            break;
        case 13:
            near = 3, far = 9, centre = 6;
            break;
        case 19:
            near = 3, far = 15, centre = 9;
            break;
        default:
            return out;
    }
    out.push_back({far, near});
    out.push_back({near, far});
    if (stones >= 3)
        out.push_back({far, far});
    if (stones >= 4)
        out.push_back({near, near});
    if (stones == 5 || stones == 7 || stones == 9)
        out.push_back({centre, centre});
    if (stones >= 6) {
        out.push_back({near, centre});
        out.push_back({far, centre});
    }
    if (stones >= 8) {
        out.push_back({centre, near});
        out.push_back({centre, far});
    }
    return out;
}

}  // namespace board

}  // namespace moriv::game
