/*
 * Turns, mirrors, recolours, copies and places blocks of stones, handing back lists of point edits
 * and leaving the board itself untouched. fit_region and copy_region work inside the box from
 * bounding_box, and a clip made by copy_region is what place_region puts down. Edit lists that
 * move or place stones put the emptied points first and the stones after them, so they have to be
 * applied in order.
 */
#include "board/region_transform.h"

#include <algorithm>

namespace moriv::app::region_transform {
namespace {

using board_edits::PointEdit;

// Narrows without a check: a value outside 0 to 255 wraps round, so callers must have settled the
// range first.
std::uint8_t region_byte(int v) {
    return static_cast<std::uint8_t>(v);
}

bool in_selection(std::span<const game::Region> regions,
                  std::span<const game::Region> exclusions,
                  game::Point p) {
    return game::region::allowed(regions, exclusions, p);
}

// Where (dx, dy) of a w × h box goes under the transform, relative to the new corner.
std::pair<int, int> mapped_offset(int dx, int dy, int w, int h, RegionCommand transform) {
    switch (transform) {
        case RegionCommand::Rotate:
            return {h - 1 - dy, dx};
        case RegionCommand::FlipHorizontal:
            return {w - 1 - dx, dy};
        case RegionCommand::FlipVertical:
            return {dx, h - 1 - dy};
        case RegionCommand::FlipDiagonal:
            return {dy, dx};
        // Inverting needs each stone to stay where it is, so it shares the identity mapping with
        // the commands that are no transforms. With every command listed and no default, compilers
        // can warn about a new one left out.
        case RegionCommand::InvertColors:
        case RegionCommand::Copy:
        case RegionCommand::Cut:
        case RegionCommand::Delete:
        case RegionCommand::Paste:
            break;
    }
    return {dx, dy};
}

// Must name exactly the transforms for which mapped_offset exchanges the axes; otherwise the fit
// test would measure a box of the wrong shape.
bool turns_box(RegionCommand transform) {
    return transform == RegionCommand::Rotate || transform == RegionCommand::FlipDiagonal;
}

}  // namespace

game::Region bounding_box(const game::Board& board, std::span<const game::Region> regions) {
    if (regions.empty())
        return {0, 0, region_byte(board.width() - 1), region_byte(board.height() - 1)};
    // Starting from the first region needs no artificial starting limits; it is merely compared
    // with itself once.
    game::Region box = regions.front();
    for (const game::Region& r : regions) {
        box.x0 = std::min(box.x0, r.x0);
        box.y0 = std::min(box.y0, r.y0);
        box.x1 = std::max(box.x1, r.x1);
        box.y1 = std::max(box.y1, r.y1);
    }
    return box;
}

Result<board_edits::RegionEdit, FitFailure> fit_region(const game::Board& board,
                                                       std::span<const game::Region> regions,
                                                       std::span<const game::Region> exclusions,
                                                       RegionCommand transform) {
    const game::Region box = bounding_box(board, regions);
    const int w = box.x1 - box.x0 + 1;
    const int h = box.y1 - box.y0 + 1;
    const int nw = turns_box(transform) ? h : w;
    const int nh = turns_box(transform) ? w : h;
    // With no regions the box is the whole board, so a quarter turn of a 19 × 13 board fails here:
    // it would need 19 rows.
    if (nw > board.width() || nh > board.height())
        return fail(FitFailure{false});
    // Pulls the corner left or up just as far as needed. A region on columns 16 to 18 and 5 rows
    // high is 5 wide once rotated, so on a 19 wide board its left column becomes min(16, 14) = 14.
    const int nx0 = std::min<int>(box.x0, board.width() - nw);
    const int ny0 = std::min<int>(box.y0, board.height() - nh);
    const auto place = [&](int x, int y) {
        const auto [mx, my] = mapped_offset(x - box.x0, y - box.y0, w, h, transform);
        return game::Point{region_byte(nx0 + mx), region_byte(ny0 + my)};
    };
    // Without regions or exclusions every stone takes part, whereas copy_region and
    // stones_in_selection take none in that case.
    const bool everything = regions.empty() && exclusions.empty();
    board_edits::RegionEdit edit;
    // Kept apart until all old points are emptied, because a stone may land where another selected
    // stone stood. Mirroring two neighbours point by point would empty the second point after the
    // first stone had been set there, and lose that stone.
    std::vector<PointEdit> placed;
    for (int y = box.y0; y <= box.y1; ++y) {
        for (int x = box.x0; x <= box.x1; ++x) {
            const game::Point p{region_byte(x), region_byte(y)};
            const std::uint8_t stone = board.at(p);
            if (stone == 0 || (!everything && !in_selection(regions, exclusions, p)))
                continue;
            const game::Point to = place(x, y);
            // One stone landing in an exclusion rejects the whole transform, and the edit built so
            // far is dropped. Empty points that map into an exclusion do not matter.
            for (const game::Region& e : exclusions) {
                if (game::region::contains(e, to))
                    return fail(FitFailure{true});
            }
            std::uint8_t value = stone;
            if (transform == RegionCommand::InvertColors)
                value = stone == 1 ? 2 : 1;
            edit.points.push_back({p.x, p.y, 0});
            placed.push_back({to.x, to.y, value});
        }
    }
    edit.points.insert(edit.points.end(), placed.begin(), placed.end());
    std::vector<game::Region> moved;
    // Regions take the same mapping as the stones, including the pulled corner, so they still
    // enclose them. Two opposite corners suffice, since a quarter turn or mirror keeps a rectangle
    // a rectangle.
    for (const game::Region& r : regions)
        moved.push_back(game::region::spanning(place(r.x0, r.y0), place(r.x1, r.y1)));
    edit.regions = std::move(moved);
    edit.exclusions.assign(exclusions.begin(), exclusions.end());
    return edit;
}

std::optional<StoneClip> copy_region(const game::Board& board,
                                     std::span<const game::Region> regions,
                                     std::span<const game::Region> exclusions) {
    // Having no selection differs from a selection without stones: the latter still yields a clip
    // with its size, and placing that clip empties a rectangle. With exclusions alone the box is
    // the whole board.
    if (regions.empty() && exclusions.empty())
        return std::nullopt;
    const game::Region box = bounding_box(board, regions);
    StoneClip clip;
    clip.x0 = box.x0;
    clip.y0 = box.y0;
    clip.width = region_byte(box.x1 - box.x0 + 1);
    clip.height = region_byte(box.y1 - box.y0 + 1);
    for (int y = box.y0; y <= box.y1; ++y) {
        for (int x = box.x0; x <= box.x1; ++x) {
            const game::Point p{region_byte(x), region_byte(y)};
            const std::uint8_t stone = board.at(p);
            // The clip stores colours from 0, so board values 1 and 2 become 0 and 1; place_region
            // adds the 1 back.
            if (stone != 0 && in_selection(regions, exclusions, p))
                clip.stones.push_back(
                    {region_byte(x - box.x0), region_byte(y - box.y0), region_byte(stone - 1)});
        }
    }
    return clip;
}

std::vector<PointEdit> stones_in_selection(const game::Board& board,
                                           std::span<const game::Region> regions,
                                           std::span<const game::Region> exclusions) {
    std::vector<PointEdit> out;
    if (regions.empty() && exclusions.empty())
        return out;
    // The whole board is scanned, not the bounding box. As each edit carries the value 0, applying
    // the list removes the selected stones.
    for (int y = 0; y < board.height(); ++y) {
        for (int x = 0; x < board.width(); ++x) {
            const game::Point p{region_byte(x), region_byte(y)};
            if (board.at(p) != 0 && in_selection(regions, exclusions, p))
                out.push_back({p.x, p.y, 0});
        }
    }
    return out;
}

std::optional<Placement> place_region(const game::Board& board,
                                      const StoneClip& clip,
                                      std::uint8_t x,
                                      std::uint8_t y) {
    // An empty clip must be refused as well: at corner 0 a width of 0 would make the right edge
    // -1, which narrows to 255.
    if (clip.width == 0 || clip.height == 0 || clip.width > board.width() ||
        clip.height > board.height()) {
        return std::nullopt;
    }
    // A clip 4 wide aimed at column 17 of a 19 wide board starts at column 15. The size check
    // above keeps this from going negative.
    const int cx = std::min<int>(x, board.width() - clip.width);
    const int cy = std::min<int>(y, board.height() - clip.height);
    Placement out;
    out.rect = {region_byte(cx), region_byte(cy), region_byte(cx + clip.width - 1),
                region_byte(cy + clip.height - 1)};
    for (int py = out.rect.y0; py <= out.rect.y1; ++py) {
        for (int px = out.rect.x0; px <= out.rect.x1; ++px) {
            // Only occupied points need emptying, so the list stays short on a sparse board.
            if (board.at(game::Point{region_byte(px), region_byte(py)}) != 0)
                out.points.push_back({region_byte(px), region_byte(py), 0});
        }
    }
    // These follow the emptying edits, so a point that held a stone and receives a new one appears
    // twice, and the later entry has to win. Offsets must lie within the clip's size, as nothing
    // checks them here.
    for (const ClipStone& s : clip.stones)
        out.points.push_back(
            {region_byte(cx + s.dx), region_byte(cy + s.dy), region_byte(s.colour + 1)});
    return out;
}

}  // namespace moriv::app::region_transform
