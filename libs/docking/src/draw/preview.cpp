// Painting the gesture previews: split and dock halves, joins, swaps and pop-outs.
#include <algorithm>
#include <cmath>

#include <imgui.h>

#include "moriv/docking/draw.h"

namespace moriv::docking::draw {

namespace {

// Paints the preview of a gesture's outcome into an ImGui draw list. paint_gesture_preview visits
// the outcome variant, and each handler builds its picture from the small fill, outline and
// triangle helpers, which turn Rect, Vec2 and Rgba into ImGui's types. Split and dock outcomes
// share paint_split_preview, and a pop-out takes its box from popout_preview_box. Nothing is kept
// between calls, so a preview has to be painted again in each frame that shows it.
ImVec2 to_imgui(Vec2 v) {
    return {v.x, v.y};
}

ImU32 to_imgui(Rgba c) {
    return IM_COL32(c.r, c.g, c.b, c.a);
}

// Black at alpha 110 of 255, about 43%, so the area underneath stays visible.
constexpr Rgba DARKEN{0, 0, 0, 110};

void fill(ImDrawList& p, Rect r, Rgba c, float rounding = 0) {
    p.AddRectFilled(to_imgui(Vec2{r.min_x, r.min_y}), to_imgui(Vec2{r.max_x, r.max_y}), to_imgui(c),
                    rounding);
}

// A 2-point outline drawn inside the rectangle's edge.
void outline(ImDrawList& p, Rect r, Rgba c, float rounding = 0) {
    // A stroke straddles its path, so the path moves in by 1, half the thickness of 2. On the bare
    // rectangle half the line would spill over the neighbour.
    p.AddRect(to_imgui(Vec2{r.min_x + 1, r.min_y + 1}), to_imgui(Vec2{r.max_x - 1, r.max_y - 1}),
              to_imgui(c), rounding, 0, 2.0f);
}

void triangle(ImDrawList& p, Vec2 a, Vec2 b, Vec2 c, Rgba colour) {
    p.AddTriangleFilled(to_imgui(a), to_imgui(b), to_imgui(c), to_imgui(colour));
}

}  // namespace

// A 180 by 130 box centred on the pointer and pushed back inside w. With w from 0 to 800 and the
// pointer at x 750, 660 is cut to 620 and the box ends at 800. The max comes last, so in a w
// narrower than 180 the box keeps to the left edge and overruns the right one; the height works
// alike.
Rect popout_preview_box(Vec2 pointer, Rect w) {
    float x = std::max(std::min(pointer.x - 90, w.max_x - 180), w.min_x);
    float y = std::max(std::min(pointer.y - 65, w.max_y - 130), w.min_y);
    return {x, y, x + 180, y + 130};
}

void outline_rect(ImDrawList& painter, Rect rect, Rgba colour) {
    outline(painter, rect, colour);
}

// Vertical means an upright dividing line with halves side by side. For x from 100 to 500 and f
// 0.25 the line falls at 200: new_first lights 100 to 200 - HALF_GAP, otherwise 200 + HALF_GAP to
// 500. Only the new half is lit, and the strip covers the gap between the halves.
void paint_split_preview(ImDrawList& p, Rect r, Orientation o, float f, bool new_first, Rgba c) {
    bool vertical = o == Orientation::Vertical;
    float min = vertical ? r.min_x : r.min_y;
    float max = vertical ? r.max_x : r.max_y;
    float line = min + f * (max - min);
    Rect lit = r;
    Rect strip = r;
    if (vertical) {
        if (new_first)
            lit.max_x = line - HALF_GAP;
        else
            lit.min_x = line + HALF_GAP;
        strip.min_x = line - HALF_GAP;
        strip.max_x = line + HALF_GAP;
    } else {
        if (new_first)
            lit.max_y = line - HALF_GAP;
        else
            lit.min_y = line + HALF_GAP;
        strip.min_y = line - HALF_GAP;
        strip.max_y = line + HALF_GAP;
    }
    fill(p, lit, multiply(c, 0.25f));
    outline(p, lit, c);
    fill(p, strip, c);
}

void paint_gesture_preview(
    ImDrawList& p, const GestureOutcome& outcome, Rgba accent, Vec2 pointer, Rect w) {
    struct Visitor {
        ImDrawList& p;
        Rgba accent;
        Vec2 pointer;
        Rect w;

        // std::visit needs a handler for each alternative, so None has one that paints nothing.
        void operator()(const outcome::None&) const {}

        void operator()(const outcome::Split& s) const {
            paint_split_preview(p, s.target_rect, s.orientation, s.fraction, s.new_first, accent);
        }

        void operator()(const outcome::Dock& d) const {
            paint_split_preview(p, d.target.span_rect, d.target.orientation, d.target.fraction,
                                d.target.new_first, accent);
        }

        void operator()(const outcome::Join& j) const {
            Rect r = j.target_rect;
            fill(p, r, DARKEN);
            outline(p, r, accent);
            Vec2 c = r.centre();
            // Half the arrow's length and half its base. In a 400 by 300 area a is 54, so a Left
            // arrow has its tip 54 left of the centre and its base 54 right of it, reaching 54 up
            // and down.
            float a = 0.18f * std::min(r.width(), r.height());
            Vec2 dir{0, 0};
            switch (j.side) {
                case DockSide::Left:
                    dir = {-1, 0};
                    break;
                case DockSide::Right:
                    dir = {1, 0};
                    break;
                case DockSide::Top:
                    dir = {0, -1};
                    break;
                case DockSide::Bottom:
                    dir = {0, 1};
                    break;
            }
            Vec2 perp{-dir.y, dir.x};
            Vec2 tip{c.x + a * dir.x, c.y + a * dir.y};
            Vec2 back{c.x - a * dir.x, c.y - a * dir.y};
            triangle(p, tip, {back.x + a * perp.x, back.y + a * perp.y},
                     {back.x - a * perp.x, back.y - a * perp.y}, accent);
        }

        void operator()(const outcome::Swap& s) const {
            outline(p, s.target_rect, accent);
            // A source in another window has coordinates of that window, so no arrow can be drawn
            // to it here; paint_preview outlines it in its own window.
            if (!s.same_window || !s.source_rect)
                return;
            outline(p, *s.source_rect, accent);
            Vec2 a = s.source_rect->centre();
            Vec2 b = s.target_rect.centre();
            float dx = b.x - a.x;
            float dy = b.y - a.y;
            float dist = std::sqrt(dx * dx + dy * dy);
            // Keeps the division by dist below away from zero when the centres coincide.
            if (!(dist > 1))
                return;
            // Heads grow with the distance between limits: 100 apart gives 8, under 75 stays at 6,
            // over 225 stays at 18.
            float h = std::clamp(0.08f * dist, 6.0f, 18.0f);
            Vec2 u{dx / dist, dy / dist};
            Vec2 perp{-u.y, u.x};
            // The line stops h short of each centre, halfway into the heads of length 2h, so its
            // blunt ends don't show beyond the tips.
            p.AddLine(to_imgui(Vec2{a.x + h * u.x, a.y + h * u.y}),
                      to_imgui(Vec2{b.x - h * u.x, b.y - h * u.y}), to_imgui(accent), 3.0f);
            // Heads at both ends, each with its tip on that area's centre.
            Vec2 bb{b.x - 2 * h * u.x, b.y - 2 * h * u.y};
            triangle(p, b, {bb.x + h * perp.x, bb.y + h * perp.y},
                     {bb.x - h * perp.x, bb.y - h * perp.y}, accent);
            Vec2 ab{a.x + 2 * h * u.x, a.y + 2 * h * u.y};
            triangle(p, a, {ab.x + h * perp.x, ab.y + h * perp.y},
                     {ab.x - h * perp.x, ab.y - h * perp.y}, accent);
        }

        void operator()(const outcome::PopOut& o) const {
            fill(p, o.source_rect, DARKEN);
            // The source stays darkened when the pointer is outside w; only the box that follows
            // the pointer is dropped.
            if (!w.contains(pointer))
                return;
            Rect box = popout_preview_box(pointer, w);
            fill(p, box, multiply(accent, 0.25f), 4);
            outline(p, box, accent, 4);
            fill(p, {box.min_x, box.min_y, box.max_x, box.min_y + 6}, accent);
        }
    };

    std::visit(Visitor{p, accent, pointer, w}, outcome);
}

ImDrawList& preview_painter(Window) {
    // One viewport in ImGui 1.86: every window's previews share the foreground list,
    // which lies over every area. A pop-out with an OS window of its own would take its
    // own context's foreground list here.
    return *ImGui::GetForegroundDrawList();
}

}  // namespace moriv::docking::draw
