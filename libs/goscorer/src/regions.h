#pragma once
// First stage of territory scoring: blocking points of local shapes, the reach of each
// colour, regions, chains and macrochains.
#include <vector>

#include "model.h"

namespace moriv::goscorer::regions {

// Marks the empty points that one of the local patterns makes a blocking point: 1 or 2 for
// the colour the pattern protects (a point matched for both ends up 2). `blocks` starts 0.
void mark_blocks(const Context& ctx, Grid<Color>& blocks);

// Fills each colour's reach from its living stones; a living opponent stone stops it, and
// with `blocks` given so does an opponent blocking point (which is itself still reached).
void mark_reach(const Context& ctx,
                const Grid<Color>* blocks,
                Grid<bool>& reach_black,
                Grid<bool>& reach_white);

// One colour's reach fill from one point.
void fill_reach(
    const Context& ctx, const Grid<Color>* blocks, Point start, Color c, Grid<bool>& reach);

// Numbers the regions: connected areas reached by one colour alone.
void mark_regions(const Context& ctx,
                  const Grid<Color>& blocks,
                  const Grid<bool>& reach_black,
                  const Grid<bool>& reach_white,
                  Grid<int>& region_ids,
                  std::vector<ScoringRegion>& regions);

void fill_region(const Context& ctx,
                 const Grid<Color>& blocks,
                 const Grid<bool>& reach_black,
                 const Grid<bool>& reach_white,
                 Point start,
                 int region,
                 Color c,
                 Grid<int>& region_ids);

// Cuts the board into chains of equal stone value and dead mark (empty points too).
void mark_chains(const Context& ctx,
                 const Grid<int>& region_ids,
                 Grid<int>& chain_ids,
                 std::vector<Chain>& chains);

void fill_chain(const Context& ctx,
                const Grid<int>& region_ids,
                Point start,
                int chain,
                Grid<int>& chain_ids,
                std::vector<Chain>& chains);

// Groups the living chains of each colour that touch through region-less points into
// macrochains; black's come first.
void mark_macrochains(const Context& ctx,
                      const Grid<Color>& blocks,
                      const Grid<int>& region_ids,
                      const Grid<int>& chain_ids,
                      const std::vector<Chain>& chains,
                      Grid<int>& macrochain_ids,
                      std::vector<Macrochain>& macrochains);

}  // namespace moriv::goscorer::regions
