// Gesture geometry, the decision of what letting go would do, and the per-frame step.
#include "moriv/docking/gesture.h"

#include <algorithm>
#include <cmath>

namespace moriv::docking::gesture {

// Works out what letting go of a gesture would do and carries it through the frames. step runs
// once per window and frame: the source window finds the target with hit_order and
// window_under_pointer, asks decide for an outcome, stores it as the preview, paints, and then
// ends or applies the gesture. Other windows' calls just paint and may cancel. The state shared
// between calls lives in dock.ui, where an empty gesture_source means that no gesture runs; decide
// itself changes nothing.
SplitDirection split_direction(Rect r, Vec2 p, SplitPreference preference) {
    // Distances to the nearest edge as shares of the side, so a long area doesn't favour one
    // direction. At (40, 100) in a 400 by 200 area dx is 0.1 and dy 0.5: the pointer is nearer the
    // left edge, which gives a vertical split with the new half first.
    float dx = std::fmin(p.x - r.min_x, r.max_x - p.x) / std::max(r.width(), 1.0f);
    float dy = std::fmin(p.y - r.min_y, r.max_y - p.y) / std::max(r.height(), 1.0f);
    SplitDirection out;
    switch (preference) {
        case SplitPreference::Horizontal:
            out.orientation = Orientation::Horizontal;
            break;
        case SplitPreference::Vertical:
            out.orientation = Orientation::Vertical;
            break;
        case SplitPreference::ByPointer:
            out.orientation = dy > dx ? Orientation::Vertical : Orientation::Horizontal;
            break;
    }
    bool vertical = out.orientation == Orientation::Vertical;
    float length = vertical ? r.width() : r.height();
    float t = ((vertical ? p.x : p.y) - (vertical ? r.min_x : r.min_y)) / std::max(length, 1.0f);
    out.new_first = t <= 0.5f;
    // Neither half may get less than MIN_HALF_SHARE of the length. An area too short for two such
    // halves is split evenly, which also keeps clamp from getting a lower bound above its upper
    // one.
    float m = MIN_HALF_SHARE / length;
    out.fraction = !(m < 0.5f) ? 0.5f : std::clamp(t, m, 1.0f - m);
    return out;
}

// Returns the first window in the given order whose dock rectangle holds the pointer, with the
// point in that window's own coordinates. Where windows overlap, the caller's order decides.
std::optional<WindowPoint> window_under_pointer(const std::vector<Window>& windows,
                                                const std::map<Window, WindowGeometry>& geometry,
                                                const WindowGeometry& current,
                                                Vec2 pointer) {
    for (const Window& w : windows) {
        auto it = geometry.find(w);
        if (it == geometry.end())
            continue;
        const WindowGeometry& g = it->second;
        Vec2 q = pointer;
        // Windows in one space share coordinates. Otherwise the point goes through the screen:
        // with origin 100 and scale 2, pointer 50 is at 300 - 100 = 200, and a window with origin
        // 0 and scale 1 sees it at 200. Without both placements the window is skipped.
        if (g.space != current.space) {
            if (!g.placement_known || !current.placement_known)
                continue;
            q.x = (current.origin.x + current.scale * pointer.x - g.origin.x) / g.scale;
            q.y = (current.origin.y + current.scale * pointer.y - g.origin.y) / g.scale;
        }
        if (g.dock_rect.contains(q))
            return WindowPoint{w, q};
    }
    return std::nullopt;
}

// The window itself comes first, then the focus order, the main window (nullopt) and the pop-outs
// by rising number. add drops duplicates, so the earliest place counts, and windows missing from
// the focus order are still tried.
std::vector<Window> hit_order(const Dock& dock, Window w) {
    std::vector<Window> order{w};
    auto add = [&](Window x) {
        if (std::find(order.begin(), order.end(), x) == order.end())
            order.push_back(x);
    };
    for (const Window& f : dock.ui.focus_order)
        add(f);
    add(std::nullopt);
    std::vector<std::uint64_t> numbers;
    for (const PopoutWindow& p : dock.popouts)
        numbers.push_back(p.number);
    std::sort(numbers.begin(), numbers.end());
    for (std::uint64_t n : numbers)
        add(n);
    return order;
}

GestureOutcome decide(const Dock& dock,
                      const GestureSource& s,
                      std::optional<WindowPoint> target,
                      std::optional<Vec2> screen,
                      Modifiers mods) {
    bool free = s.kind == GestureKind::Free;
    std::optional<Rect> source_rect = stored_area_rect(dock, s.area);
    // Tested before the target, because a pop-out may be let go outside every window.
    if (free && mods.shift && mods.command) {
        if (!source_rect)
            return outcome::None{};
        return outcome::PopOut{screen, *source_rect};
    }
    if (!target)
        return outcome::None{};
    const AreaRects* rects = ops::last_layout(dock.ui.area_rects, target->window);
    if (rects == nullptr || !rects->dock_rect.contains(target->point))
        return outcome::None{};
    // A point in the gap between areas lies in no leaf and gives None.
    const LeafRect* a = nullptr;
    for (const LeafRect& l : rects->layout.leaves) {
        if (l.rect.contains(target->point)) {
            a = &l;
            break;
        }
    }
    if (a == nullptr || !ops::window_open(dock, target->window))
        return outcome::None{};
    const DockTree& t = ops::window_tree(dock, target->window);
    Vec2 p = target->point;
    AreaRef at{target->window, a->key};

    if (target->window != s.area.window) {
        if (!ops::window_open(dock, s.area.window))
            return outcome::None{};
        const DockTree& u = ops::window_tree(dock, s.area.window);
        // Between windows only a dragged free gesture counts, and neither tree may be maximised.
        if (!free || !s.by_drag || t.maximised || u.maximised)
            return outcome::None{};
        if (mods.command)
            return outcome::Swap{at, a->rect, false, std::nullopt};
        // The main window's last area can't be split off or docked elsewhere. Swap is decided
        // above this check, so it is still offered for that area.
        if (!s.area.window && tree::leaf_count(dock.main) == 1)
            return outcome::None{};
        if (mods.shift) {
            SplitDirection d = split_direction(a->rect, p, SplitPreference::ByPointer);
            return outcome::Split{at, a->rect, d.fraction, d.orientation, d.new_first};
        }
        if (!source_rect)
            return outcome::None{};
        auto dt = dock::drop_target(t, rects->dock_rect, p, std::nullopt, source_rect->width(),
                                    source_rect->height(), dock.ui.points);
        if (!dt)
            return outcome::None{};
        return outcome::Dock{target->window, *dt};
    }

    if (free && mods.command) {
        if (a->key == s.area.key)
            return outcome::None{};
        return outcome::Swap{at, a->rect, true, source_rect};
    }
    // A plain drag docks. What falls through to the next block is a free gesture that is aimed by
    // click or dragged with shift, and it joins or splits.
    if (free && s.by_drag && !mods.shift) {
        if (!source_rect)
            return outcome::None{};
        auto dt = dock::drop_target(t, rects->dock_rect, p, s.area.key, source_rect->width(),
                                    source_rect->height(), dock.ui.points);
        if (!dt)
            return outcome::None{};
        return outcome::Dock{s.area.window, *dt};
    }
    if (free) {
        // A join needs the pointer in the source's sibling leaf and inside the edge zone between
        // the two; elsewhere the same gesture splits.
        if (tree::sibling_leaf(t, s.area.key) == a->key && source_rect &&
            dock::edge_zone(*source_rect, a->rect).contains(p)) {
            return outcome::Join{a->key, a->rect, dock::side_of(*source_rect, a->rect)};
        }
        SplitDirection d = split_direction(a->rect, p, SplitPreference::ByPointer);
        return outcome::Split{at, a->rect, d.fraction, d.orientation, d.new_first};
    }
    // Horizontal and Vertical gestures split just the area they started from.
    if (a->key != s.area.key)
        return outcome::None{};
    SplitDirection d =
        split_direction(a->rect, p,
                        s.kind == GestureKind::Horizontal ? SplitPreference::Horizontal
                                                          : SplitPreference::Vertical);
    return outcome::Split{at, a->rect, d.fraction, d.orientation, d.new_first};
}

StepResult step(Dock& dock,
                Window w,
                const GestureFrame& frame,
                const std::function<void()>& paint) {
    StepResult result;
    auto run_paint = [&] {
        if (paint)
            paint();
    };
    if (!dock.ui.gesture_source) {
        dock.ui.preview.reset();
        return result;
    }
    const AreaRects* rects = ops::last_layout(dock.ui.area_rects, w);
    if (rects == nullptr)
        return result;
    // A copy, since gesture_source is reset below before apply_gesture uses it.
    GestureSource s = *dock.ui.gesture_source;
    // The source window's call decides the outcome, so here the stored preview is painted as it
    // stands.
    if (s.area.window != w) {
        run_paint();
        if (frame.layer_clicked || frame.layer_cancelled || frame.escape) {
            dock.ui.gesture_source.reset();
        }
        return result;
    }
    if (!ops::area_valid(dock, s.area)) {
        dock.ui.gesture_source.reset();
        return result;
    }
    // A maximised window still gets its preview, but nothing is applied to it.
    bool maximised = ops::window_tree(dock, w).maximised.has_value();
    Rect dock_rect = rects->dock_rect;

    std::optional<WindowPoint> target;
    std::optional<Vec2> screen;
    if (s.by_drag) {
        auto geo = dock.ui.geometry.find(w);
        if (frame.pointer && geo != dock.ui.geometry.end()) {
            Vec2 point = *frame.pointer;
            const WindowGeometry& g = geo->second;
            if (g.placement_known) {
                // Window point to screen point, the first half of the conversion in
                // window_under_pointer. It stays empty while the placement is unknown.
                screen = Vec2{g.origin.x + point.x * g.scale, g.origin.y + point.y * g.scale};
            }
            target = window_under_pointer(hit_order(dock, w), dock.ui.geometry, g, point);
            result.crosshair = dock_rect.contains(point);
        }
    } else if (frame.pointer && dock_rect.contains(*frame.pointer)) {
        target = WindowPoint{w, *frame.pointer};
        result.crosshair = true;
    }

    GestureOutcome outcome = decide(dock, s, target, screen, frame.modifiers);
    // A pop-out preview belongs to the source window and its pointer, even when another window is
    // under the pointer.
    if (std::holds_alternative<outcome::PopOut>(outcome)) {
        if (frame.pointer)
            dock.ui.preview = Preview{w, outcome, *frame.pointer};
        else
            dock.ui.preview.reset();
    } else if (target) {
        dock.ui.preview = Preview{target->window, outcome, target->point};
    } else {
        dock.ui.preview.reset();
    }
    // Painted after the preview is stored, so the source window shows this frame's outcome, and
    // before the gesture can end below.
    run_paint();
    if (s.by_drag)
        dock.host.request_repaint();

    if (frame.escape || frame.layer_cancelled) {
        dock.ui.gesture_source.reset();
        return result;
    }
    bool apply = false;
    if (!s.by_drag) {
        if (frame.layer_clicked) {
            dock.ui.gesture_source.reset();
            apply = !std::holds_alternative<outcome::None>(outcome) && !maximised;
        }
    } else if (frame.primary_released) {
        // Taken out before the reset, because the distance test needs it. Without a press position
        // nothing is applied.
        std::optional<Vec2> press = dock.ui.press_position;
        dock.ui.gesture_source.reset();
        dock.ui.press_position.reset();
        if (!std::holds_alternative<outcome::None>(outcome) && !maximised && press &&
            frame.pointer) {
            float dx = frame.pointer->x - press->x;
            float dy = frame.pointer->y - press->y;
            // A release within click distance of the press is a click, not a drag.
            apply = std::sqrt(dx * dx + dy * dy) > frame.click_distance;
        }
    } else if (!frame.primary_down) {
        dock.ui.gesture_source.reset();
        dock.ui.press_position.reset();
    }
    if (apply) {
        ops::apply_gesture(dock, s, outcome);
        // The tree has just changed, so this has to follow apply_gesture.
        gesture::refresh_layouts(dock);
        result.applied = true;
    }
    return result;
}

}  // namespace moriv::docking::gesture
