/*
 * Names a move by the shape it makes. A table of shapes, written as points that must hold a stone
 * or be empty, is built once; match_shape lays an entry over the grid with the moved stone on each
 * of the entry's stones in turn, in eight orientations and either colouring. recognise takes the
 * position before the move and tries captures, suicide and connections, then the table, then the
 * centre and side star points, returning at the first hit. describe falls back on the distances
 * from the edges. Stones are 1 and -1 throughout, so exchanging colours is a multiplication.
 */
#include "moriv/game/shapes.h"

#include <algorithm>
#include <array>

namespace moriv::game::shapes {

namespace {

// ---- building the catalogue ----

std::string page_of(std::string_view key) {
    std::string out(WIKI_BASE);
    out += '?';
    out += key;
    return out;
}

// A place without a colour; the builders below give such stones the sign 1.
struct Spot {
    std::int32_t x;
    std::int32_t y;
};

// A whole-board opening: every point of rows 0..last_row (all 19 columns), or of the whole
// board, empty except the stones.
ShapeEntry opening(std::string_view name,
                   std::string_view key,
                   std::vector<ShapeStone> stones,
                   std::int32_t last_row) {
    ShapeEntry e;
    e.page = page_of(key);
    e.name = std::string(name);
    // The pattern uses absolute 19 x 19 coordinates over the full width, so match_shape must
    // reject other board sizes before it compares anything.
    e.square_only = true;
    e.size = 19;
    e.anchored = true;
    // With last_row 4 this writes 5 x 19 = 95 points. A stone below last_row would get no pattern
    // point and so go unchecked, so last_row must reach the lowest stone.
    for (std::int32_t y = 0; y <= last_row; ++y) {
        for (std::int32_t x = 0; x < 19; ++x) {
            std::int8_t content = 0;
            for (const auto& s : stones) {
                if (s.x == x && s.y == y)
                    content = s.sign;
            }
            e.pattern.push_back({x, y, content});
        }
    }
    // The move comes last because the loop above still reads the stones.
    e.stones = std::move(stones);
    return e;
}

// Both ends of each range are included: window(13, 18, 0, 4) holds 6 x 5 = 30 points.
std::vector<Spot> window(std::int32_t x0, std::int32_t x1, std::int32_t y0, std::int32_t y1) {
    std::vector<Spot> out;
    for (std::int32_t y = y0; y <= y1; ++y) {
        for (std::int32_t x = x0; x <= x1; ++x)
            out.push_back({x, y});
    }
    return out;
}

// The 33 points around the upper right 3-3 to 5-5 points.
std::vector<Spot> corner_area() {
    // Rows 0 to 3 give 6 x 4 = 24 points, and the two shorter rows below add 5 and 4.
    std::vector<Spot> out = window(13, 18, 0, 3);
    for (std::int32_t x = 14; x <= 18; ++x)
        out.push_back({x, 4});
    for (std::int32_t x = 15; x <= 18; ++x)
        out.push_back({x, 5});
    return out;
}

// A corner shape: the window empty except the shape's stones and at most one stone of the
// other colour (which belongs to the pattern, not to the shape's stones).
ShapeEntry corner(std::string_view name,
                  std::string_view key,
                  std::vector<Spot> own,
                  std::optional<Spot> other,
                  const std::vector<Spot>& area) {
    ShapeEntry e;
    e.page = page_of(key);
    e.name = std::string(name);
    // Unlike an opening, a corner shape is not tied to one board size: is_anchor_image places its
    // stones by their distance from the edges.
    e.anchored = true;
    for (const auto& s : own)
        e.stones.push_back({s.x, s.y, 1});
    for (const auto& p : area) {
        std::int8_t content = 0;
        for (const auto& s : own) {
            if (s.x == p.x && s.y == p.y)
                content = 1;
        }
        // The other colour's stone enters the pattern alone. As it is missing from e.stones,
        // match_shape does not use it as an anchor, and playing that stone last does not produce
        // this name.
        if (other && other->x == p.x && other->y == p.y)
            content = -1;
        e.pattern.push_back({p.x, p.y, content});
    }
    return e;
}

// A local shape drawn row by row, rows separated by "/": '#' a stone of the shape, 'X' a stone
// of its colour, 'O' one of the other colour, '.' empty, '_' not examined. Spaces are layout.
ShapeEntry local(std::string_view name,
                 std::string_view key,
                 std::vector<Spot> stones,
                 std::string_view drawing) {
    ShapeEntry e;
    e.page = page_of(key);
    e.name = std::string(name);
    // The stones here and the '#' marks in the drawing describe the same points and must be
    // changed together: the list supplies anchors and reported stones, the drawing supplies what
    // is compared.
    for (const auto& s : stones)
        e.stones.push_back({s.x, s.y, 1});
    std::int32_t x = 0;
    std::int32_t y = 0;
    // In "_#_ / #.# / _#_" the first '_' adds no pattern point but still advances x, so the '#'
    // after it lands on (1, 0). The cases for '/' and ' ' use continue, which skips the ++x at the
    // end of the loop; with break, every space would shift the rest of its row.
    for (char ch : drawing) {
        switch (ch) {
            case '/':
                ++y;
                x = 0;
                continue;
            case ' ':
                continue;
            case '#':
            case 'X':
                e.pattern.push_back({x, y, 1});
                break;
            case 'O':
                e.pattern.push_back({x, y, -1});
                break;
            case '.':
                e.pattern.push_back({x, y, 0});
                break;
            default:  // '_'
                break;
        }
        ++x;
    }
    return e;
}

// The signs are relative, not Black and White: match_shape also accepts the whole pattern with
// both colours exchanged.
constexpr ShapeStone mine(std::int32_t x, std::int32_t y) {
    return {x, y, 1};
}

constexpr ShapeStone theirs(std::int32_t x, std::int32_t y) {
    return {x, y, -1};
}

std::vector<ShapeEntry> build_catalogue() {
    // The order of entries decides names, since recognise stops at the first entry that fits. The
    // middle row of Diamond is itself "#.#", so One-Point Jump has to come after it, or a finished
    // diamond would be called a jump.
    const std::vector<Spot> area = corner_area();
    std::vector<ShapeEntry> c;
    c.reserve(58);
    // 1-10: whole-board openings.
    c.push_back(
        opening("Low Chinese Opening", "ChineseFuseki", {mine(10, 2), mine(3, 3), mine(16, 3)}, 4));
    c.push_back(opening("High Chinese Opening", "ChineseFuseki",
                        {mine(3, 3), mine(10, 3), mine(16, 3)}, 4));
    c.push_back(
        opening("Orthodox Opening", "OrthodoxFuseki", {mine(15, 2), mine(3, 3), mine(16, 4)}, 5));
    c.push_back(opening("Enclosure Opening", "ParallelFusekiBlackEnclosure",
                        {mine(15, 2), mine(2, 3), mine(16, 4)}, 5));
    c.push_back(opening("Kobayashi Opening", "KobayashiFuseki",
                        {mine(3, 2), mine(13, 2), mine(9, 3), theirs(15, 3)}, 4));
    c.push_back(opening("Small Chinese Opening", "SmallChineseFuseki",
                        {mine(8, 2), mine(13, 2), mine(2, 3), theirs(15, 3)}, 4));
    c.push_back(opening("Micro Chinese Opening", "MicroChinese",
                        {mine(7, 2), mine(13, 2), mine(2, 3), theirs(15, 3)}, 4));
    c.push_back(
        opening("Sanrensei Opening", "SanrenseiFuseki", {mine(3, 3), mine(9, 3), mine(15, 3)}, 4));
    c.push_back(opening("Nirensei Opening", "NirenseiFuseki", {mine(3, 3), mine(15, 3)}, 4));
    // With last_row 18 the pattern covers all 361 points, so this opening fits only while its
    // seven stones are the only ones on the board.
    c.push_back(opening("Sh\u016Bsaku Opening", "ShusakuFuseki",
                        {theirs(3, 2), theirs(14, 2), mine(16, 3), mine(15, 4), theirs(16, 14),
                         mine(2, 15), mine(15, 16)},
                        18));
    // 11-22: approaches and enclosures of a corner.
    const auto w1 = window(13, 18, 0, 4);
    // The windows grow to the left with the shape, leaving one empty column beyond its outermost
    // stone: w1 begins at 13 for a stone at 14, w2 at 12 for one at 13, w3 at 11 for one at 12.
    const auto w2 = window(12, 18, 0, 4);
    const auto w3 = window(11, 18, 0, 4);
    c.push_back(corner("Low Approach", "34PointLowApproach", {{14, 2}}, Spot{16, 3}, w1));
    c.push_back(corner("Low Approach", "44PointLowApproach", {{13, 2}}, Spot{15, 3}, w2));
    c.push_back(corner("High Approach", "34PointHighApproach", {{14, 3}}, Spot{16, 3}, w1));
    c.push_back(corner("High Approach", "44PointHighApproach", {{13, 3}}, Spot{15, 3}, w2));
    c.push_back(corner("Low Enclosure", "3453Enclosure", {{14, 2}, {16, 3}}, std::nullopt, w1));
    c.push_back(corner("Low Enclosure", "4463Enclosure", {{13, 2}, {15, 3}}, std::nullopt, w2));
    c.push_back(corner("High Enclosure", "3454Enclosure", {{14, 3}, {16, 3}}, std::nullopt, w1));
    c.push_back(corner("High Enclosure", "4464Enclosure", {{13, 3}, {15, 3}}, std::nullopt, w2));
    c.push_back(corner("Low Enclosure", "3463Enclosure", {{13, 2}, {16, 3}}, std::nullopt, w2));
    c.push_back(corner("Low Enclosure", "4473Enclosure", {{12, 2}, {15, 3}}, std::nullopt, w3));
    c.push_back(corner("High Enclosure", "3464Enclosure", {{13, 3}, {16, 3}}, std::nullopt, w2));
    c.push_back(corner("High Enclosure", "4474Enclosure", {{12, 3}, {15, 3}}, std::nullopt, w3));
    // 23-47: local shapes.
    c.push_back(local("Mouth Shape", "MouthShape", {{0, 1}, {2, 1}, {0, 2}, {1, 3}, {2, 3}},
                      "_.__ / #.#_ / #_.. / _##_"));
    c.push_back(
        local("Table Shape", "TableShape", {{0, 0}, {2, 0}, {0, 1}, {2, 2}}, "#.#_ / #... / __#_"));
    // Only the stone at (2, 3) is listed, so the name is given when that stone is played. The
    // three 'X' stones must already stand, and they are not among the reported stones.
    c.push_back(local("Tippy Table", "TippyTable", {{2, 3}}, "XX_ / .._ / X.. / __#"));
    c.push_back(
        local("Bamboo Joint", "BambooJoint", {{0, 0}, {1, 0}, {0, 2}, {1, 2}}, "## / .. / ##"));
    c.push_back(local("Trapezium", "TrapeziumShape", {{2, 0}, {3, 1}}, "X.#. / X..# / __._"));
    c.push_back(local("Diamond", "Diamond", {{1, 0}, {0, 1}, {2, 1}, {1, 2}}, "_#_ / #.# / _#_"));
    c.push_back(
        local("Tiger\u2019s Mouth", "TigersMouth", {{0, 1}, {2, 1}, {1, 2}}, "_._ / #.# / _#_"));
    c.push_back(local("Empty Triangle", "EmptyTriangle", {{0, 0}, {1, 0}, {0, 1}}, "## / #."));
    c.push_back(local("Turn", "Turn", {{0, 0}, {1, 1}}, "#X / O#"));
    c.push_back(local("Stretch", "Stretch", {{0, 0}, {0, 1}}, "# / #"));
    c.push_back(local("Diagonal", "Kosumi", {{0, 0}, {1, 1}}, "#. / .#"));
    c.push_back(local("Wedge", "Wedge", {{1, 1}}, "_._ / O#O / _._"));
    c.push_back(local("Hane", "Hane", {{0, 0}, {1, 1}}, "#O / .#"));
    c.push_back(local("Cut", "Cut", {{0, 0}, {1, 1}}, "#O / O#"));
    c.push_back(
        local("Square", "SquareGoodShape", {{0, 0}, {0, 2}, {2, 0}, {2, 2}}, "#.# / ... / #_#"));
    c.push_back(local("Throwing Star", "ThrowingStarShape", {{0, 1}, {1, 3}, {2, 0}, {3, 2}},
                      "_.#_ / #... / ...# / _#._"));
    c.push_back(local("Parallelogram", "Parallelogram", {{0, 0}, {2, 1}, {0, 2}, {2, 3}},
                      "#__ / _.# / #._ / __#"));
    c.push_back(
        local("Dog\u2019s Head", "SakeBottleShape", {{0, 0}, {2, 1}, {0, 2}}, "#._ / ..# / #._"));
    c.push_back(
        local("Horse\u2019s Head", "HorseHead", {{0, 0}, {3, 1}, {0, 2}}, "#.__ / ...# / #.__"));
    c.push_back(local("Attachment", "Attachment", {{0, 1}}, ".. / #O / .."));
    c.push_back(local("One-Point Jump", "OnePointJump", {{0, 0}, {2, 0}}, "#.#"));
    c.push_back(local("Big Bulge", "BigBulge", {{0, 0}, {2, 1}, {1, 3}}, "#__ / _.# / _._ / _#_"));
    c.push_back(local("Small Knight", "Keima", {{0, 0}, {2, 1}}, "#._ / _.#"));
    c.push_back(local("Two-Point Jump", "TwoPointJump", {{0, 0}, {3, 0}}, "#..#"));
    c.push_back(local("Large Knight", "LargeKnightsMove", {{0, 0}, {3, 1}}, "#.._ / _..#"));
    // 48: the invasion under a 4-4 stone.
    c.push_back(corner("3-3 Point Invasion", "SanSanInvasion", {{16, 2}}, Spot{15, 3}, area));
    // 49-50: two more local shapes.
    c.push_back(local("Shoulder Hit", "ShoulderHit", {{1, 1}}, "... / .#. / ..O"));
    c.push_back(local("Diagonal Jump", "DiagonalJump", {{0, 0}, {2, 2}}, "#._ / ... / _.#"));
    // 51-58: first stones in an empty corner.
    c.push_back(corner("3-4 Point", "Komoku", {{16, 3}}, std::nullopt, area));
    c.push_back(corner("4-4 Point", "44Point", {{15, 3}}, std::nullopt, area));
    c.push_back(corner("3-3 Point", "Sansan", {{16, 2}}, std::nullopt, area));
    c.push_back(corner("3-5 Point", "Mokuhazushi", {{16, 4}}, std::nullopt, area));
    c.push_back(corner("4-5 Point", "Takamoku", {{15, 4}}, std::nullopt, area));
    c.push_back(corner("6-3 Point", "Omokuhazushi", {{16, 5}}, std::nullopt, area));
    c.push_back(corner("6-4 Point", "Otakamoku", {{15, 5}}, std::nullopt, area));
    c.push_back(corner("5-5 Point", "Gonogo", {{14, 4}}, std::nullopt, area));
    return c;
}

// ---- matching ----

GridPoint apply_symmetry(std::uint8_t k, std::int32_t dx, std::int32_t dy) {
    // Works on offsets from the anchor, so the anchor itself stays in place. Cases 4 to 7 exchange
    // the axes: for the offset (2, 1), k = 1 gives (-2, 1) and k = 5 gives (-1, 2).
    switch (k) {
        case 1:
            return {-dx, dy};
        case 2:
            return {dx, -dy};
        case 3:
            return {-dx, -dy};
        case 4:
            return {dy, dx};
        case 5:
            return {-dy, dx};
        case 6:
            return {dy, -dx};
        case 7:
            return {-dy, -dx};
        default:
            return {dx, dy};
    }
}

// Where a coordinate of a 19 x 19 corner shape lies on a side of `size` lines: the same number
// of lines from the edge it is near on 19 x 19. The place must also be strictly nearer that edge
// than the opposite one, so that a corner name always matches the point's lines from the
// nearest edges (a 9 x 9 board has no 5-5 point apart from its centre). On 19 x 19 the place is
// the coordinate itself, the centre line included (the whole-board openings use it).
std::optional<std::int32_t> edge_image(std::int32_t c, std::int32_t size) {
    if (size == 19)
        return c;
    const bool from_low = c <= 9;
    const std::int32_t d = from_low ? c : 18 - c;
    // On 13 lines, 3 stays 3 and 15, which is 3 from the far edge, becomes 13 - 1 - 3 = 9. On 9
    // lines, 14 is 4 from the far edge and 2 * 4 >= 8 refuses it. A coordinate outside 0..18 is
    // refused too, as c or d is then negative.
    if (d < 0 || 2 * d >= size - 1)
        return std::nullopt;
    return from_low ? d : size - 1 - d;
}

// Whether (a, b) is one of the eight mirror and turn images of the 19 x 19 point (m, o), placed
// by distance from the edges on boards of other sizes. On 19 x 19 the images are exactly
// (m, o), (18 - m, o), (m, 18 - o), (18 - m, 18 - o) and the four with x and y exchanged.
bool is_anchor_image(std::int32_t m,
                     std::int32_t o,
                     std::int32_t a,
                     std::int32_t b,
                     std::int32_t width,
                     std::int32_t height) {
    const std::array<GridPoint, 8> images = {{{m, o},
                                              {18 - m, o},
                                              {m, 18 - o},
                                              {18 - m, 18 - o},
                                              {o, m},
                                              {18 - o, m},
                                              {o, 18 - m},
                                              {18 - o, 18 - m}}};
    // x is placed by the width and y by the height, so boards with unequal sides work too. A point
    // on a diagonal, such as (15, 3), repeats some images, which costs a comparison but cannot
    // change the answer.
    for (const auto& [ix, iy] : images) {
        const auto x = edge_image(ix, width);
        const auto y = edge_image(iy, height);
        if (x && y && *x == a && *y == b)
            return true;
    }
    return false;
}

std::vector<Point> to_points(const std::vector<GridPoint>& pts) {
    std::vector<Point> out;
    out.reserve(pts.size());
    for (const auto& [x, y] : pts) {
        // The narrowing is sound for coordinates on the grid; a negative one would wrap to a large
        // value. match_shape checks every pattern point against the grid, and the catalogue's
        // stones are all pattern points as well.
        out.push_back(Point{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)});
    }
    return out;
}

ShapeName simple(std::string_view name, std::optional<std::string_view> key, Point at) {
    ShapeName n;
    n.name = std::string(name);
    n.stones = {at};
    // Names given without a key leave the page as ShapeName initialises it.
    if (key)
        n.page = page_of(*key);
    return n;
}

constexpr std::array<std::array<std::int32_t, 2>, 4> NEIGHBOURS = {
    {{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

}  // namespace

const std::vector<ShapeEntry>& catalogue() {
    // Built on the first call; the language makes this initialisation happen once even when
    // threads arrive together. The reference stays valid until the program ends.
    static const std::vector<ShapeEntry> table = build_catalogue();
    return table;
}

ShapeGrid grid_of(const Board& board) {
    ShapeGrid g;
    g.width = board.width();
    g.height = board.height();
    const auto pts = board.points();
    g.cells.reserve(pts.size());
    for (std::uint8_t v : pts) {
        // Board values 1 and 2 become 1 and -1, in the board's own point order, which the
        // row-by-row index in liberties_capped relies on.
        g.cells.push_back(v == 1 ? std::int8_t{1} : v == 2 ? std::int8_t{-1} : std::int8_t{0});
    }
    return g;
}

// Flood-fills the chain at (x, y) and counts its distinct liberties, stopping at 3 because the
// callers only tell 0, 1 and 2 apart. The point must be on the grid, since it is read before any
// check; an empty point gives 0.
int liberties_capped(const ShapeGrid& grid, std::int32_t x, std::int32_t y) {
    const std::int8_t colour = grid.at(x, y);
    if (colour == 0)
        return 0;
    const auto index = [&](std::int32_t px, std::int32_t py) {
        return static_cast<std::size_t>(grid.width) * static_cast<std::size_t>(py) +
               static_cast<std::size_t>(px);
    };
    std::vector<bool> in_chain(grid.cells.size(), false);
    std::vector<std::size_t> liberties;
    std::vector<GridPoint> work = {{x, y}};
    in_chain[index(x, y)] = true;
    while (!work.empty()) {
        const auto [cx, cy] = work.back();
        work.pop_back();
        for (const auto& [dx, dy] : NEIGHBOURS) {
            const std::int32_t nx = cx + dx;
            const std::int32_t ny = cy + dy;
            if (!grid.on_grid(nx, ny))
                continue;
            const std::int8_t v = grid.at(nx, ny);
            const std::size_t i = index(nx, ny);
            if (v == 0) {
                // A liberty can touch several stones of the chain and must count once. The linear
                // search stays cheap because the list holds at most two entries when it is
                // searched.
                if (std::find(liberties.begin(), liberties.end(), i) == liberties.end()) {
                    liberties.push_back(i);
                    if (liberties.size() >= 3)
                        return 3;
                }
            } else if (v == colour && !in_chain[i]) {
                // Marked when queued, not when taken out, so a stone reached from two neighbours
                // is not queued twice.
                in_chain[i] = true;
                work.push_back({nx, ny});
            }
        }
    }
    return static_cast<int>(liberties.size());
}

std::vector<Point> side_star_points(std::int32_t width, std::int32_t height) {
    std::vector<Point> out;
    if (std::min(width, height) <= 7)
        return out;
    const auto pt = [](std::int32_t x, std::int32_t y) {
        return Point{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
    };
    // A middle line exists only for an odd number of lines, so each direction is tested on its
    // own. A 19 x 19 board gives (9, 3), (9, 15), (3, 9) and (15, 9); a 9 x 9 board uses the third
    // line and gives (4, 2), (4, 6), (2, 4) and (6, 4).
    if (width % 2 == 1) {
        const std::int32_t c = (width - 1) / 2;
        out.push_back(pt(c, height > 12 ? 3 : 2));
        out.push_back(pt(c, height >= 13 ? height - 4 : height - 3));
    }
    if (height % 2 == 1) {
        const std::int32_t m = (height - 1) / 2;
        out.push_back(pt(width >= 13 ? 3 : 2, m));
        out.push_back(pt(width >= 13 ? width - 4 : width - 3, m));
    }
    return out;
}

std::vector<ShapeMatch> match_shape(const ShapeGrid& grid,
                                    std::int32_t a,
                                    std::int32_t b,
                                    const ShapeEntry& entry) {
    std::vector<ShapeMatch> out;
    if (a < 0 || b < 0 || grid.width <= 1 || grid.height <= 1 || !grid.on_grid(a, b))
        return out;
    if (entry.square_only && (grid.width != entry.size || grid.height != entry.size))
        return out;
    // The moved stone must already be on the grid: its colour decides which colouring of the
    // pattern is compared.
    const std::int8_t v = grid.at(a, b);
    if (v == 0)
        return out;
    // Each stone of the entry may be the one just played, so the name does not depend on which of
    // them came last.
    for (const auto& anchor : entry.stones) {
        const std::int32_t m = anchor.x;
        const std::int32_t o = anchor.y;
        if (entry.anchored && !is_anchor_image(m, o, a, b, grid.width, grid.height))
            continue;
        // f is 1 when the played stone has the anchor's sign and -1 when the colours are
        // exchanged. For an anchor of -1 and a played stone of 1, f is -1 and every pattern 1 must
        // meet a -1 on the grid. Empty points are 0 either way.
        const int f = anchor.sign * v;
        for (std::uint8_t k = 0; k < 8; ++k) {
            bool fits = true;
            for (const auto& p : entry.pattern) {
                const auto [dx, dy] = apply_symmetry(k, p.x - m, p.y - o);
                const std::int32_t x = a + dx;
                const std::int32_t y = b + dy;
                // A pattern point off the grid fails the fit even if it should be empty, so a
                // shape needs its whole examined surroundings on the board.
                if (!grid.on_grid(x, y) || grid.at(x, y) != f * p.content) {
                    fits = false;
                    break;
                }
            }
            if (!fits)
                continue;
            ShapeMatch match;
            match.symmetry = k;
            match.swapped = v != anchor.sign;
            for (const auto& s : entry.stones) {
                const auto [dx, dy] = apply_symmetry(k, s.x - m, s.y - o);
                match.stones.emplace_back(a + dx, b + dy);
            }
            for (const auto& p : entry.pattern) {
                const auto [dx, dy] = apply_symmetry(k, p.x - m, p.y - o);
                match.pattern.emplace_back(a + dx, b + dy);
            }
            // A symmetric shape yields the same points more than once: Stretch has no horizontal
            // offset, so orientations 0 and 1 both fit and both are returned.
            out.push_back(std::move(match));
        }
    }
    return out;
}

std::optional<ShapeName> recognise(const ShapeGrid& grid, Color mover, Vertex move) {
    const auto p = move.point();
    // A move without a point and a point outside the grid are both named as a pass.
    if (!p || !grid.on_grid(p->x, p->y)) {
        ShapeName pass;
        pass.name = "Pass";
        pass.page = page_of("Pass");
        return pass;
    }
    const std::int32_t x = p->x;
    const std::int32_t y = p->y;
    if (grid.at(x, y) != 0)
        return std::nullopt;
    const std::int8_t own = mover == Color::Black ? std::int8_t{1} : std::int8_t{-1};

    for (const auto& [dx, dy] : NEIGHBOURS) {
        const std::int32_t nx = x + dx;
        const std::int32_t ny = y + dy;
        if (!grid.on_grid(nx, ny) || grid.at(nx, ny) != -own)
            continue;
        // Liberties are counted before the move, and the played point is one of them. Two
        // therefore means one is left afterwards, an atari, and one means the chain is taken. The
        // first neighbour in NEIGHBOURS order with one or two liberties decides the name.
        const int libs = liberties_capped(grid, nx, ny);
        if (libs == 2)
            return simple("Atari", "Atari", *p);
        if (libs == 1)
            return simple("Take", std::nullopt, *p);
    }

    // Nothing is removed from this copy. That is enough for the suicide test, because a move that
    // captures has already returned above.
    ShapeGrid after = grid;
    after.set(x, y, own);
    if (liberties_capped(after, x, y) == 0)
        return simple("Suicide", "Suicide", *p);

    int neighbours = 0;
    int own_neighbours = 0;
    for (const auto& [dx, dy] : NEIGHBOURS) {
        const std::int32_t nx = x + dx;
        const std::int32_t ny = y + dy;
        if (!grid.on_grid(nx, ny))
            continue;
        ++neighbours;
        if (grid.at(nx, ny) == own)
            ++own_neighbours;
    }
    // Only neighbours on the grid count: 2 in a corner, 3 on a side, 4 elsewhere. This test must
    // precede the next one, or a corner point with both neighbours of the mover's colour would be
    // called "Connect".
    if (own_neighbours == neighbours)
        return simple("Fill", std::nullopt, *p);
    if (own_neighbours >= 2)
        return simple("Connect", std::nullopt, *p);

    for (const auto& entry : catalogue()) {
        auto matches = match_shape(after, x, y, entry);
        if (matches.empty())
            continue;
        ShapeName n;
        n.name = entry.name;
        // The first match is reported, which is the earliest fitting anchor and, for that anchor,
        // the lowest orientation number.
        n.stones = to_points(matches.front().stones);
        n.pattern_points = to_points(matches.front().pattern);
        n.page = entry.page;
        return n;
    }

    // Reached only when no catalogue entry fits, so a move on the centre that also makes a shape
    // takes the shape's name.
    if (grid.width % 2 == 1 && grid.height % 2 == 1 && x == (grid.width - 1) / 2 &&
        y == (grid.height - 1) / 2) {
        return simple("Tengen", "Tengen", *p);
    }
    const auto stars = side_star_points(grid.width, grid.height);
    if (std::find(stars.begin(), stars.end(), *p) != stars.end()) {
        return simple("Hoshi", "StarPoint", *p);
    }
    return std::nullopt;
}

std::optional<ShapeName> describe(const Board& board, Color mover, Vertex move) {
    auto named = recognise(grid_of(board), mover, move);
    if (named)
        return named;
    const auto p = move.point();
    if (!p || !board.on_board(*p))
        return std::nullopt;
    const int w = board.width();
    const int h = board.height();
    // Distances count lines from the nearer edge, starting at 1. For (16, 3) on 19 x 19, d1 is
    // min(3, 17) = 3 and d2 is min(16, 4) = 4, giving "3-4 Point". The smaller number comes first,
    // so mirrored points share a name.
    const int d1 = std::min(w - p->x, p->x + 1);
    const int d2 = std::min(h - p->y, p->y + 1);
    const int near = std::min(d1, d2);
    const int far = std::max(d1, d2);
    if (near > 6)
        return std::nullopt;
    ShapeName n;
    n.name = std::to_string(near) + "-" + std::to_string(far) + " Point";
    n.stones = {*p};
    return n;
}

}  // namespace moriv::game::shapes
