/*
 * Turns a position into the grids and lists that the scoring stages build on, using flood fills
 * driven by walk_from. The order of calls matters: the blocking points limit the reach fills when
 * passed to them, the two reach grids decide the regions, chains look up region numbers, and
 * macrochains need blocks, regions and chains together. Results accumulate in grids and vectors
 * owned by the caller, and NO_ID in an id grid means not yet assigned, so those grids must start
 * filled with it. A region, chain or macrochain number is its index in the matching vector.
 */
#include "regions.h"

#include <array>
#include <string>
#include <string_view>

#include "walk.h"

namespace moriv::goscorer::regions {

// ---- blocking points ----

namespace {

// Local shapes in which an empty point cannot usefully be entered by the opponent. Letters:
// p a living stone of the colour marked; e empty, a living p stone or a dead opponent stone;
// @ the empty point marked; ? anything; a last row of x stands for the outside of the board.
struct Pattern {
    // The width is read from the first row, so the rows tested in one pattern must be equally
    // long.
    std::array<std::string_view, 3> rows;
};

// In the edge patterns the row of x is not matched against the board; it only selects the origins
// that mark_blocks tries.
constexpr std::array<Pattern, 6> PATTERNS = {{
    {{"pp", "@e", "pe"}},
    {{"ep?", "e@e", "ep?"}},
    {{"pee", "e@p", "pee"}},
    {{"?e?", "p@p", "xxx"}},
    {{"pp", "@e", "xx"}},
    {{"ep?", "e@e", "xxx"}},
}};

// (row step y, row step x, column step y, column step x) of the eight placements.
struct Symmetry {
    // Exactly one of ry and rx is nonzero, which tells whether pattern rows run down or across the
    // board. With origin (4,4), row 1 and column 0 land on (5,4) under {1, 0, 0, 1} and on (4,5)
    // under {0, 1, 1, 0}.
    int ry, rx, cy, cx;
};

constexpr std::array<Symmetry, 8> SYMMETRIES = {{
    {1, 0, 0, 1},
    {-1, 0, 0, 1},
    {1, 0, 0, -1},
    {-1, 0, 0, -1},
    {0, 1, 1, 0},
    {0, -1, 1, 0},
    {0, 1, -1, 0},
    {0, -1, -1, 0},
}};

bool is_edge(const Pattern& pattern) {
    return pattern.rows.back().find('x') != std::string_view::npos;
}

bool cell_fits(const Context& ctx, char letter, Point q, Color p) {
    const Color o = opponent(p);
    switch (letter) {
        case 'p':
            return ctx.is_live(q, p);
        case 'e':
            // A dead stone of p itself does not fit here, and neither does a living opponent
            // stone. An empty point fits whether or not it carries a dead mark.
            return ctx.stone(q) == 0 || ctx.is_live(q, p) || (ctx.stone(q) == o && ctx.is_dead(q));
        case '@':
            return ctx.stone(q) == 0;
        case '?':
            return true;
        default:
            invariant_failed(
                std::string("internal error: entered unreachable code: pattern character ") +
                letter);
    }
}

// Tests one placement; on a match answers true and sets `anchor`.
bool placement_fits(const Context& ctx,
                    const Pattern& pattern,
                    const Symmetry& s,
                    int h,
                    int w,
                    Point origin,
                    Color p,
                    Point& anchor,
                    bool& has_anchor) {
    // The anchor may already be set when a later cell fails, so it means something only when the
    // result is true.
    has_anchor = false;
    for (int r = 0; r < h; ++r) {
        for (int k = 0; k < w; ++k) {
            const char letter =
                pattern.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)];
            // There is no bounds test here: the caller has checked two opposite corners, and the
            // placement is an axis-aligned rectangle, so every cell between them is on the board
            // too.
            const Point q{origin.y + r * s.ry + k * s.cy, origin.x + r * s.rx + k * s.cx};
            if (!cell_fits(ctx, letter, q, p))
                return false;
            if (letter == '@') {
                anchor = q;
                has_anchor = true;
            }
        }
    }
    return true;
}

}  // namespace

void mark_blocks(const Context& ctx, Grid<Color>& blocks) {
    const int height = ctx.height();
    const int width = ctx.width();
    // White runs second, so its mark overwrites black's on a point matched for both. Matching
    // reads only the stones and dead marks, never blocks, so the order of symmetries and patterns
    // has no effect.
    for (Color p : {BLACK, WHITE}) {
        for (const Symmetry& s : SYMMETRIES) {
            for (const Pattern& pattern : PATTERNS) {
                const int n = static_cast<int>(pattern.rows.size());
                const bool edge = is_edge(pattern);
                const int h = edge ? n - 1 : n;
                const int w = static_cast<int>(pattern.rows[0].size());
                auto try_origin = [&](Point origin) {
                    // The corner diagonally opposite the origin. A 3 by 2 pattern at (5,3) under
                    // {-1, 0, 0, 1} ends at (3,4).
                    const Point far{origin.y + (h - 1) * s.ry + (w - 1) * s.cy,
                                    origin.x + (h - 1) * s.rx + (w - 1) * s.cx};
                    if (!ctx.on_board(origin) || !ctx.on_board(far))
                        return;
                    Point anchor{};
                    bool has_anchor = false;
                    if (!placement_fits(ctx, pattern, s, h, w, origin, p, anchor, has_anchor))
                        return;
                    if (!has_anchor)
                        invariant_failed("every pattern has an @");
                    blocks[anchor] = p;
                };
                if (!edge) {
                    for (int y = 0; y < height; ++y) {
                        for (int x = 0; x < width; ++x)
                            try_origin(Point{y, x});
                    }
                } else if (s.ry != 0) {
                    // The x row lies exactly one step outside the board.
                    const int y = s.ry == 1 ? height - (n - 1) : n - 2;
                    for (int x = 0; x < width; ++x)
                        try_origin(Point{y, x});
                } else {
                    // Here pattern rows advance along x, so the same calculation uses the width.
                    const int x = s.rx == 1 ? width - (n - 1) : n - 2;
                    for (int y = 0; y < height; ++y)
                        try_origin(Point{y, x});
                }
            }
        }
    }
}

// ---- reach ----

void fill_reach(
    const Context& ctx, const Grid<Color>* blocks, Point start, Color c, Grid<bool>& reach) {
    const Color o = opponent(c);
    walk_from(start, [&](Point q) {
        // A point already reached ends the walk, so starting again from another stone of a filled
        // area costs one step. It also makes the fill terminate.
        if (!ctx.on_board(q) || reach[q])
            return false;
        if (ctx.is_live(q, o))
            return false;
        // Marked before the blocking test, so that the blocking point counts as reached although
        // nothing beyond it is entered from there.
        reach[q] = true;
        if (blocks != nullptr && (*blocks)[q] == o)
            return false;
        return true;
    });
}

void mark_reach(const Context& ctx,
                const Grid<Color>* blocks,
                Grid<bool>& reach_black,
                Grid<bool>& reach_white) {
    for (int y = 0; y < ctx.height(); ++y) {
        for (int x = 0; x < ctx.width(); ++x) {
            const Point q{y, x};
            if (ctx.is_live(q, BLACK))
                fill_reach(ctx, blocks, q, BLACK, reach_black);
            if (ctx.is_live(q, WHITE))
                fill_reach(ctx, blocks, q, WHITE, reach_white);
        }
    }
}

// ---- regions ----

void fill_region(const Context& ctx,
                 const Grid<Color>& blocks,
                 const Grid<bool>& reach_black,
                 const Grid<bool>& reach_white,
                 Point start,
                 int region,
                 Color c,
                 Grid<int>& region_ids) {
    const Color o = opponent(c);
    const Grid<bool>& reach_c = c == BLACK ? reach_black : reach_white;
    const Grid<bool>& reach_o = c == BLACK ? reach_white : reach_black;
    // Separate from region_ids because the walk also crosses points that get no number; without it
    // the walk would circle among them forever.
    Grid<bool> visited(ctx.height(), ctx.width(), false);
    walk_from(start, [&](Point q) {
        if (!ctx.on_board(q) || visited[q] || region_ids[q] != NO_ID)
            return false;
        if (ctx.is_live(q, o))
            return false;
        visited[q] = true;
        // Points that both colours reach are crossed but stay unnumbered, so two areas joined only
        // through such points can share one region.
        if (reach_c[q] && !reach_o[q])
            region_ids[q] = region;
        if (blocks[q] == o)
            return false;
        return true;
    });
}

void mark_regions(const Context& ctx,
                  const Grid<Color>& blocks,
                  const Grid<bool>& reach_black,
                  const Grid<bool>& reach_white,
                  Grid<int>& region_ids,
                  std::vector<ScoringRegion>& regions) {
    for (int y = 0; y < ctx.height(); ++y) {
        for (int x = 0; x < ctx.width(); ++x) {
            const Point q{y, x};
            // Points reached by both colours or by neither keep NO_ID. The fill numbers its start
            // at once, so the scan opens no second region there.
            if (reach_black[q] && !reach_white[q] && region_ids[q] == NO_ID) {
                const int id = static_cast<int>(regions.size());
                regions.push_back(ScoringRegion{BLACK, {}});
                fill_region(ctx, blocks, reach_black, reach_white, q, id, BLACK, region_ids);
            }
            if (reach_white[q] && !reach_black[q] && region_ids[q] == NO_ID) {
                const int id = static_cast<int>(regions.size());
                regions.push_back(ScoringRegion{WHITE, {}});
                fill_region(ctx, blocks, reach_black, reach_white, q, id, WHITE, region_ids);
            }
        }
    }
}

// ---- chains ----

void fill_chain(const Context& ctx,
                const Grid<int>& region_ids,
                Point start,
                int chain,
                Grid<int>& chain_ids,
                std::vector<Chain>& chains) {
    // This reference stays valid because nothing is added to chains during the fill.
    Chain& k = chains[static_cast<std::size_t>(chain)];
    walk_from(start, [&](Point q) {
        if (!ctx.on_board(q))
            return false;
        // An empty neighbour may already belong to a chain found earlier in the scan. In a row of
        // empty, black, empty, the left point is numbered by then and is recorded here, while the
        // right one is not and is recorded by the branch below. The test against chain keeps an
        // empty chain from listing its own points as liberties.
        if (chain_ids[q] != NO_ID) {
            if (ctx.stone(q) == 0 && chain_ids[q] != chain)
                k.liberties.insert(q);
            return false;
        }
        if (ctx.stone(q) != k.stone || ctx.is_dead(q) != k.dead) {
            if (ctx.stone(q) == 0)
                k.liberties.insert(q);
            return false;
        }
        chain_ids[q] = chain;
        k.points.push_back(q);
        // Once cleared, the common region is never set again, so a chain that starts outside any
        // region keeps none even if later points lie in one.
        if (k.common_region != NO_ID && region_ids[q] != k.common_region)
            k.common_region = NO_ID;
        return true;
    });
}

void mark_chains(const Context& ctx,
                 const Grid<int>& region_ids,
                 Grid<int>& chain_ids,
                 std::vector<Chain>& chains) {
    for (int y = 0; y < ctx.height(); ++y) {
        for (int x = 0; x < ctx.width(); ++x) {
            const Point q{y, x};
            if (chain_ids[q] != NO_ID)
                continue;
            const int id = static_cast<int>(chains.size());
            Chain chain;
            chain.common_region = region_ids[q];
            chain.stone = ctx.stone(q);
            chain.dead = ctx.is_dead(q);
            // Added before the fill, which looks the chain up by number and reads its stone, dead
            // mark and region as the values to match.
            chains.push_back(std::move(chain));
            fill_chain(ctx, region_ids, q, id, chain_ids, chains);
        }
    }
}

// ---- macrochains ----

namespace {

void fill_macrochain(const Context& ctx,
                     const Grid<Color>& blocks,
                     const Grid<int>& region_ids,
                     const Grid<int>& chain_ids,
                     Point start,
                     Color c,
                     int macrochain,
                     Grid<bool>& visited,
                     std::vector<bool>& handled,
                     Grid<int>& macrochain_ids) {
    const Color o = opponent(c);
    walk_from(start, [&](Point q) {
        if (!ctx.on_board(q) || visited[q])
            return false;
        visited[q] = true;
        if (chain_ids[q] == NO_ID)
            invariant_failed("every point is in a chain");
        // Own living stones are tested first because they usually lie in a region, and the region
        // test below would otherwise stop the walk on them.
        if (ctx.is_live(q, c)) {
            macrochain_ids[q] = macrochain;
            // The whole chain is ticked off, so the caller starts no further macrochain from it.
            handled[static_cast<std::size_t>(chain_ids[q])] = true;
            return true;
        }
        // Living opponent stones need no test of their own: only their own colour reaches them, so
        // they carry a region number and stop the walk here.
        if (region_ids[q] != NO_ID || blocks[q] == o)
            return false;
        return true;
    });
}

}  // namespace

void mark_macrochains(const Context& ctx,
                      const Grid<Color>& blocks,
                      const Grid<int>& region_ids,
                      const Grid<int>& chain_ids,
                      const std::vector<Chain>& chains,
                      Grid<int>& macrochain_ids,
                      std::vector<Macrochain>& macrochains) {
    for (Color c : {BLACK, WHITE}) {
        // Fresh for each colour, since points without a region may be crossed by black's walks and
        // again by white's.
        Grid<bool> visited(ctx.height(), ctx.width(), false);
        std::vector<bool> handled(chains.size(), false);
        for (std::size_t i = 0; i < chains.size(); ++i) {
            const Chain& chain = chains[i];
            // An unhandled living chain has had none of its stones entered, so its first point is
            // still unvisited and each new macrochain gets at least one stone.
            if (handled[i] || chain.stone != c || chain.dead)
                continue;
            // Numbering runs on across the colours: after three black macrochains the first white
            // one is 3.
            const int id = static_cast<int>(macrochains.size());
            fill_macrochain(ctx, blocks, region_ids, chain_ids, chain.points.front(), c, id,
                            visited, handled, macrochain_ids);
            macrochains.push_back(Macrochain{});
        }
    }
}

}  // namespace moriv::goscorer::regions
