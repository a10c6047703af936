/*
 * Turns an icon code and a rectangle into vector shapes on an ImGui draw list. paint builds a Pen
 * from the rectangle and colour on each call, and its switch issues the strokes, fills and text
 * for that code; nothing is kept from one call to the next. Shapes drawn through the pen are given
 * in unit coordinates about the centre, with v growing downwards. Two large groups of codes are
 * handed on: one painter receives the same pen, the other the centre and h instead. The two point
 * builders at the end need no pen and work from the origin and scale they are given.
 */
#include "ui/icons.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <vector>

#include "ui/browser_icons.h"
#include "ui/command_icons.h"
#include "ui/icon_pen.h"
#include "ui/icon_points.h"

namespace moriv::app::ui {

namespace {

using detail::Pen;
using detail::PI;
using detail::Uv;

// The palette keeps these colours whatever colour paint is given.
constexpr Rgba PALETTE_BODY{236, 236, 236, 255};
constexpr Rgba PALETTE_OUTLINE{110, 110, 110, 255};
// Paired by index with the four angles in palette, so both lists must keep the same length.
constexpr Rgba PALETTE_DOTS[] = {
    {20, 20, 20, 255}, {70, 70, 70, 255}, {120, 120, 120, 255}, {170, 170, 170, 255}};

// One and a half sine periods from u = −0.8 to 0.8. Twelve steps land exactly on the crossings (i
// = 0, 4, 8, 12) and the crests (i = 2, 6, 10): i = 2 gives t = 1/6, sin(π/2) = 1 and v = 0.35,
// below the axis. A step count that is not a multiple of 6 would cut the crests off.
std::vector<ImVec2> wave_points(const Pen& pen) {
    std::vector<ImVec2> out;
    for (int i = 0; i <= 12; ++i) {
        const float t = static_cast<float>(i) / 12.0F;
        out.push_back(pen.p(-0.8F + 1.6F * t, 0.35F * std::sin(3.0F * PI * t)));
    }
    return out;
}

// The bottom-left to top-right stroke that the clearing icons add. Callers draw it after their own
// shape so that it lies on top.
void slash(const Pen& pen) {
    pen.line(-0.72F, 0.72F, 0.72F, -0.72F, 1.5F);
}

// The first corner is repeated as a fifth point because the dashes follow the list as given;
// without it the left side would stay open.
void region_square(const Pen& pen) {
    pen.dashed(
        pen.points(
            {{-0.75F, -0.75F}, {0.75F, -0.75F}, {0.75F, 0.75F}, {-0.75F, 0.75F}, {-0.75F, -0.75F}}),
        3.0F, 2.0F, 1.2F);
}

void area_frame(const Pen& pen) {
    pen.frame(-0.85F, -0.85F, 0.85F, 0.85F, 1.0F, 1.0F);
}

// Draws a disc with a notch at its lower right, then four dots on the part the notch leaves free.
// The order matters: fill, outline, dots, each over the one before.
void palette(const Pen& pen) {
    std::vector<ImVec2> body;
    for (int i = 0; i < 48; ++i) {
        const float theta = 2.0F * PI * static_cast<float>(i) / 48.0F;
        // e is the angular distance from the notch's middle at π/4, in units of the notch's
        // half-width of 0.55 radians. Taking the shorter way round the circle only starts to
        // matter if the notch is moved to within 0.55 of angle zero.
        float e = std::fabs(theta - PI / 4.0F);
        e = std::min(e, 2.0F * PI - e) / 0.55F;
        // Outside the notch e exceeds 1, the inner maximum is 0 and r stays 0.85. At its middle (i
        // = 6) e is 0 and r = 0.85 · 0.55 = 0.4675. Points are 7.5° apart, so i = 2 to 10 are the
        // ones pulled inwards.
        const float r = 0.85F * (1.0F - 0.45F * std::max(0.0F, 1.0F - e * e));
        body.push_back(pen.p(r * std::cos(theta), r * std::sin(theta)));
    }
    // The notch makes the body concave: a fan of triangles from the centre fills it.
    const ImVec2 centre = pen.p(0.0F, 0.0F);
    const ImU32 fill = pen.col(PALETTE_BODY);
    // Each angle has exactly one radius, so triangles from the centre never overlap, notch or not.
    // The modulo joins the last point to the first; without it one wedge would stay empty.
    for (std::size_t i = 0; i < body.size(); ++i)
        pen.list().AddTriangleFilled(centre, body[i], body[(i + 1) % body.size()], fill);
    pen.list().AddPolyline(body.data(), static_cast<int>(body.size()), pen.col(PALETTE_OUTLINE),
                           ImDrawFlags_Closed, 1.0F);
    // Steps of 63° from the lower left over the top to the upper right, clear of the notch at 45°.
    // Neighbouring dots are 1.1 · sin 31.5° ≈ 0.57 apart, more than their diameter of 0.34, and
    // reach out to 0.72, inside the 0.85 rim.
    const float angles[] = {144.0F, 207.0F, 270.0F, 333.0F};
    for (int i = 0; i < 4; ++i) {
        const float a = angles[i] * PI / 180.0F;
        pen.disc(0.55F * std::cos(a), 0.55F * std::sin(a), 0.17F, PALETTE_DOTS[i]);
    }
}

// Draws the dashed mirror axis and two closed triangle outlines. The triangles are not derived
// from one another: the caller must pass b as the mirror image of a across the axis.
void flip(
    const Pen& pen, Uv axis0, Uv axis1, std::initializer_list<Uv> a, std::initializer_list<Uv> b) {
    pen.dashed({pen.p(axis0), pen.p(axis1)}, 2.0F, 2.0F, 1.0F);
    pen.poly(a, true, 1.5F);
    pen.poly(b, true, 1.5F);
}

}  // namespace

void paint(ImDrawList& painter, ImVec2 min, ImVec2 max, Icon icon, Rgba colour) {
    // Not const, since some cases switch on mirroring. The pen lives for this call only, so a
    // mirrored icon cannot affect the next one.
    Pen pen(painter, min, max, colour);
    const float h = pen.h();
    // There is no default label, which lets compilers warn about an enumerator without a case. A
    // value outside the enumeration falls through the switch and draws nothing.
    switch (icon) {
        case Icon::LabelUpper:
            // Text sizes are multiples of h, so letters grow with the rectangle while stroke
            // widths stay fixed.
            pen.text("A", 1.5F * h);
            break;
        case Icon::LabelLower:
            pen.text("a", 1.5F * h);
            break;
        case Icon::LabelKatakana:
            // The letter is spelled as UTF-8 bytes, the encoding ImGui expects, so it does not
            // depend on how the compiler reads the source.
            pen.text("\xE3\x82\xA4", 1.5F * h);  // イ
            break;
        case Icon::LabelHangul:
            pen.text("\xEA\xB0\x80", 1.5F * h);  // 가
            break;
        case Icon::LabelNumber:
            pen.text("1", 1.5F * h);
            break;
        case Icon::Stones:
            // The centres are about 0.72 apart and the radii add up to 1.16, so the stones
            // overlap; the white one comes second to lie in front.
            pen.stone(-0.3F, -0.2F, 0.58F, true);
            pen.stone(0.3F, 0.2F, 0.58F, false);
            break;
        case Icon::BlackStone:
            pen.stone(0.0F, 0.0F, 0.8F, true);
            break;
        case Icon::WhiteStone:
            pen.stone(0.0F, 0.0F, 0.8F, false);
            break;
        case Icon::NoEntry:
            pen.ring(0.0F, 0.0F, 0.72F, 1.5F);
            // The bar's ends are 0.5 · √2 ≈ 0.707 from the centre, just short of the ring's radius
            // of 0.72, so it meets the ring without poking through.
            pen.line(-0.5F, 0.5F, 0.5F, -0.5F, 1.5F);
            break;
        case Icon::Triangle:
            pen.poly({{0.0F, -0.75F}, {0.72F, 0.55F}, {-0.72F, 0.55F}}, true, 1.5F);
            break;
        case Icon::Square:
            pen.frame(-0.625F, -0.625F, 0.625F, 0.625F, 1.5F, 0.0F);
            break;
        case Icon::Circle:
            pen.ring(0.0F, 0.0F, 0.68F, 1.5F);
            break;
        case Icon::Cross:
            pen.line(-0.6F, -0.6F, 0.6F, 0.6F, 1.5F);
            pen.line(-0.6F, 0.6F, 0.6F, -0.6F, 1.5F);
            break;
        case Icon::MoveArrows:
            pen.line(-0.8F, 0.0F, 0.8F, 0.0F, 1.5F);
            pen.line(0.0F, -0.8F, 0.0F, 0.8F, 1.5F);
            // Each pass draws one horizontal and one vertical arrowhead. The barbs run back from
            // the tip at 0.8 to 0.52 and 0.28 sideways, which makes them 45° strokes.
            for (const float s : {-1.0F, 1.0F}) {
                pen.line(0.8F * s, 0.0F, 0.52F * s, -0.28F, 1.5F);
                pen.line(0.8F * s, 0.0F, 0.52F * s, 0.28F, 1.5F);
                pen.line(0.0F, 0.8F * s, -0.28F, 0.52F * s, 1.5F);
                pen.line(0.0F, 0.8F * s, 0.28F, 0.52F * s, 1.5F);
            }
            break;
        case Icon::Wave:
            // The path stays open; closing it would add a straight line back along the axis.
            pen.poly(wave_points(pen), false, 1.5F);
            break;
        case Icon::Line:
            pen.line(-0.7F, 0.7F, 0.7F, -0.7F, 1.5F);
            break;
        case Icon::Arrow:
            pen.line(-0.7F, 0.7F, 0.7F, -0.7F, 1.5F);
            pen.line(0.7F, -0.7F, 0.2F, -0.7F, 1.5F);
            pen.line(0.7F, -0.7F, 0.7F, -0.2F, 1.5F);
            break;
        case Icon::Rectangle:
            pen.frame(-0.75F, -0.55F, 0.75F, 0.55F, 1.5F, 0.0F);
            break;
        case Icon::Shade:
            pen.box(pen.p(-0.75F, -0.55F), pen.p(0.75F, 0.55F), 1.0F, scaled(colour, 0.45F));
            break;
        case Icon::Text:
            pen.text("T", 1.6F * h);
            break;
        case Icon::ClearDrawings:
            pen.poly(wave_points(pen), false, 1.5F);
            slash(pen);
            break;
        case Icon::ClearMarks:
            pen.poly({{0.0F, -0.62F}, {0.6F, 0.45F}, {-0.6F, 0.45F}}, true, 1.2F);
            slash(pen);
            break;
        case Icon::Region:
            region_square(pen);
            break;
        case Icon::ExcludeRegion:
            region_square(pen);
            pen.box(-0.35F, -0.35F, 0.35F, 0.35F, 0.0F);
            break;
        case Icon::ClearRegions:
            region_square(pen);
            slash(pen);
            break;
        case Icon::Autoplay:
            // The first triangle's tip and the second's base are both at u = −0.1, so the two
            // touch.
            pen.fill({{-0.75F, -0.6F}, {-0.1F, 0.0F}, {-0.75F, 0.6F}});
            pen.fill({{-0.1F, -0.6F}, {0.55F, 0.0F}, {-0.1F, 0.6F}});
            break;
        case Icon::Stop:
            pen.box(-0.525F, -0.525F, 0.525F, 0.525F, 1.0F);
            break;
        case Icon::Deeper:
            pen.ring(-0.2F, -0.2F, 0.5F, 1.5F);
            // The handle starts 0.36 · √2 ≈ 0.51 from the ring's centre, right at its radius of
            // 0.5. Moving or resizing the ring means moving this start as well.
            pen.line(0.16F, 0.16F, 0.8F, 0.8F, 2.0F);
            break;
        case Icon::Equalize:
            for (const float u : {-0.55F, 0.0F, 0.55F})
                pen.line(u, 0.7F, u, -0.25F, 2.0F);
            pen.line(-0.8F, -0.6F, 0.8F, -0.6F, 1.0F);
            break;
        case Icon::Alternatives:
            // The stem ends where both branches begin. Each head is made of two strokes of 0.35
            // from the branch's tip, one inwards and one down.
            pen.line(0.0F, 0.8F, 0.0F, 0.05F, 1.5F);
            for (const float s : {-1.0F, 1.0F}) {
                pen.line(0.0F, 0.05F, 0.6F * s, -0.6F, 1.5F);
                pen.line(0.6F * s, -0.6F, 0.25F * s, -0.6F, 1.5F);
                pen.line(0.6F * s, -0.6F, 0.6F * s, -0.25F, 1.5F);
            }
            break;
        // The braces give pts its own scope. Without them the later case labels would jump past
        // its initialisation, which C++ does not allow.
        case Icon::Sweep: {
            pen.line(-0.8F, -0.8F, -0.8F, 0.8F, 1.0F);
            pen.line(-0.8F, 0.8F, 0.85F, 0.8F, 1.0F);
            std::vector<ImVec2> pts;
            // Two sine periods whose swing fades to nothing at the right end. The minus sign makes
            // the first swing go up: i = 4 gives t = 0.125, a swing of 0.62 · 0.875^1.2 ≈ 0.53 and
            // v ≈ −0.53 at u ≈ −0.51. t must not pass 1, since pow of a negative base with this
            // exponent is NaN.
            for (int i = 0; i <= 32; ++i) {
                const float t = static_cast<float>(i) / 32.0F;
                pts.push_back(pen.p(-0.7F + 1.55F * t,
                                    0.62F * std::pow(1.0F - t, 1.2F) * std::sin(-4.0F * PI * t)));
            }
            pen.poly(pts, false, 1.5F);
            break;
        }
        case Icon::StepBack:
            pen.fill({{0.45F, -0.6F}, {0.45F, 0.6F}, {-0.6F, 0.0F}});
            break;
        case Icon::StepForward:
            pen.fill({{-0.45F, -0.6F}, {0.6F, 0.0F}, {-0.45F, 0.6F}});
            break;
        case Icon::NextMistake:
        case Icon::PrevMistake:
            // Drawn once for the forward direction and mirrored for the backward one. The mirror
            // has to be set before the first shape, because shapes already added to the draw list
            // do not change.
            pen.set_mirror(icon == Icon::PrevMistake);
            pen.fill({{-0.85F, -0.45F}, {-0.85F, 0.45F}, {-0.1F, 0.0F}});
            pen.ring(0.5F, 0.0F, 0.38F, 1.5F);
            break;
        case Icon::DropDown:
            pen.fill({{-0.55F, -0.25F}, {0.55F, -0.25F}, {0.0F, 0.4F}});
            break;
        case Icon::Palette:
            palette(pen);
            break;
        case Icon::CircledBars:
            pen.ring(0.0F, 0.0F, 1.0F, 1.5F);
            pen.line(-0.45F, -0.3F, 0.45F, -0.3F, 1.0F);
            pen.line(-0.35F, 0.35F, 0.35F, 0.35F, 1.0F);
            break;
        case Icon::GridCells: {
            // Computed from the rectangle itself instead of through the pen, so that the cells
            // line up with its left and top edges.
            const float f = (max.x - min.x) / 3.0F;
            // Each cell gives up half a point on every side, leaving a one-point gap between
            // neighbours. In a rectangle 18 wide f is 6, a cell is 5 wide, and column 1 starts at
            // 6.5 and ends at 11.5.
            const auto cell = [&](int col, int row, bool filled) {
                const ImVec2 lo{min.x + f * static_cast<float>(col) + 0.5F,
                                min.y + f * static_cast<float>(row) + 0.5F};
                const ImVec2 hi{lo.x + f - 1.0F, lo.y + f - 1.0F};
                // The hollow cells are drawn half a point further in, so that their stroke stays
                // inside the box a filled cell would cover.
                if (filled)
                    painter.AddRectFilled(lo, hi, pen.col());
                else
                    painter.AddRect({lo.x + 0.5F, lo.y + 0.5F}, {hi.x - 0.5F, hi.y - 0.5F},
                                    pen.col(), 0.0F, ImDrawFlags_None, 1.0F);
            };
            // Three filled cells at the upper left face three hollow ones at the lower right; the
            // diagonal between them stays empty.
            cell(0, 0, true);
            cell(1, 0, true);
            cell(0, 1, true);
            cell(2, 1, false);
            cell(1, 2, false);
            cell(2, 2, false);
            break;
        }
        case Icon::BlockSteps: {
            const float w = max.x - min.x;
            const ImVec2 centre{(min.x + max.x) * 0.5F, (min.y + max.y) * 0.5F};
            // Corner rounding follows the side in whole points: sides of 10, 7.2 and 4.8 give 2, 1
            // and 1.
            const auto block = [&](ImVec2 lo, float side) {
                painter.AddRectFilled(lo, {lo.x + side, lo.y + side}, pen.col(),
                                      std::round(0.2F * side));
            };
            // Three shrinking squares step down the diagonal, each overlapping the one before. For
            // a 20-point square from 0 they cover 0 to 10, 6.4 to 13.6 and 12.6 to 17.4; the last
            // is centred at three quarters of the way.
            block(min, centre.x - min.x);
            block({centre.x - 0.18F * w, centre.y - 0.18F * w}, 0.36F * w);
            const ImVec2 q{min.x + (max.x - min.x) * 0.75F, min.y + (max.y - min.y) * 0.75F};
            block({q.x - 0.12F * w, q.y - 0.12F * w}, 0.24F * w);
            break;
        }
        case Icon::Target:
            pen.ring(0.0F, 0.0F, 0.85F, 1.5F);
            pen.disc(0.0F, 0.0F, 0.3F);
            break;
        case Icon::AutoMarkDead:
            pen.ring(0.0F, 0.0F, 0.85F, 1.5F);
            pen.line(-0.45F, -0.45F, 0.45F, 0.45F, 1.5F);
            pen.line(-0.45F, 0.45F, 0.45F, -0.45F, 1.5F);
            break;
        case Icon::LinkedRings:
            pen.ring(-0.6F, -0.6F, 0.34F, 1.0F);
            pen.ring(0.6F, -0.6F, 0.34F, 1.0F);
            pen.ring(-0.6F, 0.6F, 0.34F, 1.0F);
            // The joining lines start and stop at the rings' rims, 0.6 − 0.34 = 0.26. The lower
            // right corner has no ring: there the two lines run on to 0.94 and cross at (0.6,
            // 0.6).
            pen.line(-0.26F, -0.6F, 0.26F, -0.6F, 1.0F);
            pen.line(0.6F, -0.26F, 0.6F, 0.94F, 1.0F);
            pen.line(0.94F, 0.6F, -0.26F, 0.6F, 1.0F);
            pen.line(-0.6F, 0.26F, -0.6F, -0.26F, 1.0F);
            // The small cross reaches 0.17 either way from the upper left ring's centre, about
            // 0.24 along the diagonal, and so stays inside the radius of 0.34.
            pen.line(-0.77F, -0.77F, -0.43F, -0.43F, 1.0F);
            pen.line(-0.77F, -0.43F, -0.43F, -0.77F, 1.0F);
            break;
        case Icon::SplitHorizontal:
            area_frame(pen);
            pen.line(-0.85F, 0.0F, 0.85F, 0.0F, 1.0F);
            break;
        case Icon::SplitVertical:
            area_frame(pen);
            pen.line(0.0F, -0.85F, 0.0F, 0.85F, 1.0F);
            break;
        case Icon::MoveSplit: {
            area_frame(pen);
            const ImVec2 corner = pen.p(0.85F, 0.85F);
            // The tip is pulled back from the corner by 2 points, not by a share of h, because the
            // frame's stroke has a fixed width too and would swallow the tip at small sizes.
            pen.arrow(pen.p(0.0F, 0.0F), {corner.x - 2.0F, corner.y - 2.0F}, 1.0F);
            break;
        }
        case Icon::Maximize: {
            area_frame(pen);
            const ImVec2 up = pen.p(0.85F, -0.85F);
            const ImVec2 down = pen.p(-0.85F, 0.85F);
            // The arrows start 0.14 either side of the centre, which keeps a gap between their
            // tails.
            pen.arrow(pen.p(0.14F, -0.14F), {up.x - 1.5F, up.y + 1.5F}, 1.0F);
            pen.arrow(pen.p(-0.14F, 0.14F), {down.x + 1.5F, down.y - 1.5F}, 1.0F);
            break;
        }
        case Icon::Focus:
            // The signs pick one of the four corners; from each, two strokes of 0.5 run inwards
            // along the edges.
            for (const float su : {-1.0F, 1.0F}) {
                for (const float sv : {-1.0F, 1.0F}) {
                    pen.line(0.85F * su, 0.85F * sv, 0.35F * su, 0.85F * sv, 1.0F);
                    pen.line(0.85F * su, 0.85F * sv, 0.85F * su, 0.35F * sv, 1.0F);
                }
            }
            break;
        case Icon::Duplicate:
            // Both frames have a side of 1.4 and are shifted by 0.6. Neither is filled, so both
            // outlines show where they cross.
            pen.frame(-1.0F, -1.0F, 0.4F, 0.4F, 1.0F, 1.0F);
            pen.frame(-0.4F, -0.4F, 1.0F, 1.0F, 1.0F, 1.0F);
            break;
        case Icon::CloseArea:
            area_frame(pen);
            pen.line(-0.4F, -0.4F, 0.4F, 0.4F, 1.0F);
            pen.line(-0.4F, 0.4F, 0.4F, -0.4F, 1.0F);
            break;
        case Icon::CloseWindow:
            area_frame(pen);
            pen.line(-0.85F, -0.374F, 0.85F, -0.374F, 1.0F);
            pen.line(-0.25F, 0.0F, 0.25F, 0.5F, 1.0F);
            pen.line(-0.25F, 0.5F, 0.25F, 0.0F, 1.0F);
            break;
        case Icon::Fullscreen:
            // The fill is weaker than the outline and goes first, so that the full-colour frame
            // and stand lie over it.
            pen.box(pen.p(-0.85F, -0.85F), pen.p(0.85F, 0.4F), 0.0F, scaled(colour, 0.5F));
            pen.frame(-0.85F, -0.85F, 0.85F, 0.4F, 1.0F, 0.0F);
            pen.line(0.0F, 0.4F, 0.0F, 0.85F, 1.0F);
            pen.line(-0.4F, 0.85F, 0.4F, 0.85F, 1.0F);
            break;
        case Icon::Layout:
            area_frame(pen);
            pen.line(-0.85F, 0.0F, 0.85F, 0.0F, 1.0F);
            pen.line(0.0F, -0.85F, 0.0F, 0.85F, 1.0F);
            break;
        case Icon::FlipHorizontal:
            flip(pen, {0.0F, -0.9F}, {0.0F, 0.9F}, {{0.75F, -0.5F}, {0.75F, 0.5F}, {0.2F, 0.0F}},
                 {{-0.75F, -0.5F}, {-0.75F, 0.5F}, {-0.2F, 0.0F}});
            break;
        case Icon::FlipVertical:
            flip(pen, {-0.9F, 0.0F}, {0.9F, 0.0F}, {{-0.5F, 0.75F}, {0.5F, 0.75F}, {0.0F, 0.2F}},
                 {{-0.5F, -0.75F}, {0.5F, -0.75F}, {0.0F, -0.2F}});
            break;
        case Icon::FlipDiagonal:
            // The FlipHorizontal figure turned by an eighth of a circle, anticlockwise on the
            // screen: (x, y) becomes ((x + y)/√2, (y − x)/√2). The tip (0.2, 0) gives (0.1414,
            // −0.1414) and the axis end (0, 0.9) gives (0.6364, 0.6364). A change to one figure
            // has to be carried over by hand.
            flip(pen, {-0.6364F, -0.6364F}, {0.6364F, 0.6364F},
                 {{0.1768F, -0.8839F}, {0.8839F, -0.1768F}, {0.1414F, -0.1414F}},
                 {{-0.8839F, 0.1768F}, {-0.1768F, 0.8839F}, {-0.1414F, 0.1414F}});
            break;
        case Icon::Rotate: {
            std::vector<ImVec2> arc;
            // Runs clockwise on the screen from the left over the top. The loop stops one step
            // short, at 75° past the right-hand side, and the arrow covers the last 15° to the
            // bottom point (0, 0.65), which completes three quarters of a turn.
            for (int i = 0; i < 18; ++i) {
                const float a = (1.0F + 1.5F * static_cast<float>(i) / 18.0F) * PI;
                arc.push_back(pen.p(0.65F * std::cos(a), 0.65F * std::sin(a)));
            }
            pen.poly(arc, false, 1.5F);
            pen.arrow(arc.back(), pen.p(0.0F, 0.65F), 1.5F);
            break;
        }
        case Icon::HalfDisc: {
            pen.ring(0.0F, 0.0F, 0.8F, 1.5F);
            std::vector<ImVec2> half;
            // Angles from π/2 to 3π/2 trace the left half from bottom to top; the fill's closing
            // edge is the vertical diameter.
            for (int i = 0; i <= 16; ++i) {
                const float a = (0.5F + static_cast<float>(i) / 16.0F) * PI;
                half.push_back(pen.p(0.8F * std::cos(a), 0.8F * std::sin(a)));
            }
            pen.fill(half, colour);
            break;
        }
        case Icon::GoStart:
        case Icon::GoEnd:
            // The shapes as written point left, to the start; GoEnd uses the same numbers
            // mirrored.
            pen.set_mirror(icon == Icon::GoEnd);
            pen.fill({{-0.725F, -0.6F}, {-0.475F, -0.6F}, {-0.475F, 0.6F}, {-0.725F, 0.6F}});
            pen.fill({{0.6F, 0.6F}, {-0.4F, 0.0F}, {0.6F, -0.6F}});
            break;
        case Icon::StepBack10:
        case Icon::StepForward10:
            // Here too the left-pointing pair of open chevrons is the plain form, and the forward
            // icon is its mirror image.
            pen.set_mirror(icon == Icon::StepForward10);
            pen.poly({{-0.15F, -0.6F}, {-0.6F, 0.0F}, {-0.15F, 0.6F}}, false, 1.5F);
            pen.poly({{0.55F, -0.6F}, {0.1F, 0.0F}, {0.55F, 0.6F}}, false, 1.5F);
            break;
        case Icon::PlusMinus:
            pen.text("\xC2\xB1", 1.7F * h);  // ±
            break;
        case Icon::Percent:
            pen.text("%", 1.7F * h);
            break;
        case Icon::Picture:
            pen.frame(-0.85F, -0.85F, 0.85F, 0.85F, 1.0F, 1.0F);
            // The hill runs along the frame's lower edge and rises to a single peak at (0, −0.4).
            // The outline is convex, so it needs no fan of triangles as the palette does.
            pen.fill(
                {{-0.85F, 0.85F}, {-0.85F, 0.1F}, {0.0F, -0.4F}, {0.85F, -0.1F}, {0.85F, 0.85F}});
            break;
        case Icon::ClearDead:
            pen.ring(0.0F, 0.0F, 0.7F, 1.0F);
            pen.line(-0.35F, -0.35F, 0.35F, 0.35F, 1.0F);
            pen.line(-0.35F, 0.35F, 0.35F, -0.35F, 1.0F);
            // The stroke across everything is longer and thicker than the cross, which keeps the
            // two apart where they share a direction.
            pen.line(-0.85F, 0.85F, 0.85F, -0.85F, 1.5F);
            break;
        case Icon::Calendar:
            pen.frame(-0.75F, -0.6F, 0.75F, 0.8F, 1.0F, 1.0F);
            pen.line(-0.75F, -0.2F, 0.75F, -0.2F, 1.0F);
            // The two binding strokes straddle the sheet's top edge at −0.6, from −0.85 to −0.45.
            pen.line(-0.4F, -0.85F, -0.4F, -0.45F, 1.5F);
            pen.line(0.4F, -0.85F, 0.4F, -0.45F, 1.5F);
            for (const Uv d : {Uv{-0.4F, 0.15F}, Uv{0.0F, 0.15F}, Uv{0.4F, 0.15F}, Uv{-0.4F, 0.5F},
                               Uv{0.0F, 0.5F}})
                pen.disc(d.u, d.v, 0.1F);
            break;
        case Icon::NewGame:
        case Icon::Open:
        case Icon::Clock:
        case Icon::Globe:
        case Icon::Link:
        case Icon::Save:
        case Icon::SaveAs:
        case Icon::SaveWithoutAnalysis:
        case Icon::Copy:
        case Icon::Paste:
        case Icon::Cut:
        case Icon::Delete:
        case Icon::ZoomIn:
        case Icon::ZoomOut:
        case Icon::PruneSiblings:
        case Icon::PromoteToMain:
        case Icon::ReturnToMainLine:
        case Icon::Undo:
        case Icon::Redo:
        case Icon::Pass:
        case Icon::Flag:
        case Icon::Search:
        case Icon::SearchNext:
        case Icon::SearchPrev:
        case Icon::Settings:
        case Icon::Info:
        case Icon::Power:
        case Icon::AddLeftColumn:
        case Icon::AddRightColumn:
        case Icon::AddTopRow:
        case Icon::AddBottomRow:
        case Icon::Import:
        case Icon::Export:
        case Icon::TreeUp:
        case Icon::TreeDown:
        case Icon::NextSibling:
        case Icon::PrevSibling:
        case Icon::NextFork:
        case Icon::PrevFork:
        case Icon::NextComment:
        case Icon::PrevComment:
        case Icon::Check:
        case Icon::VerifyFindings:
        case Icon::Reanalyze:
        case Icon::RecomputeAnalysis:
        case Icon::Help:
        case Icon::Shortcuts:
        case Icon::Logs:
        case Icon::Beetle:
        case Icon::Suggestion:
        case Icon::Credits:
        case Icon::CheckForUpdates:
        case Icon::Engine:
            // The codes above are listed one by one instead of being caught by a default, so that
            // a new enumerator still draws a compiler warning.
            command_icons::paint(pen, icon);
            break;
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
            // This painter takes a centre and a half-side instead of a pen. Passing the pen's h
            // fits these icons into the same square as the others.
            panels::widgets::browser_icons::paint(
                painter, ImVec2((min.x + max.x) / 2, (min.y + max.y) / 2), h, icon, colour);
            break;
    }
    // Codes 13 and 136 to 255 are no icons.
}

namespace icons {

// With the origin at 0, s = 1 and k = 1, step 0 gives (0.2, 0.70), step 6 (0.75, 0.15) and step 12
// (0.2, −0.40). A last below first gives an empty list.
std::vector<ImVec2> arc_points(ImVec2 origin, float s, float k, int first, int last) {
    std::vector<ImVec2> out;
    for (int i = first; i <= last; ++i) {
        const float a = PI / 2 - static_cast<float>(i) * PI / 12;
        // k multiplies the whole sideways offset, the 0.2 included, so the mirroring is about the
        // origin and not about the arc's own centre.
        out.push_back({origin.x + s * (k * (0.2F + 0.55F * std::cos(a))),
                       origin.y + s * (0.15F + 0.55F * std::sin(a))});
    }
    return out;
}

// Unlike last in arc_points, end is not included. Points come in order of rising angle, so the
// lists of adjoining ranges can be joined. A closed cog needs (end − first) · step = 2π.
std::vector<ImVec2> cog_points(ImVec2 centre, float s, float step, int first, int end) {
    std::vector<ImVec2> out;
    for (int i = first; i < end; ++i) {
        const float e = static_cast<float>(i) * step;
        // With a step of 45°, tooth 0 has its points at −13.5°, −6.3°, 6.3° and 13.5°, and tooth 1
        // starts at 31.5°. The 18° between them is the valley, which the outline crosses in one
        // straight edge.
        const float angles[] = {e - 0.3F * step, e - 0.14F * step, e + 0.14F * step,
                                e + 0.3F * step};
        const float radii[] = {0.62F * s, 0.9F * s, 0.9F * s, 0.62F * s};
        for (int j = 0; j < 4; ++j)
            out.push_back({centre.x + radii[j] * std::cos(angles[j]),
                           centre.y + radii[j] * std::sin(angles[j])});
    }
    return out;
}

}  // namespace icons

}  // namespace moriv::app::ui
