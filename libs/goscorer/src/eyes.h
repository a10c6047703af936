#pragma once
// Second stage of territory scoring: potential eyes, false eye points and eye values.
#include <vector>

#include "model.h"

namespace moriv::goscorer::eyes {

// Cuts every region into potential eyes (4-connected empty points and dead stones, bounded
// by living stones) and records which macrochain touches which eye through which points.
void mark_potential_eyes(const Context& ctx,
                         const Grid<int>& region_ids,
                         std::vector<ScoringRegion>& regions,
                         const Grid<int>& macrochain_ids,
                         std::vector<Macrochain>& macrochains,
                         Grid<int>& eye_ids,
                         std::vector<Eye>& eyes);

// Sets the points at the edge of an eye whose same-region neighbours are not linked except
// through the point itself. Reads eye values and real points, so a second pass after the
// eyes are valued finds fewer points.
void mark_false_eye_points(const Context& ctx,
                           const Grid<int>& region_ids,
                           const std::vector<Macrochain>& macrochains,
                           const std::vector<Eye>& eyes,
                           Grid<bool>& false_eyes);

// The search behind one examined point `p` of eye `eye`, starting from macrochain `start`.
// True when every same-region neighbour of p is linked to the others without passing p.
bool links_all_neighbours(const Context& ctx,
                          const Grid<int>& region_ids,
                          const std::vector<Macrochain>& macrochains,
                          const std::vector<Eye>& eyes,
                          int eye,
                          Point p,
                          int start);

// Values every eye 0, 1 or 2 from its shape and fills its real points.
void mark_eye_values(const Context& ctx,
                     const Grid<int>& chain_ids,
                     const std::vector<Chain>& chains,
                     const Grid<bool>& false_eyes,
                     std::vector<Eye>& eyes);

// True when `p` is empty and a stone of colour `owner` could be placed there without being
// captured at once: some neighbour is not an opponent stone, or is one in atari.
bool is_playable(const Context& ctx,
                 const Grid<int>& chain_ids,
                 const std::vector<Chain>& chains,
                 Point p,
                 Color owner);

// The 4-connected pieces of `points` less `excluded`.
std::vector<PointSet> split_pieces(const PointSet& points, const PointSet& excluded);

}  // namespace moriv::goscorer::eyes
