/*
 * Builds the point edits for a stone transform and leaves the board itself untouched.
 * transform_edit walks each region's rectangle, lists the stones it takes as clears, and asks
 * moved_point where each one lands, which becomes a set. The clears and sets are then played out
 * in a map and compared with the board, so a transform without effect yields an empty edit. Region
 * corners may come in any order, since they are sorted before use.
 */
#include "board/transforms.h"

#include <algorithm>
#include <map>
#include <vector>

namespace moriv::app::board_transforms {
namespace {

bool inside(game::Point p, const game::Region& r) {
    return p.x >= std::min(r.x0, r.x1) && p.x <= std::max(r.x0, r.x1) &&
           p.y >= std::min(r.y0, r.y1) && p.y <= std::max(r.y0, r.y1);
}

game::Region normalised(const game::Region& r) {
    return game::Region{std::min(r.x0, r.x1), std::min(r.y0, r.y1), std::max(r.x0, r.x1),
                        std::max(r.y0, r.y1)};
}

}  // namespace

// The turn and the diagonal mirror swap the offsets from the rectangle's top-left corner, so a
// point can leave a rectangle that is not square and still be kept if it is on the board. Rotating
// (2,3) in the rectangle 2,3 to 4,5 gives x = 2 + (5 - 3) = 4 and y = 3 + (2 - 2) = 3, the
// top-right corner.
std::optional<game::Point> moved_point(game::Point p,
                                       const game::Region& region,
                                       Transform transform,
                                       std::uint8_t width,
                                       std::uint8_t height) {
    const game::Region b = normalised(region);
    int x = p.x;
    int y = p.y;
    switch (transform) {
        case Transform::Rotate:
            x = b.x0 + (b.y1 - p.y);
            y = b.y0 + (p.x - b.x0);
            break;
        case Transform::FlipHorizontal:
            x = b.x0 + b.x1 - p.x;
            break;
        case Transform::FlipVertical:
            y = b.y0 + b.y1 - p.y;
            break;
        case Transform::FlipDiagonal:
            x = b.x0 + (p.y - b.y0);
            y = b.y0 + (p.x - b.x0);
            break;
        case Transform::InvertColors:
            break;
    }
    // Checked while x and y are still ints: the narrowing casts below would wrap an outside value
    // back into range.
    if (x < 0 || y < 0 || x >= width || y >= height)
        return std::nullopt;
    return game::Point{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
}

board_edits::RegionEdit transform_edit(const game::Board& board,
                                       std::span<const game::Region> regions,
                                       std::span<const game::Region> exclusions,
                                       Transform transform) {
    const std::uint8_t w = board.width();
    const std::uint8_t h = board.height();
    std::vector<game::Region> boxes(regions.begin(), regions.end());
    if (boxes.empty())
        boxes.push_back(
            game::Region{0, 0, static_cast<std::uint8_t>(w - 1), static_cast<std::uint8_t>(h - 1)});
    std::vector<board_edits::PointEdit> clears;
    std::vector<board_edits::PointEdit> sets;
    std::vector<game::Point> taken;
    for (const game::Region& box : boxes) {
        const game::Region b = normalised(box);
        for (int y = b.y0; y <= std::min<int>(b.y1, h - 1); ++y) {
            for (int x = b.x0; x <= std::min<int>(b.x1, w - 1); ++x) {
                const game::Point p{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
                const std::uint8_t stone = board.at(p);
                // Where regions overlap, the first one to reach a stone moves it, and later ones
                // pass over it.
                if (stone == 0 || std::find(taken.begin(), taken.end(), p) != taken.end())
                    continue;
                if (std::any_of(exclusions.begin(), exclusions.end(),
                                [&](const game::Region& e) { return inside(p, e); }))
                    continue;
                taken.push_back(p);
                clears.push_back({p.x, p.y, 0});
                const std::uint8_t colour = transform == Transform::InvertColors
                                                ? static_cast<std::uint8_t>(3 - stone)
                                                : stone;
                if (auto to = moved_point(p, b, transform, w, h))
                    sets.push_back({to->x, to->y, colour});
            }
        }
    }
    // Nothing changes when every stone lands on a point holding its own colour already.
    std::map<std::pair<int, int>, std::uint8_t> after;
    for (const auto& e : clears)
        after[{e.x, e.y}] = 0;
    for (const auto& e : sets)
        after[{e.x, e.y}] = e.value;
    // A black stone in the middle of a turned 3 by 3 region is cleared to 0, then set to 1 again,
    // so it counts as unchanged. With no stones taken the map is empty and this is true as well.
    const bool same = std::all_of(after.begin(), after.end(), [&](const auto& entry) {
        const game::Point p{static_cast<std::uint8_t>(entry.first.first),
                            static_cast<std::uint8_t>(entry.first.second)};
        return board.at(p) == entry.second;
    });
    board_edits::RegionEdit out;
    if (same)
        return out;
    // Clears lead because a stone may land on a point another stone has just left, and a later
    // clear there would wipe it out.
    out.points = std::move(clears);
    out.points.insert(out.points.end(), sets.begin(), sets.end());
    return out;
}

}  // namespace moriv::app::board_transforms
