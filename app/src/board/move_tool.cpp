/*
 * Works out what a press lifts, how far it may travel and which edits put it down again. start
 * runs pick_up on the node's position and ties the result to its node and document; clamp_offset
 * then limits an offset, and move_selection turns the drag and an offset into commands.
 * move_selection does not limit the offset as a whole, so it expects one that has been through
 * clamp_offset. Lifted stones store their colour as one less than the board's value, and the two
 * are converted on the way in and out.
 */
#include "board/move_tool.h"

#include <algorithm>

#include "board/pick_up.h"

namespace moriv::app::move_tool {
namespace {

// Holds a value at the ends of the byte range instead of letting it wrap: -1 becomes 0, not 255.
// Each coordinate is limited alone, so an offset that is too large would squash a shape rather
// than stop it.
std::uint8_t byte_of(std::int32_t v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0, 255));
}

}  // namespace

std::optional<MoveSelection> pick_up(std::uint8_t column,
                                     std::uint8_t row,
                                     const game::Board& board,
                                     std::span<const game::Region> includes,
                                     std::span<const game::Region> excludes) {
    const game::Point press{column, row};
    if (!board.on_board(press))
        return std::nullopt;
    // Only the including regions decide this; a press on an excluded point inside one still lifts
    // the whole selection.
    const bool in_region =
        std::any_of(includes.begin(), includes.end(),
                    [&](const game::Region& r) { return game::region::contains(r, press); });
    MoveSelection out;
    if (in_region) {
        const std::size_t width = board.width();
        const std::size_t points = width * board.height();
        for (std::size_t i = 0; i < points; ++i) {
            const game::Point p{static_cast<std::uint8_t>(i % width),
                                static_cast<std::uint8_t>(i / width)};
            const std::uint8_t stone = board.at(p);
            // The board holds 0 for an empty point, so subtracting 1 from a stone's value gives 0
            // or 1 and is valid only after the test for 0.
            if (stone != 0 && game::region::allowed(includes, excludes, p))
                out.stones.push_back({p.x, p.y, static_cast<std::uint8_t>(stone - 1)});
        }
        // All the regions travel together, not just the pressed one. The result is therefore a
        // selection even when no stone was lifted.
        for (std::size_t i = 0; i < includes.size(); ++i)
            out.regions.push_back(i);
        return out;
    }
    const std::uint8_t stone = board.at(press);
    if (stone == 0)
        return std::nullopt;
    out.stones.push_back({column, row, static_cast<std::uint8_t>(stone - 1)});
    return out;
}

std::optional<MoveDrag> start(const game::Game& game,
                              game::NodeKey node,
                              std::uint64_t document,
                              game::Point press) {
    const auto position = game.position(node);
    auto picked =
        pick_up(press.x, press.y, *position, game.analysis_regions(), game.analysis_exclusions());
    if (!picked)
        return std::nullopt;
    MoveDrag drag;
    drag.stones = std::move(picked->stones);
    drag.regions = std::move(picked->regions);
    drag.node = node;
    drag.document = document;
    drag.press = press;
    return drag;
}

std::pair<std::int32_t, std::int32_t> clamp_offset(const MoveDrag& drag,
                                                   std::span<const game::Region> regions,
                                                   std::uint8_t width,
                                                   std::uint8_t height,
                                                   std::int32_t dx,
                                                   std::int32_t dy) {
    std::vector<std::int32_t> xs;
    std::vector<std::int32_t> ys;
    for (const LiftedStone& s : drag.stones) {
        xs.push_back(s.x);
        ys.push_back(s.y);
    }
    for (const std::size_t i : drag.regions) {
        if (i >= regions.size())
            continue;
        // Both corners count as occupied points, so the limits below treat them just like stones.
        xs.insert(xs.end(), {regions[i].x0, regions[i].x1});
        ys.insert(ys.end(), {regions[i].y0, regions[i].y1});
    }
    // minmax_element on an empty list returns its end, which must not be dereferenced. xs and ys
    // grow together, so testing one is enough.
    if (xs.empty())
        return {0, 0};
    const auto [min_x, max_x] = std::minmax_element(xs.begin(), xs.end());
    const auto [min_y, max_y] = std::minmax_element(ys.begin(), ys.end());
    // A selection wider or taller than the board (a region pasted from a larger board) cannot
    // move along that axis at all; clamping into an empty range would shift everything to
    // one edge.
    const auto keep = [](std::int32_t d, std::int32_t lo, std::int32_t hi) {
        return lo > hi ? 0 : std::clamp(d, lo, hi);
    };
    // On a board 19 wide, a selection spanning columns 3 to 5 may move by -3 to 13. One spanning 0
    // to 20 gives the range 0 to -2, which std::clamp does not accept, so that axis yields 0.
    return {keep(dx, -*min_x, width - 1 - *max_x), keep(dy, -*min_y, height - 1 - *max_y)};
}

std::vector<board_edits::PointEdit> shifted_points(std::span<const LiftedStone> stones,
                                                   std::int32_t dx,
                                                   std::int32_t dy) {
    std::vector<board_edits::PointEdit> out;
    out.reserve(stones.size() * 2);
    // The old points are all emptied before any stone is set, because a stone may land where
    // another one stood. Moving (3,3) and (4,3) right by one empties both, then sets (4,3) and
    // (5,3); done stone by stone, emptying (4,3) would wipe out the first arrival.
    for (const LiftedStone& s : stones)
        out.push_back({s.x, s.y, 0});
    for (const LiftedStone& s : stones) {
        out.push_back(
            {byte_of(s.x + dx), byte_of(s.y + dy), static_cast<std::uint8_t>(s.colour + 1)});
    }
    return out;
}

void move_selection(ActionContext& context,
                    const MoveDrag& drag,
                    std::int32_t dx,
                    std::int32_t dy) {
    if (dx == 0 && dy == 0)
        return;
    // A working copy: the game's own list changes only through the command built below.
    std::vector<game::Region> regions = context.game.analysis_regions();
    bool moved = false;
    for (const std::size_t i : drag.regions) {
        if (i >= regions.size())
            continue;
        const game::Region r = regions[i];
        const std::uint8_t x0 = byte_of(r.x0 + dx);
        const std::uint8_t x1 = byte_of(r.x1 + dx);
        const std::uint8_t y0 = byte_of(r.y0 + dy);
        const std::uint8_t y1 = byte_of(r.y1 + dy);
        regions[i] =
            game::Region{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
        moved = true;
    }
    std::vector<game::Command> commands;
    if (moved) {
        // The command carries both lists, so the exclusions are passed along as they are; they do
        // not move with the drag.
        commands.emplace_back(
            game::command::SetRegions{regions, context.game.analysis_exclusions(), context.cursor});
    }
    if (!drag.stones.empty()) {
        game::command::SetSetupPoints set{context.cursor, {}};
        for (const board_edits::PointEdit& p : shifted_points(drag.stones, dx, dy))
            set.entries.emplace_back(game::Point{p.x, p.y}, p.value);
        commands.emplace_back(std::move(set));
    }
    if (commands.empty())
        return;
    // A lone command is applied directly; regions and stones together go into one batch so that a
    // single undo takes back both.
    if (commands.size() == 1) {
        apply_edit(context, std::move(commands.front()));
        return;
    }
    apply_edit(context, game::command::Batch{std::move(commands)});
}

}  // namespace moriv::app::move_tool
