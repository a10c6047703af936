/*
 * Turns the two input grids into an owner or a score for each point. Both scoring calls check the
 * grids first and copy them into a Context that the stages share. Area scoring then needs only the
 * reach of each colour. Territory scoring runs a chain of stages, from blocks, reach and regions
 * through chains and macrochains to eyes, where each stage fills id grids and lists that later
 * ones index, so their order is fixed. A last loop joins the results for each point.
 */
#include "moriv/goscorer/goscorer.h"

#include <string>

#include "eyes.h"
#include "model.h"
#include "regions.h"

namespace moriv::goscorer {

// The scoring stages report broken internal rules through this function, which passes the message
// to the assertion handler of the base library. Bad input from a caller is returned as a
// ScoringError instead.
void invariant_failed(std::string_view message) {
    moriv::detail::assert_failed(message);
}

std::string_view display(ScoringError error) {
    switch (error) {
        case ScoringError::NoRows:
            return "the stones grid has no rows";
        case ScoringError::RaggedRows:
            return "a row of the stones grid is not as long as the first row";
        case ScoringError::DeadMarksMismatch:
            return "the dead-mark grid does not have the shape of the stones grid";
        case ScoringError::BadStone:
            return "the stones grid holds a value other than 0, 1 or 2";
    }
    // Reached by a value outside the enum, such as a cast integer. Without a default case the
    // compiler can warn when a new code has no text.
    return "unknown scoring error";
}

Result<void, ScoringError> check_grids(const StoneGrid& stones, const DeadGrid& dead) {
    if (stones.empty())
        return fail(ScoringError::NoRows);
    // front() is valid only because an empty grid has already been refused. Rows of length zero
    // pass, with a width of 0, as long as the dead marks have the same shape.
    const std::size_t width = stones.front().size();
    for (const auto& row : stones) {
        if (row.size() != width)
            return fail(ScoringError::RaggedRows);
    }
    if (dead.size() != stones.size())
        return fail(ScoringError::DeadMarksMismatch);
    for (const auto& row : dead) {
        if (row.size() != width)
            return fail(ScoringError::DeadMarksMismatch);
    }
    // Values past 2 have no opponent and no meaning; refusing them keeps every later table
    // lookup in range.
    for (const auto& row : stones) {
        for (std::uint8_t v : row) {
            if (v > 2)
                return fail(ScoringError::BadStone);
        }
    }
    return {};
}

// Expects grids that passed check_grids: it takes the width from the first row and indexes both
// grids without bounds checks.
Context make_context(const StoneGrid& stones, const DeadGrid& dead) {
    const int height = static_cast<int>(stones.size());
    const int width = static_cast<int>(stones.front().size());
    Context ctx{Grid<std::uint8_t>(height, width, 0), Grid<bool>(height, width, false)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto row = static_cast<std::size_t>(y);
            const auto col = static_cast<std::size_t>(x);
            ctx.stones[Point{y, x}] = stones[row][col];
            ctx.dead[Point{y, x}] = dead[row][col];
        }
    }
    return ctx;
}

Result<ColorGrid, ScoringError> area_scoring(const StoneGrid& stones, const DeadGrid& dead) {
    MORIV_TRY(check_grids(stones, dead));
    const Context ctx = make_context(stones, dead);
    const int height = ctx.height();
    const int width = ctx.width();
    Grid<bool> reach_black(height, width, false);
    Grid<bool> reach_white(height, width, false);
    // No blocks are passed, so only the stones shape the reach here.
    regions::mark_reach(ctx, nullptr, reach_black, reach_white);

    ColorGrid result(stones.size(), std::vector<Color>(stones.front().size(), NONE));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Point q{y, x};
            Color& out = result[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            // In a single row 0 1 0 2 with nothing dead, the left point is reached by black alone
            // and becomes 1, while the point between the stones is reached by both and stays 0.
            if (reach_white[q] && !reach_black[q]) {
                out = WHITE;
            } else if (reach_black[q] && !reach_white[q]) {
                out = BLACK;
            }
        }
    }
    return result;
}

Result<ScoreGrid, ScoringError> territory_scoring(const StoneGrid& stones,
                                                  const DeadGrid& dead,
                                                  bool score_false_eyes) {
    MORIV_TRY(check_grids(stones, dead));
    const Context ctx = make_context(stones, dead);
    const int height = ctx.height();
    const int width = ctx.width();

    Grid<Color> blocks(height, width, NONE);
    regions::mark_blocks(ctx, blocks);

    // Reach that ignores the blocks. It plays no part in forming regions; it is kept for the last
    // territory test, where a point the opponent reaches this way is refused.
    Grid<bool> strict_black(height, width, false);
    Grid<bool> strict_white(height, width, false);
    regions::mark_reach(ctx, nullptr, strict_black, strict_white);

    Grid<bool> reach_black(height, width, false);
    Grid<bool> reach_white(height, width, false);
    // The same walk with the blocks applied. These two grids decide the regions.
    regions::mark_reach(ctx, &blocks, reach_black, reach_white);

    Grid<int> region_ids(height, width, NO_ID);
    std::vector<ScoringRegion> scoring_regions;
    regions::mark_regions(ctx, blocks, reach_black, reach_white, region_ids, scoring_regions);

    Grid<int> chain_ids(height, width, NO_ID);
    std::vector<Chain> chains;
    regions::mark_chains(ctx, region_ids, chain_ids, chains);

    Grid<int> macrochain_ids(height, width, NO_ID);
    std::vector<Macrochain> macrochains;
    regions::mark_macrochains(ctx, blocks, region_ids, chain_ids, chains, macrochain_ids,
                              macrochains);

    Grid<int> eye_ids(height, width, NO_ID);
    std::vector<Eye> eye_list;
    // Also adds the eyes to their regions and macrochains. The false eye search and the sums per
    // region below read those lists.
    eyes::mark_potential_eyes(ctx, region_ids, scoring_regions, macrochain_ids, macrochains,
                              eye_ids, eye_list);

    Grid<bool> false_eyes(height, width, false);
    eyes::mark_false_eye_points(ctx, region_ids, macrochains, eye_list, false_eyes);

    eyes::mark_eye_values(ctx, chain_ids, chains, false_eyes, eye_list);

    // The second pass sees the eye values and real points just stored. It needs a fresh grid
    // because a pass sets points and never clears them, and because both results are reported.
    Grid<bool> unscorable(height, width, false);
    eyes::mark_false_eye_points(ctx, region_ids, macrochains, eye_list, unscorable);

    // A dead stone on an unscorable false eye point spoils the points beside it too.
    PointSet extra_for_black;
    PointSet extra_for_white;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Point q{y, x};
            if (!unscorable[q] || ctx.stone(q) == 0 || !ctx.is_dead(q))
                continue;
            // A dead white stone lies in what would be Black's area, so it spoils points for
            // Black, and the reverse. Neighbours off the board may enter the set but are never
            // looked up.
            PointSet& target = ctx.stone(q) == WHITE ? extra_for_black : extra_for_white;
            for (Point n : neighbours(q))
                target.insert(n);
        }
    }

    // A region without eyes keeps the sum 0 and so counts as seki below.
    std::vector<std::int32_t> region_eye_sums(scoring_regions.size(), 0);
    for (std::size_t r = 0; r < scoring_regions.size(); ++r) {
        for (int e : scoring_regions[r].eyes) {
            region_eye_sums[r] += eye_list[static_cast<std::size_t>(e)].eye_value;
        }
    }

    ScoreGrid result(stones.size(), std::vector<PointScore>(stones.front().size()));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Point q{y, x};
            PointScore& out = result[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            const int region = region_ids[q];
            // A point without a region has no colour to score for, so its other fields keep their
            // defaults.
            if (region == NO_ID) {
                out.dame = true;
                continue;
            }
            const Color c = scoring_regions[static_cast<std::size_t>(region)].color;
            // Two eyes worth 1 each, or one worth 2, reach the limit. With a single eye worth 1
            // every point of the region, stones included, gets the seki colour and none becomes
            // territory.
            if (region_eye_sums[static_cast<std::size_t>(region)] < 2)
                out.seki = c;
            out.false_eye = false_eyes[q] != 0;
            out.unscorable_false_eye = unscorable[q] != 0;
            const PointSet& extra = c == BLACK ? extra_for_black : extra_for_white;
            if ((ctx.stone(q) == 0 || ctx.is_dead(q)) && extra.contains(q)) {
                out.unscorable_false_eye = true;
            }
            if (eye_ids[q] != NO_ID)
                out.eye_value = eye_list[static_cast<std::size_t>(eye_ids[q])].eye_value;
            if (chain_ids[q] == NO_ID)
                invariant_failed("every point is in a chain");
            // A living stone of the region's own colour is not territory, but its seki and false
            // eye fields are already filled in.
            if (ctx.is_live(q, c))
                continue;
            const Chain& chain = chains[static_cast<std::size_t>(chain_ids[q])];
            const Grid<bool>& opponent_strict = c == BLACK ? strict_white : strict_black;
            // All conditions must hold: no seki, no false eye unless those are scored, a chain
            // whose common region is set and is this region, and no opponent reach even with the
            // blocks ignored.
            if (out.seki == NONE && (score_false_eyes || !out.unscorable_false_eye) &&
                chain.common_region != NO_ID && chain.common_region == region &&
                !opponent_strict[q]) {
                out.territory = c;
            }
        }
    }
    return result;
}

}  // namespace moriv::goscorer
