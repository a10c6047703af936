#include "board/analysis_regions.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/app.h"
#include "app/board_views.h"
#include "app/engine.h"
#include "i18n/i18n.h"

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

bool carries_region(const App& app, const game::BoardGeometry& geometry, const GestureFrame& f) {
    if (!f.region_tool || f.add)
        return false;
    const auto p = game::geometry::point_at(geometry, f.press);
    if (!p)
        return false;
    const auto& includes = app.doc.game().analysis_regions();
    return std::any_of(includes.begin(), includes.end(),
                       [&](const game::Region& r) { return game::region::contains(r, *p); });
}

void gesture_step(App& app, const game::BoardGeometry& geometry, const GestureFrame& frame) {
    std::optional<RegionDrag>& drag = app.board_input.region_drag;
    // A drag belongs to the node and record it began on.
    if (drag && (drag->node != app.doc.current || drag->document != app.doc.document.id))
        drag.reset();
    game::NodeKey cursor = app.doc.current;
    bool acted = false;
    {
        ActionContext context = board_views::action_context(app, cursor);
        if (frame.double_clicked) {
            if (frame.exclude)
                clear_exclusions(context);
            else
                clear_all(context);
            acted = true;
        } else if (frame.clicked) {
            if (const auto p = game::geometry::point_at(geometry, frame.pointer)) {
                const game::Region one{p->x, p->y, p->x, p->y};
                if (frame.exclude)
                    add_exclusion(context, one);
                else
                    set_region(context, one, frame.add);
                acted = true;
            }
        }
        if (frame.drag_started && !carries_region(app, geometry, frame))
            drag = RegionDrag{frame.press, frame.add, frame.exclude, app.doc.current,
                              app.doc.document.id};
        if (frame.drag_stopped && drag) {
            const RegionDrag ended = *std::exchange(drag, std::nullopt);
            if (const auto r = pending(geometry, ended, frame.pointer)) {
                if (ended.exclude)
                    add_exclusion(context, *r);
                else
                    set_region(context, *r, ended.add);
                acted = true;
            }
        }
    }
    if (acted)
        engine::go_to_node(app, cursor);
}

}  // namespace moriv::app::regions
