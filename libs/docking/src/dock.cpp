// Drop targets: edge strips, edge bands and spans, and the dock target under the pointer.
#include "moriv/docking/dock.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "moriv/docking/ops.h"

namespace moriv::docking {

namespace dock {

// The strip lies on the edge of b that faces a: with b's centre to the right of a's, it runs along
// b's left edge. Equal horizontal and vertical offsets take the vertical branch, and coinciding
// centres give the bottom strip.
Rect edge_zone(Rect a, Rect b) {
    Vec2 ca = a.centre();
    Vec2 cb = b.centre();
    float dx = cb.x - ca.x;
    float dy = cb.y - ca.y;
    Rect r = b;
    if (std::fabs(dx) > std::fabs(dy)) {
        float w = std::min(DROP_STRIP_SHARE * b.width(), DROP_STRIP_MAX);
        if (dx > 0)
            r.max_x = b.min_x + w;
        else
            r.min_x = b.max_x - w;
    } else {
        float h = std::min(DROP_STRIP_SHARE * b.height(), DROP_STRIP_MAX);
        if (dy > 0)
            r.max_y = b.min_y + h;
        else
            r.min_y = b.max_y - h;
    }
    return r;
}

// Maps the distance s from an edge to an entry of a chain of n rectangles ordered from innermost
// to outermost. With n = 3 and a band of 30 the step is 15: s = 10 gives 2, s = 20 gives 1, and s
// = 30 or more gives 0.
std::size_t span_index(std::size_t n, float s, float e) {
    if (n <= 1)
        return 0;
    // 3 / 10 rather than 0.3: a 100-point extent then gives a band of exactly 30.
    float band = std::min(e * 3.0f / 10.0f, EDGE_BAND_MAX);
    // Written as a negation so that an undefined distance also picks the innermost entry.
    if (!(s < band))
        return 0;
    float step = band / static_cast<float>(n - 1);
    double q = std::floor(static_cast<double>(std::max(s, 0.0f)) / static_cast<double>(step));
    // A huge (or undefined) quotient saturates.
    std::size_t k = q >= static_cast<double>(n) || !(q >= 0) ? n : static_cast<std::size_t>(q);
    // Capping at n - 2 keeps the result at 1 or more inside the band, even when rounding pushes
    // the quotient up to n - 1.
    return n - 1 - std::min(n - 2, k);
}

// Turns the new area's size s into the position of the dividing line, which lies half a gap beyond
// that area. Apart from the clamp it is the inverse of ops::half_size.
float dock_fraction(float s, float length, bool new_first) {
    float f = new_first ? (s + HALF_GAP) / length : (length - s - HALF_GAP) / length;
    return std::clamp(f, DROP_FRACTION_MIN, DROP_FRACTION_MAX);
}

DockSide side_of(Rect a, Rect b) {
    Vec2 ca = a.centre();
    Vec2 cb = b.centre();
    float dx = cb.x - ca.x;
    float dy = cb.y - ca.y;
    if (std::fabs(dx) > std::fabs(dy))
        return dx > 0 ? DockSide::Right : DockSide::Left;
    return dy > 0 ? DockSide::Bottom : DockSide::Top;
}

namespace {

float edge_of(Rect r, DockSide side) {
    switch (side) {
        case DockSide::Left:
            return r.min_x;
        case DockSide::Right:
            return r.max_x;
        case DockSide::Top:
            return r.min_y;
        case DockSide::Bottom:
            return r.max_y;
    }
    return 0;
}

bool horizontal_side(DockSide side) {
    return side == DockSide::Left || side == DockSide::Right;
}

// The extent across the side: the height for a left or right side, else the width.
float across(Rect r, DockSide side) {
    return horizontal_side(side) ? r.height() : r.width();
}

float along(Rect r, DockSide side) {
    return horizontal_side(side) ? r.width() : r.height();
}

// A leaf yields its own rectangle, a split the whole rectangle it divides, not its gap.
std::optional<Rect> rect_of(const Layout& l, DockNodeKey key) {
    for (const LeafRect& leaf : l.leaves) {
        if (leaf.key == key)
            return leaf.rect;
    }
    for (const SplitHandle& h : l.handles) {
        if (h.key == key)
            return h.split;
    }
    return std::nullopt;
}

}  // namespace

// Works with two layouts: the tree as it stands finds the area under the pointer, and the tree
// without the dragged source gives the rectangles the drop would divide.
std::optional<DockTarget> drop_target(const DockTree& t,
                                      Rect d,
                                      Vec2 p,
                                      std::optional<DockNodeKey> source,
                                      float sw,
                                      float sh,
                                      float points) {
    if (t.maximised)
        return std::nullopt;
    Layout first_layout = tree::layout(t, d, points, tree::Minimums::Areas);
    std::optional<LeafRect> target;
    for (const LeafRect& l : first_layout.leaves) {
        if (l.rect.contains(p)) {
            target = l;
            break;
        }
    }
    if (!target)
        return std::nullopt;
    Rect o = target->rect;

    // The source is removed from a copy, so t stays untouched. A source that is no leaf of t
    // removes nothing.
    std::optional<DockTree> without;
    if (source) {
        if (*source == target->key)
            return std::nullopt;
        if (t.is_leaf(*source)) {
            without = t;
            if (!tree::remove_leaf(*without, *source))
                return std::nullopt;
        }
    }
    const DockTree& used = without ? *without : t;
    Layout l = tree::layout(used, d, points, tree::Minimums::Areas);

    float top = p.y - o.min_y;
    float bottom = o.max_y - p.y;
    float left = p.x - o.min_x;
    float right = o.max_x - p.x;
    // Distances are compared as shares of the area's size. In a 400 by 100 area, a pointer 40 from
    // the left and 20 from the top gives h = 0.1 and v = 0.2, so the left side wins although the
    // top is nearer.
    float v = std::min(top, bottom) / std::max(o.height(), 1.0f);
    float h = std::min(left, right) / std::max(o.width(), 1.0f);
    DockSide side;
    if (v > h)
        side = right < left ? DockSide::Right : DockSide::Left;
    else
        side = top <= bottom ? DockSide::Top : DockSide::Bottom;

    auto start = rect_of(l, target->key);
    if (!start)
        return std::nullopt;

    struct Entry {
        DockNodeKey key;
        Rect rect;
    };

    std::vector<Entry> chain{{target->key, *start}};
    // If removing the source moved the target's edge on this side, the ancestors are not offered
    // and the target is the only choice.
    if (!(std::fabs(edge_of(*start, side) - edge_of(o, side)) > EDGE_TOLERANCE)) {
        DockNodeKey at = target->key;
        // Bounded by the tree's size: each step goes one split up.
        while (auto parent = tree::parent_of(used, at)) {
            auto r = rect_of(l, parent->first);
            if (!r)
                break;
            const Entry& last = chain.back();
            if (std::fabs(edge_of(*r, side) - edge_of(last.rect, side)) > EDGE_TOLERANCE)
                break;
            // An ancestor of the same extent across would offer the same span again, so it is
            // skipped, but the climb goes on through it.
            if (across(*r, side) - across(last.rect, side) > EDGE_TOLERANCE) {
                chain.push_back({parent->first, *r});
            }
            at = parent->first;
        }
    }

    float distance = 0;
    switch (side) {
        case DockSide::Left:
            distance = left;
            break;
        case DockSide::Right:
            distance = right;
            break;
        case DockSide::Top:
            distance = top;
            break;
        case DockSide::Bottom:
            distance = bottom;
            break;
    }
    // The distance was measured in o, so the band must come from o's extent, not from the new
    // layout's.
    std::size_t index = span_index(chain.size(), distance, along(o, side));
    const Entry& chosen = chain[index];
    float room = along(chosen.rect, side);
    float size = horizontal_side(side) ? sw : sh;
    float half_room = 0.5f * room;
    if (!std::isnan(half_room))
        size = std::min(size, half_room);
    // Applied after the half-room cap, so the minimum wins in a small rectangle.
    size = std::max(size, MIN_AREA);

    bool new_first = side == DockSide::Left || side == DockSide::Top;
    Orientation orientation =
        horizontal_side(side) ? Orientation::Vertical : Orientation::Horizontal;
    float fraction = tree::clamp_fraction(room, dock_fraction(size, room, new_first));
    // The clamps may have moved the line, so the size is recomputed from the final fraction and
    // replaced only when it really differs.
    float extent = ops::half_size(chosen.rect, orientation, fraction, new_first);
    if (!(std::fabs(extent - size) < EDGE_TOLERANCE))
        size = extent;
    return DockTarget{chosen.rect, chosen.key, fraction, size, orientation, new_first};
}

}  // namespace dock

namespace ops {

// With r from 0 to 400 and f = 0.25 the line is at 100: the first half gets 100 - HALF_GAP, the
// second 300 - HALF_GAP.
float half_size(Rect r, Orientation orientation, float f, bool new_first) {
    bool vertical = orientation == Orientation::Vertical;
    float min = vertical ? r.min_x : r.min_y;
    float max = vertical ? r.max_x : r.max_y;
    float line = min + f * (max - min);
    return new_first ? (line - HALF_GAP) - min : max - (line + HALF_GAP);
}

}  // namespace ops

}  // namespace moriv::docking
