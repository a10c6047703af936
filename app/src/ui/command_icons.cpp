/*
 * Draws one command icon at a time from strokes, rings, dots and filled shapes, in units where the
 * icon's centre is (0, 0), u grows to the right and v downwards. `paint` chooses the icon in one
 * switch and hands its shapes to the pen in drawing order; nothing is kept from one call to the
 * next. The helpers before it hold shapes that several icons share or that need computing. Lists
 * of literal pairs go to the pen in icon units, while computed curves first pass through `pen.p`
 * and arrive as finished points.
 */
#include "ui/command_icons.h"

#include <cmath>
#include <vector>

#include "ui/icon_points.h"

namespace moriv::app::ui::command_icons {

namespace {

using detail::Pen;
using detail::PI;
using detail::Uv;

float rad(float degrees) {
    return degrees * PI / 180.0F;
}

// n points of the circle of radius r about (cu, cv) at angles a0 + i·step (radians), and the
// point one step further, where an arrow that continues the arc ends.
struct Arc {
    std::vector<ImVec2> points;
    ImVec2 next;
};

// The loop runs one step beyond the n points, so `next` lies on the same circle: 13 points at 15
// degrees span 180 degrees and `next` lies at 195. A positive step turns clockwise on the screen
// with an unmirrored pen, since v grows downwards. A caller that reads `points.back()` must pass
// an n of at least 1.
Arc arc(const Pen& pen, float cu, float cv, float r, float a0, float step, int n) {
    Arc out;
    for (int i = 0; i <= n; ++i) {
        const float a = a0 + step * static_cast<float>(i);
        const ImVec2 q = pen.p(cu + r * std::cos(a), cv + r * std::sin(a));
        if (i < n) {
            out.points.push_back(q);
        } else {
            out.next = q;
        }
    }
    return out;
}

// The arc, continued by an arrow to the next point of its circle.
void arc_arrow(const Pen& pen, float cu, float cv, float r, float a0, float step, int n, float w) {
    // Path and arrow together sweep n steps, the arrow taking the last one: 16 steps of 18.125
    // degrees make 290, of which the path covers 271.875. The arrow starts at the path's last
    // point, so no gap opens between them.
    const Arc a = arc(pen, cu, cv, r, a0, step, n);
    pen.poly(a.points, false, w);
    pen.arrow(a.points.back(), a.next, w);
}

void arrow(const Pen& pen, Uv from, Uv to, float w) {
    pen.arrow(pen.p(from), pen.p(to), w);
}

// Draws the disk about (pu, pv) at scale s. The scale applies to positions but not to line widths,
// so a smaller disk keeps strokes of width 1.
void floppy(const Pen& pen, float pu, float pv, float s) {
    auto at = [&](float u, float v) {
        return Uv{pu + u * s, pv + v * s};
    };
    pen.poly({at(-0.8F, -0.8F), at(0.5F, -0.8F), at(0.8F, -0.5F), at(0.8F, 0.8F), at(-0.8F, 0.8F)},
             true, 1.0F);
    // Both corners go through `at` before the call, because `frame` and `box` take plain
    // coordinates and know nothing of this disk's offset and scale. The shutter hangs from the top
    // edge, the label stands on the bottom one.
    const Uv l0 = at(-0.45F, -0.8F);
    const Uv l1 = at(0.35F, -0.3F);
    pen.frame(l0.u, l0.v, l1.u, l1.v, 1.0F, 0.0F);
    const Uv s0 = at(-0.5F, 0.15F);
    const Uv s1 = at(0.5F, 0.8F);
    pen.box(s0.u, s0.v, s1.u, s1.v, 0.0F);
}

// Runs from the lower left to the upper right, at right angles to the diagonal of a magnifier's
// handle.
void slash(const Pen& pen) {
    pen.line(-0.85F, 0.85F, 0.85F, -0.85F, 1.5F);
}

// A ring of radius r and width 1.5, with its handle along the diagonal to the lower right.
void magnifier(const Pen& pen, float cu, float cv, float r) {
    pen.ring(cu, cv, r, 1.5F);
    // The cosine and sine of 45 degrees: the handle starts on the ring at distance r from the
    // centre and ends at 2r. For a centre of 0.2 and r = 0.42 it runs from about 0.50 to 0.79 on
    // both axes.
    const float d = std::sqrt(0.5F);
    pen.line(cu + r * d, cv + r * d, cu + 2 * r * d, cv + 2 * r * d, 2.0F);
}

// Two half circles of radius 0.3 about a and b, each facing away from the other, joined by
// straight sides.
void link(const Pen& pen, Uv a, Uv b) {
    // The direction from a to b. Thirteen points make twelve steps of 15 degrees, a half turn: the
    // first arc starts at phi + 90 and bulges away from b, the second starts at phi - 90 and
    // bulges away from a. Keeping this order matters, as the closed path gets its two straight
    // sides from the jumps between the arcs; swapping one arc's start would cross them.
    const float phi = std::atan2(b.v - a.v, b.u - a.u);
    std::vector<ImVec2> pts;
    const Arc first = arc(pen, a.u, a.v, 0.3F, phi + PI / 2, PI / 12, 13);
    const Arc second = arc(pen, b.u, b.v, 0.3F, phi - PI / 2, PI / 12, 13);
    pts.insert(pts.end(), first.points.begin(), first.points.end());
    pts.insert(pts.end(), second.points.begin(), second.points.end());
    pen.poly(pts, true, 1.5F);
}

// Fills the given strip with the pen's colour scaled by half, then draws the outline over it. The
// outline is the same for all four layout icons; their strips are 0.51 wide or high, three tenths
// of its side of 1.7.
void band(const Pen& pen, float u0, float v0, float u1, float v1) {
    pen.box(pen.p(u0, v0), pen.p(u1, v1), 0.0F, scaled(pen.colour(), 0.5F));
    pen.frame(-0.85F, -0.85F, 0.85F, 0.85F, 1.0F, 1.0F);
}

// The path stays open at the top, where the arrow of the import or export icon passes through.
void tray(const Pen& pen) {
    pen.poly({{-0.8F, 0.2F}, {-0.8F, 0.8F}, {0.8F, 0.8F}, {0.8F, 0.2F}}, false, 1.0F);
}

// A line forks at (-0.4, 0) into two ends. The ring marks the sibling one leaves and the larger
// disc the one arrived at: with `next` the ring is above, the disc below and the arrow points
// down; otherwise all three are flipped.
void sibling(const Pen& pen, bool next) {
    pen.line(-0.8F, 0.0F, -0.4F, 0.0F, 1.0F);
    pen.line(-0.4F, 0.0F, 0.25F, -0.6F, 1.0F);
    pen.line(-0.4F, 0.0F, 0.25F, 0.6F, 1.0F);
    pen.ring(0.25F, next ? -0.6F : 0.6F, 0.2F, 1.0F);
    pen.disc(0.25F, next ? 0.6F : -0.6F, 0.24F);
    arrow(pen, {0.8F, next ? -0.6F : 0.6F}, {0.8F, next ? 0.6F : -0.6F}, 1.0F);
}

void bubble(const Pen& pen) {
    pen.frame(-0.85F, -0.75F, 0.85F, 0.35F, 1.0F, 2.0F);
    // Two strokes rather than one path: the path's sharp join would reach past the tip.
    pen.line(-0.4F, 0.35F, -0.55F, 0.85F, 1.0F);
    pen.line(-0.55F, 0.85F, 0.05F, 0.35F, 1.0F);
}

// Centred on u = 0 at height cv. The 24 points stop one step short of the full turn, because the
// closed path draws the last side itself.
void ellipse(const Pen& pen, float cv, float ru, float rv) {
    std::vector<ImVec2> pts;
    for (int i = 0; i < 24; ++i) {
        const float t = 2 * PI * static_cast<float>(i) / 24;
        pts.push_back(pen.p(ru * std::cos(t), cv + rv * std::sin(t)));
    }
    pen.poly(pts, true, 1.0F);
}

void undo(const Pen& pen) {
    // These points come from the pen's centre, h and sign and do not pass through `pen.p` one by
    // one, so a mirrored pen can affect them only through those three values.
    pen.poly(icons::arc_points(pen.p(0.0F, 0.0F), pen.h(), pen.sign(), 0, 12), false, 1.5F);
    // The arc ends at (+0.2, -0.4); the arrow goes on from there to the left.
    arrow(pen, {0.2F, -0.4F}, {-0.75F, -0.4F}, 1.5F);
}

}  // namespace

// The switch names its icons one by one and has no default, so a compiler that checks enum
// switches can report an icon added to `Icon` but not handled here.
void paint(const Pen& pen, Icon icon) {
    switch (icon) {
        // ---- files ----
        case Icon::NewGame:
            pen.poly(
                {{-0.65F, -0.9F}, {0.25F, -0.9F}, {0.65F, -0.5F}, {0.65F, 0.9F}, {-0.65F, 0.9F}},
                true, 1.0F);
            // The folded corner: its two ends are the ends of the slanted edge above, so the fold
            // closes without a gap.
            pen.poly({{0.25F, -0.9F}, {0.25F, -0.5F}, {0.65F, -0.5F}}, false, 1.0F);
            pen.line(-0.35F, 0.25F, 0.35F, 0.25F, 1.5F);
            pen.line(0.0F, -0.1F, 0.0F, 0.6F, 1.5F);
            break;
        case Icon::Open:
            // The back of the folder is left open: it starts at the front flap's lower left corner
            // and ends at (0.7, -0.1), on the flap's top edge, so no line shows through the flap.
            pen.poly({{-0.85F, 0.7F},
                      {-0.85F, -0.65F},
                      {-0.35F, -0.65F},
                      {-0.2F, -0.45F},
                      {0.7F, -0.45F},
                      {0.7F, -0.1F}},
                     false, 1.0F);
            pen.poly({{-0.85F, 0.7F}, {-0.5F, -0.1F}, {0.95F, -0.1F}, {0.65F, 0.7F}}, true, 1.0F);
            break;
        case Icon::Clock:
            pen.ring(0.0F, 0.0F, 0.85F, 1.0F);
            // Both hands are one path bent at the centre, which joins them cleanly; the upright
            // one is 0.55 long, the other about 0.47.
            pen.poly({{0.0F, -0.55F}, {0.0F, 0.0F}, {0.4F, 0.25F}}, false, 1.5F);
            break;
        case Icon::Globe:
            pen.ring(0.0F, 0.0F, 0.8F, 1.0F);
            pen.line(-0.8F, 0.0F, 0.8F, 0.0F, 1.0F);
            ellipse(pen, 0.0F, 0.32F, 0.8F);
            break;
        case Icon::Link:
            // The second link is the first one turned by half a turn about the centre. Their inner
            // ends are centred about 0.28 apart with radii of 0.3, so the two outlines overlap and
            // look interlocked. The outer ends reach 1.0, the limit of the unit square, so the
            // radius has no room to grow.
            link(pen, {-0.1F, 0.1F}, {-0.7F, 0.7F});
            link(pen, {0.7F, -0.7F}, {0.1F, -0.1F});
            break;
        case Icon::Save:
            floppy(pen, 0.0F, 0.0F, 1.0F);
            break;
        case Icon::SaveAs:
            // At scale 0.75 and offset -0.2 the disk spans -0.8 to 0.4, which leaves the lower
            // right for the pen stroke. The stroke follows u + v = 1.05 and so passes clear of the
            // disk's corner at (0.4, 0.4).
            floppy(pen, -0.2F, -0.2F, 0.75F);
            pen.line(0.15F, 0.9F, 0.9F, 0.15F, 2.0F);
            break;
        case Icon::SaveWithoutAnalysis:
            // Scale 0.9 brings the disk's corners in to 0.72, so that the slash, ending at 0.85,
            // sticks out beyond them.
            floppy(pen, 0.0F, 0.0F, 0.9F);
            slash(pen);
            break;
        // ---- editing ----
        case Icon::Copy:
            pen.frame(-0.3F, -0.45F, 0.8F, 0.9F, 1.0F, 1.0F);
            // The sheet behind is an open path whose ends lie on the front sheet's left and top
            // edges. Nothing covers hidden lines here, so the part behind the front sheet must be
            // left out.
            pen.poly(
                {{-0.3F, 0.45F}, {-0.8F, 0.45F}, {-0.8F, -0.9F}, {0.3F, -0.9F}, {0.3F, -0.45F}},
                false, 1.0F);
            break;
        case Icon::Paste:
            pen.frame(-0.65F, -0.7F, 0.65F, 0.9F, 1.0F, 1.0F);
            // The clip is centred on v = -0.7, the board's top edge, and reaches 0.175 to either
            // side of it.
            pen.box(-0.35F, -0.875F, 0.35F, -0.525F, 1.0F);
            pen.line(-0.35F, 0.0F, 0.35F, 0.0F, 1.0F);
            pen.line(-0.35F, 0.4F, 0.35F, 0.4F, 1.0F);
            break;
        case Icon::Cut:
            pen.ring(-0.45F, 0.55F, 0.28F, 1.0F);
            pen.ring(0.45F, 0.55F, 0.28F, 1.0F);
            // Each blade starts just inside the rim of its ring, about 0.27 from a centre of
            // radius 0.28, and crosses to the other side; the two meet on the middle axis.
            pen.line(-0.3F, 0.33F, 0.45F, -0.85F, 1.5F);
            pen.line(0.3F, 0.33F, -0.45F, -0.85F, 1.5F);
            break;
        case Icon::Delete:
            pen.line(-0.8F, -0.55F, 0.8F, -0.55F, 1.5F);
            pen.poly({{-0.25F, -0.55F}, {-0.25F, -0.85F}, {0.25F, -0.85F}, {0.25F, -0.55F}}, false,
                     1.0F);
            pen.poly({{-0.6F, -0.4F}, {0.6F, -0.4F}, {0.45F, 0.85F}, {-0.45F, 0.85F}}, true, 1.0F);
            pen.line(-0.18F, -0.15F, -0.18F, 0.6F, 1.0F);
            pen.line(0.18F, -0.15F, 0.18F, 0.6F, 1.0F);
            break;
        case Icon::ZoomIn:
            pen.line(-0.7F, 0.0F, 0.7F, 0.0F, 1.5F);
            pen.line(0.0F, -0.7F, 0.0F, 0.7F, 1.5F);
            break;
        case Icon::ZoomOut:
            pen.line(-0.7F, 0.0F, 0.7F, 0.0F, 1.5F);
            break;
        case Icon::PruneSiblings:
            pen.line(-0.85F, -0.5F, 0.85F, -0.5F, 1.5F);
            pen.line(-0.45F, -0.5F, 0.15F, 0.45F, 1.0F);
            // The cross is centred on (0.45, 0.55) with arms of 0.28 and sits at the end of the
            // branch, while the thicker main line above stays untouched.
            pen.line(0.17F, 0.27F, 0.73F, 0.83F, 1.5F);
            pen.line(0.17F, 0.83F, 0.73F, 0.27F, 1.5F);
            break;
        case Icon::PromoteToMain:
            pen.line(-0.85F, 0.05F, -0.35F, 0.05F, 1.0F);
            pen.line(-0.35F, 0.05F, 0.45F, -0.7F, 1.0F);
            // The lower branch is thicker than the upper one: it is the line that the arrow on the
            // right lifts.
            pen.line(-0.35F, 0.05F, 0.45F, 0.75F, 1.5F);
            arrow(pen, {0.85F, 0.7F}, {0.85F, -0.7F}, 1.0F);
            break;
        case Icon::ReturnToMainLine:
            pen.line(-0.9F, -0.6F, 0.9F, -0.6F, 1.5F);
            pen.poly({{0.8F, 0.65F}, {-0.3F, 0.65F}, {-0.3F, -0.05F}}, false, 1.0F);
            // The arrow starts at v = 0, a little before the path's end at -0.05, so the two
            // overlap instead of leaving a seam. Its tip stops at -0.4, short of the main line at
            // -0.6.
            arrow(pen, {-0.3F, 0.0F}, {-0.3F, -0.4F}, 1.0F);
            break;
        case Icon::Undo:
            undo(pen);
            break;
        case Icon::Redo: {
            // The mirror is set on a copy, since the pen passed in is const and must stay as it is
            // for whoever draws with it next.
            Pen mirrored = pen;
            mirrored.set_mirror(true);
            undo(mirrored);
            break;
        }
        case Icon::Pass: {
            // 33 points at 32 steps to the turn bring the last one back to the first, which closes
            // the ring, as `dashed` is given a bare run of points. Rounding in the angle could
            // leave the two slightly apart, so the next line makes them equal.
            Arc ring = arc(pen, 0.0F, 0.0F, 0.72F, 0.0F, 2 * PI / 32, 33);
            ring.points.back() = ring.points.front();
            pen.dashed(ring.points, 2.0F, 2.0F, 1.0F);
            break;
        }
        case Icon::Flag:
            pen.line(-0.6F, -0.85F, -0.6F, 0.85F, 1.5F);
            pen.fill({{-0.6F, -0.85F}, {0.75F, -0.48F}, {-0.6F, -0.1F}});
            break;
        // ---- finding and windows ----
        case Icon::Search:
            // The text lines shorten as they go down to make room for the lens, whose ring begins
            // at u = -0.22.
            pen.line(-0.85F, -0.65F, 0.5F, -0.65F, 1.0F);
            pen.line(-0.85F, -0.25F, -0.3F, -0.25F, 1.0F);
            pen.line(-0.85F, 0.15F, -0.5F, 0.15F, 1.0F);
            magnifier(pen, 0.2F, 0.2F, 0.42F);
            break;
        case Icon::SearchNext:
            magnifier(pen, -0.3F, -0.3F, 0.42F);
            // The triangle starts at u = 0.35, just beyond the handle's end at about 0.29. The
            // icon for the previous match flips the triangle alone and leaves the magnifier where
            // it is.
            pen.fill({{0.35F, 0.3F}, {0.95F, 0.62F}, {0.35F, 0.95F}});
            break;
        case Icon::SearchPrev:
            magnifier(pen, -0.3F, -0.3F, 0.42F);
            pen.fill({{0.95F, 0.3F}, {0.95F, 0.95F}, {0.35F, 0.62F}});
            break;
        case Icon::Settings: {
            const std::vector<ImVec2> gear =
                icons::cog_points(pen.p(0.0F, 0.0F), pen.h(), PI / 4, 0, 8);
            pen.poly(gear, true, 1.0F);
            pen.ring(0.0F, 0.0F, 0.25F, 1.0F);
            break;
        }
        case Icon::Info:
            pen.ring(0.0F, 0.0F, 0.85F, 1.0F);
            pen.disc(0.0F, -0.42F, 0.13F);
            pen.line(0.0F, -0.12F, 0.0F, 0.5F, 1.5F);
            break;
        case Icon::Power:
            // The start is 0.65 radians past the top and the sweep is a full turn less 1.3, so the
            // ring has a gap of 0.65 on either side of the top for the upright stroke. 20 steps
            // need 21 points.
            pen.poly(arc(pen, 0.0F, 0.0F, 0.72F, -0.9207964F, 4.983186F / 20, 21).points, false,
                     1.5F);
            pen.line(0.0F, -0.95F, 0.0F, -0.1F, 1.5F);
            break;
        // ---- layout ----
        case Icon::AddLeftColumn:
            band(pen, -0.85F, -0.85F, -0.34F, 0.85F);
            break;
        case Icon::AddRightColumn:
            band(pen, 0.34F, -0.85F, 0.85F, 0.85F);
            break;
        case Icon::AddTopRow:
            band(pen, -0.85F, -0.85F, 0.85F, -0.34F);
            break;
        case Icon::AddBottomRow:
            band(pen, -0.85F, 0.34F, 0.85F, 0.85F);
            break;
        case Icon::Import:
            tray(pen);
            // Import and export share one segment with its ends exchanged; the lower end at 0.45
            // stays above the tray's floor at 0.8.
            arrow(pen, {0.0F, -0.9F}, {0.0F, 0.45F}, 1.5F);
            break;
        case Icon::Export:
            tray(pen);
            arrow(pen, {0.0F, 0.45F}, {0.0F, -0.9F}, 1.5F);
            break;
        // ---- game tree ----
        case Icon::TreeUp:
            pen.line(-0.8F, -0.7F, 0.8F, -0.7F, 1.5F);
            arrow(pen, {0.0F, 0.85F}, {0.0F, -0.4F}, 1.5F);
            break;
        case Icon::TreeDown:
            pen.line(-0.8F, 0.7F, 0.8F, 0.7F, 1.5F);
            arrow(pen, {0.0F, -0.85F}, {0.0F, 0.4F}, 1.5F);
            break;
        case Icon::NextSibling:
            sibling(pen, true);
            break;
        case Icon::PrevSibling:
            sibling(pen, false);
            break;
        case Icon::NextFork:
            pen.disc(0.05F, 0.0F, 0.18F);
            pen.line(0.05F, 0.0F, 0.8F, -0.65F, 1.0F);
            pen.line(0.05F, 0.0F, 0.8F, 0.65F, 1.0F);
            // The tip stops at -0.2, short of the disc's edge at -0.13, so the arrowhead stays
            // readable.
            arrow(pen, {-0.9F, 0.0F}, {-0.2F, 0.0F}, 1.0F);
            break;
        case Icon::PrevFork:
            pen.disc(-0.75F, 0.0F, 0.18F);
            pen.line(-0.75F, 0.0F, 0.0F, -0.65F, 1.0F);
            pen.line(-0.75F, 0.0F, 0.0F, 0.65F, 1.0F);
            // The arrow comes from the open side, between the two branches, and stops at -0.45
            // before the disc's edge at -0.57.
            arrow(pen, {0.9F, 0.0F}, {-0.45F, 0.0F}, 1.0F);
            break;
        case Icon::NextComment:
            bubble(pen);
            // The triangle is centred on v = -0.2, the middle of the bubble's frame without its
            // tail.
            pen.fill({{-0.2F, -0.45F}, {0.3F, -0.2F}, {-0.2F, 0.05F}});
            break;
        case Icon::PrevComment:
            bubble(pen);
            pen.fill({{0.2F, -0.45F}, {0.2F, 0.05F}, {-0.3F, -0.2F}});
            break;
        // ---- review and help ----
        case Icon::Check:
            pen.poly({{-0.75F, 0.05F}, {-0.2F, 0.6F}, {0.8F, -0.6F}}, false, 2.0F);
            break;
        case Icon::VerifyFindings:
            // The turn starts at the bottom and its arrow ends 290 degrees on, at 20 degrees,
            // which leaves the lower right open. The handle runs through that opening at 45
            // degrees, from 0.66 to 1.2 units off the lens's centre. Changing the step or count
            // moves the opening, so the handle would have to follow.
            arc_arrow(pen, -0.15F, -0.15F, 0.6F, rad(90), rad(18.125F), 16, 1.5F);
            pen.line(0.3167F, 0.3167F, 0.6985F, 0.6985F, 2.0F);
            break;
        case Icon::Reanalyze:
            // Two equal arcs half a turn apart. Each sweeps 135 degrees with its arrow, from -162
            // to -27 and from 18 to 153, so gaps of 45 degrees keep each arrowhead off the other
            // arc's start.
            arc_arrow(pen, 0.0F, 0.0F, 0.68F, rad(-162), rad(13.5F), 10, 1.5F);
            arc_arrow(pen, 0.0F, 0.0F, 0.68F, rad(18), rad(13.5F), 10, 1.5F);
            break;
        case Icon::RecomputeAnalysis:
            pen.line(-0.8F, -0.6F, 0.8F, -0.6F, 1.5F);
            pen.poly({{-0.25F, -0.6F}, {-0.25F, -0.9F}, {0.25F, -0.9F}, {0.25F, -0.6F}}, false,
                     1.0F);
            pen.poly({{-0.65F, -0.45F}, {0.65F, -0.45F}, {0.5F, 0.9F}, {-0.5F, 0.9F}}, true, 1.0F);
            // Takes the place of the bars on the delete icon's bin: 270 degrees clockwise from the
            // top, with the arrowhead ending at the left and pointing up.
            arc_arrow(pen, 0.0F, 0.25F, 0.32F, rad(-90), rad(22.5F), 12, 1.0F);
            break;
        case Icon::Help:
            // One page is drawn and then repeated with u negated. Both start and end on u = 0,
            // where the spine drawn after the loop joins them.
            for (const float side : {-1.0F, 1.0F}) {
                pen.poly({{0.0F, -0.45F},
                          {side * 0.35F, -0.7F},
                          {side * 0.95F, -0.7F},
                          {side * 0.95F, 0.6F},
                          {side * 0.35F, 0.6F},
                          {0.0F, 0.8F}},
                         false, 1.0F);
                for (const float v : {-0.35F, -0.05F, 0.25F})
                    pen.line(side * 0.3F, v, side * 0.72F, v, 1.0F);
            }
            pen.line(0.0F, -0.45F, 0.0F, 0.8F, 1.0F);
            break;
        case Icon::Shortcuts:
            pen.frame(-0.95F, -0.55F, 0.95F, 0.6F, 1.0F, 2.0F);
            for (const float v : {-0.22F, 0.08F})
                for (const float u : {-0.55F, -0.18F, 0.18F, 0.55F})
                    pen.disc(u, v, 0.1F);
            pen.line(-0.4F, 0.35F, 0.4F, 0.35F, 1.0F);
            break;
        case Icon::Logs:
            pen.poly(
                {{-0.65F, -0.85F}, {0.3F, -0.85F}, {0.65F, -0.5F}, {0.65F, 0.85F}, {-0.65F, 0.85F}},
                true, 1.0F);
            pen.line(-0.35F, -0.3F, 0.35F, -0.3F, 1.0F);
            pen.line(-0.35F, 0.0F, 0.35F, 0.0F, 1.0F);
            pen.line(-0.35F, 0.3F, 0.0F, 0.3F, 1.0F);
            break;
        case Icon::Beetle:
            // The body's top at v = -0.42 lies above the head ring's lowest point at -0.33, so
            // head and body overlap slightly instead of standing apart.
            ellipse(pen, 0.2F, 0.42F, 0.62F);
            pen.line(0.0F, -0.2F, 0.0F, 0.82F, 1.0F);
            pen.ring(0.0F, -0.55F, 0.22F, 1.0F);
            for (const float side : {-1.0F, 1.0F}) {
                pen.line(side * 0.1F, -0.75F, side * 0.35F, -0.95F, 1.0F);
                pen.line(side * 0.4F, -0.05F, side * 0.9F, -0.25F, 1.0F);
                pen.line(side * 0.4F, 0.25F, side * 0.9F, 0.25F, 1.0F);
                pen.line(side * 0.4F, 0.55F, side * 0.9F, 0.75F, 1.0F);
            }
            break;
        case Icon::Suggestion: {
            std::vector<ImVec2> bulb{pen.p(-0.28F, 0.42F)};
            // 18 steps of 15 degrees run from the lower left over the top to the lower right. The
            // neck points go in before and after the arc in that same order, or the outline would
            // cross itself; closing the path draws the base.
            const Arc top = arc(pen, 0.0F, -0.25F, 0.55F, rad(135), rad(15), 19);
            bulb.insert(bulb.end(), top.points.begin(), top.points.end());
            bulb.push_back(pen.p(0.28F, 0.42F));
            pen.poly(bulb, true, 1.0F);
            pen.line(-0.26F, 0.6F, 0.26F, 0.6F, 1.0F);
            pen.line(-0.22F, 0.76F, 0.22F, 0.76F, 1.0F);
            pen.line(-0.1F, 0.92F, 0.1F, 0.92F, 1.0F);
            break;
        }
        case Icon::Credits: {
            // The curve's tip reaches 1.05 units below its offset: -0.05 keeps the heart inside
            // the rectangle. Two open halves meet at the cusp and the tip, where one closed path
            // would stick its sharp joins out.
            std::vector<ImVec2> heart;
            // The bound is inclusive: 41 points, with the first and the last both at the cusp, so
            // the second half ends where the first begins.
            for (int i = 0; i <= 40; ++i) {
                const float t = 2 * PI * static_cast<float>(i) / 40;
                const float s = std::sin(t);
                heart.push_back(
                    pen.p(16 * s * s * s / 17, -0.05F - (13 * std::cos(t) - 5 * std::cos(2 * t) -
                                                         2 * std::cos(3 * t) - std::cos(4 * t)) /
                                                            17));
            }
            // Point 20, at half a turn, is the tip. It belongs to both halves, 0 to 20 and 20 to
            // 40; without it in each, the outline would have a gap at the bottom.
            pen.poly(std::vector<ImVec2>(heart.begin(), heart.begin() + 21), false, 1.0F);
            pen.poly(std::vector<ImVec2>(heart.begin() + 20, heart.end()), false, 1.0F);
            break;
        }
        case Icon::CheckForUpdates:
            // 20 steps of 15 degrees sweep 300, from -63 to 237, which leaves an opening of 60
            // degrees near the top.
            arc_arrow(pen, 0.0F, 0.0F, 0.82F, rad(-63), rad(15), 20, 1.0F);
            arrow(pen, {0.0F, -0.4F}, {0.0F, 0.4F}, 1.5F);
            break;
        case Icon::Engine:
            pen.frame(-0.55F, -0.55F, 0.55F, 0.55F, 1.0F, 1.0F);
            pen.box(-0.2F, -0.2F, 0.2F, 0.2F, 0.0F);
            // One offset serves all four sides, three pins on each, starting on the frame's edge
            // at 0.55 and ending at 0.95.
            for (const float at : {-0.3F, 0.0F, 0.3F}) {
                pen.line(at, -0.55F, at, -0.95F, 1.0F);
                pen.line(at, 0.55F, at, 0.95F, 1.0F);
                pen.line(-0.55F, at, -0.95F, at, 1.0F);
                pen.line(0.55F, at, 0.95F, at, 1.0F);
            }
            break;
        // The icons from here on add no shapes in this function; they share the single break at
        // the end of the list.
        case Icon::LabelUpper:
        case Icon::LabelLower:
        case Icon::LabelKatakana:
        case Icon::LabelHangul:
        case Icon::LabelNumber:
        case Icon::Stones:
        case Icon::BlackStone:
        case Icon::WhiteStone:
        case Icon::NoEntry:
        case Icon::Triangle:
        case Icon::Square:
        case Icon::Circle:
        case Icon::Cross:
        case Icon::MoveArrows:
        case Icon::Wave:
        case Icon::Line:
        case Icon::Arrow:
        case Icon::Rectangle:
        case Icon::Shade:
        case Icon::Text:
        case Icon::ClearDrawings:
        case Icon::ClearMarks:
        case Icon::Region:
        case Icon::ExcludeRegion:
        case Icon::ClearRegions:
        case Icon::Autoplay:
        case Icon::Stop:
        case Icon::Deeper:
        case Icon::Equalize:
        case Icon::Alternatives:
        case Icon::Sweep:
        case Icon::StepBack:
        case Icon::StepForward:
        case Icon::NextMistake:
        case Icon::PrevMistake:
        case Icon::DropDown:
        case Icon::Palette:
        case Icon::CircledBars:
        case Icon::GridCells:
        case Icon::BlockSteps:
        case Icon::Target:
        case Icon::AutoMarkDead:
        case Icon::LinkedRings:
        case Icon::SplitHorizontal:
        case Icon::SplitVertical:
        case Icon::MoveSplit:
        case Icon::Maximize:
        case Icon::Focus:
        case Icon::Duplicate:
        case Icon::CloseArea:
        case Icon::CloseWindow:
        case Icon::Fullscreen:
        case Icon::Layout:
        case Icon::FlipHorizontal:
        case Icon::FlipVertical:
        case Icon::FlipDiagonal:
        case Icon::Rotate:
        case Icon::HalfDisc:
        case Icon::GoStart:
        case Icon::GoEnd:
        case Icon::StepBack10:
        case Icon::StepForward10:
        case Icon::PlusMinus:
        case Icon::Percent:
        case Icon::Picture:
        case Icon::ClearDead:
        case Icon::Folder:
        case Icon::RecordFile:
        case Icon::ExecutableFile:
        case Icon::ModelFile:
        case Icon::Back:
        case Icon::Forward:
        case Icon::Up:
        case Icon::Refresh:
        case Icon::ListView:
        case Icon::TileView:
        case Icon::Filter:
        case Icon::BrowserSettings:
        case Icon::Home:
        case Icon::Downloads:
        case Icon::Drive:
        case Icon::Calendar:
            break;
    }
}

}  // namespace moriv::app::ui::command_icons
