/*
 * Lists the stones a copy takes and maps copied regions to a paste target. Both corners of a
 * region go through placed_corner as offsets within the copied box, and the rectangle is rebuilt
 * from the two results. The arithmetic is done in int, and coordinate narrows it to a byte at the
 * very end.
 */
#include "board/region_paste.h"

#include "moriv/base/assert.h"

namespace moriv::app::board {
namespace {

std::uint8_t coordinate(int v) {
    MORIV_ASSERT(v >= 0 && v <= 255 && "a placed region stays within a byte's points");
    return static_cast<std::uint8_t>(v);
}

// Where one corner of a region lands: (dx, dy) is its place in the box.
game::Point placed_corner(int dx, int dy, CopiedBox box, PasteTransform t, int tx, int ty) {
    const int w = box.width;
    const int h = box.height;
    switch (t) {
        case PasteTransform::QuarterTurn:
            // The old bottom row becomes the left column. In a box 3 wide and 5 high, offset (0,
            // 4) lands on (0, 0) and offset (0, 0) on (4, 0).
            return {coordinate(tx + (h - 1) - dy), coordinate(ty + dx)};
        case PasteTransform::MirrorLeftRight:
            return {coordinate(tx + (w - 1) - dx), coordinate(ty + dy)};
        case PasteTransform::MirrorTopBottom:
            return {coordinate(tx + dx), coordinate(ty + (h - 1) - dy)};
        case PasteTransform::Transpose:
            return {coordinate(tx + dy), coordinate(ty + dx)};
        case PasteTransform::Unchanged:
            break;
    }
    return {coordinate(tx + dx), coordinate(ty + dy)};
}

}  // namespace

std::vector<PlacedStone> region_stones(const game::Board& board,
                                       std::span<const game::Region> includes,
                                       std::span<const game::Region> excludes,
                                       bool whole_board) {
    std::vector<PlacedStone> out;
    // This must come before the loop, so that two empty lists mean no stones here instead of being
    // left to the region test.
    if (!whole_board && includes.empty() && excludes.empty())
        return out;
    for (std::uint8_t y = 0; y < board.height(); ++y) {
        for (std::uint8_t x = 0; x < board.width(); ++x) {
            const game::Point p{x, y};
            const std::uint8_t v = board.at(p);
            if (v == 0)
                continue;
            // A board value of 1 is black; any other value that is not empty is reported as white.
            if (whole_board || game::region::allowed(includes, excludes, p))
                out.push_back({x, y, v != 1});
        }
    }
    return out;
}

std::vector<game::Region> placed_regions(std::span<const game::Region> regions,
                                         CopiedBox box,
                                         PasteTransform transform,
                                         std::uint8_t tx,
                                         std::uint8_t ty) {
    std::vector<game::Region> out;
    out.reserve(regions.size());
    for (const game::Region& r : regions) {
        const int dx0 = r.x0 - box.x0;
        const int dy0 = r.y0 - box.y0;
        const int dx1 = r.x1 - box.x0;
        const int dy1 = r.y1 - box.y0;
        // Turning or mirroring can swap which corner is the smaller. Mirrored left to right in a
        // box 5 wide, columns 0 to 1 become 4 and 3, and spanning has to put them back in order as
        // 3 to 4.
        out.push_back(game::region::spanning(placed_corner(dx0, dy0, box, transform, tx, ty),
                                             placed_corner(dx1, dy1, box, transform, tx, ty)));
    }
    return out;
}

}  // namespace moriv::app::board
