#include "board/analysis_regions.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "i18n/i18n.h"
#include "notices.h"

namespace moriv::app::regions {
namespace {

bool whole_board(game::Region r, std::uint8_t width, std::uint8_t height) {
    return r.x0 == 0 && r.y0 == 0 && r.x1 + 1 == width && r.y1 + 1 == height;
}

bool one_point(game::Region r) {
    return r.x0 == r.x1 && r.y0 == r.y1;
}

bool holds(std::span<const game::Region> list, game::Region r) {
    return std::find(list.begin(), list.end(), r) != list.end();
}

// One set-regions edit at the cursor, both lists written.
void write(ActionContext& context,
           std::vector<game::Region> includes,
           std::vector<game::Region> excludes) {
    if (game::region::lists_equal(includes, context.game.analysis_regions()) &&
        game::region::lists_equal(excludes, context.game.analysis_exclusions()))
        return;
    apply_edit(context,
               game::command::SetRegions{std::move(includes), std::move(excludes), context.cursor});
}

std::pair<std::uint8_t, std::uint8_t> size_of(const ActionContext& context) {
    const auto position = context.game.position(context.cursor);
    return {position->width(), position->height()};
}

}  // namespace

std::vector<game::Region> after_set(std::span<const game::Region> regions,
                                    game::Region region,
                                    bool add,
                                    std::uint8_t width,
                                    std::uint8_t height) {
    if (whole_board(region, width, height))
        return {};
    std::vector<game::Region> out(regions.begin(), regions.end());
    if (one_point(region) && holds(regions, region)) {
        out.erase(std::remove(out.begin(), out.end(), region), out.end());
        return out;
    }
    if (!add)
        return {region};
    if (!holds(out, region))
        out.push_back(region);
    return out;
}

std::optional<std::vector<game::Region>> after_exclusion(std::span<const game::Region> includes,
                                                         std::span<const game::Region> excludes,
                                                         game::Region region,
                                                         std::uint8_t width,
                                                         std::uint8_t height,
                                                         ExclusionRefused* refused) {
    std::vector<game::Region> out(excludes.begin(), excludes.end());
    if (holds(excludes, region)) {
        if (includes.empty())
            return std::nullopt;
    } else {
        out.push_back(region);
    }
    // The include regions go with the edit, so only the exclusions decide what is left.
    for (std::uint8_t y = 0; y < height; ++y) {
        for (std::uint8_t x = 0; x < width; ++x) {
            if (game::region::allowed({}, out, game::Point{x, y}))
                return out;
        }
    }
    if (refused != nullptr)
        refused->covers_all = true;
    return std::nullopt;
}

void set_region(ActionContext& context, game::Region region, bool add) {
    const auto [width, height] = size_of(context);
    write(context, after_set(context.game.analysis_regions(), region, add, width, height), {});
}

void add_exclusion(ActionContext& context, game::Region region) {
    const auto [width, height] = size_of(context);
    ExclusionRefused refused;
    auto excludes =
        after_exclusion(context.game.analysis_regions(), context.game.analysis_exclusions(), region,
                        width, height, &refused);
    if (!excludes) {
        if (refused.covers_all)
            context.notices.warn(i18n::tr("board-notice-exclusion-covers-all"));
        return;
    }
    write(context, {}, std::move(*excludes));
}

void clear_exclusions(ActionContext& context) {
    write(context, context.game.analysis_regions(), {});
}

void clear_all(ActionContext& context) {
    write(context, {}, {});
}

std::optional<game::Region> pending(const game::BoardGeometry& geometry,
                                    const RegionDrag& drag,
                                    game::Vec2 pointer) {
    if (std::isnan(pointer.x) || std::isnan(pointer.y))
        return std::nullopt;
    const auto a = game::geometry::point_at(geometry, drag.press);
    const auto b = game::geometry::point_at(geometry, pointer);
    if (!a || !b)
        return std::nullopt;
    return game::region::spanning(*a, *b);
}

}  // namespace moriv::app::regions
