/*
 * Draws small icons as vector strokes and fills into an ImGui draw list. A call to `paint` turns
 * the icon's code into an index into a table of drawing functions and hands the chosen one a pen
 * laid over the square around `c`. Most drawings work in the pen's relative coordinates, with (0,
 * 0) at the centre and v growing downwards; the refresh arrow and the gear's teeth are computed in
 * screen coordinates from `c` and `h`. Nothing is kept between calls.
 */
#include "ui/browser_icons.h"

#include <cmath>
#include <iterator>

#include "ui/icon_pen.h"

namespace moriv::app::panels::widgets::browser_icons {
namespace {

using ui::detail::Pen;

constexpr unsigned FIRST = 120;        // Icon::Folder
constexpr unsigned FIRST_AFTER = 135;  // one past Icon::Drive

// `h` is half the side: a centre of (50, 50) with `h` 8 gives the square from (42, 42) to (58,
// 58).
Pen pen_at(ImDrawList& painter, ImVec2 c, float h, ui::Rgba colour) {
    return Pen(painter, ImVec2(c.x - h, c.y - h), ImVec2(c.x + h, c.y + h), colour);
}

// The step from (0.3, -0.85) to (0.65, -0.5) cuts off the top right corner; the file icons draw
// their marks inside this outline.
void page(const Pen& pen) {
    pen.poly({{-0.6F, -0.85F}, {0.3F, -0.85F}, {0.65F, -0.5F}, {0.65F, 0.85F}, {-0.6F, 0.85F}},
             true, 1.0F);
}

// A filled rectangle with its outline inside it.
void filled_frame(
    const Pen& pen, float u0, float v0, float u1, float v1, float radius, ui::Rgba fill) {
    pen.box(pen.p(u0, v0), pen.p(u1, v1), radius, fill);
    // `frame` takes no colour, so a second pen over the same square carries the outline's; drawn
    // after the fill, it stays visible.
    Pen outline(pen.list(), pen.min(), pen.max(), FOLDER_OUTLINE);
    outline.frame(u0, v0, u1, v1, 1.2F, radius);
}

// Uses the fixed folder colours for every shape, so the colour given to `paint` does not show
// here. The body comes last and shares the edge at v = -0.4 with the strip behind it.
void folder(const Pen& pen) {
    filled_frame(pen, -0.9F, -0.55F, 0.35F, -0.4F, 0.0F, FOLDER_BACK);
    const std::vector<ImVec2> tab =
        pen.points({{-0.35F, -0.55F}, {-0.2F, -0.7F}, {0.2F, -0.7F}, {0.35F, -0.55F}});
    pen.fill(tab, FOLDER_BACK);
    Pen outline(pen.list(), pen.min(), pen.max(), FOLDER_OUTLINE);
    outline.poly(tab, true, 1.2F);
    filled_frame(pen, -0.9F, -0.4F, 0.9F, 0.7F, 2.0F, FOLDER_BODY);
}

void record_file(const Pen& pen) {
    page(pen);
    // Three lines each way, 0.375 apart, make a grid of two by two cells; the disc sits on its
    // middle crossing and the ring on its bottom right one.
    for (const float u : {-0.35F, 0.025F, 0.4F})
        pen.line(u, -0.2F, u, 0.55F, 1.0F);
    for (const float v : {-0.2F, 0.175F, 0.55F})
        pen.line(-0.35F, v, 0.4F, v, 1.0F);
    pen.disc(0.025F, 0.175F, 0.13F);
    pen.ring(0.4F, 0.55F, 0.13F, 1.0F);
}

void executable_file(const Pen& pen) {
    page(pen);
    pen.line(-0.3F, 0.05F, -0.05F, 0.3F, 1.5F);
    pen.line(-0.05F, 0.3F, -0.3F, 0.55F, 1.5F);
    pen.line(0.05F, 0.55F, 0.35F, 0.55F, 1.5F);
}

void model_file(const Pen& pen) {
    page(pen);
    pen.line(-0.3F, -0.05F, 0.05F, 0.15F, 1.0F);
    pen.line(0.05F, 0.15F, 0.35F, 0.5F, 1.0F);
    pen.disc(-0.3F, -0.05F, 0.13F);
    pen.disc(0.05F, 0.15F, 0.13F);
    pen.disc(0.35F, 0.5F, 0.13F);
}

void refresh(const Pen& pen, ImVec2 c, float h) {
    // 20 steps of 15 degrees give 21 points, from the left over the top round to 480 degrees,
    // which is 120. The polyline stops at point 19 and the arrow draws the last step, so its head
    // follows the curve.
    const std::vector<ImVec2> pts = arc_points(c, 0.65F * h, 180.0F, 300.0F, 20);
    const std::vector<ImVec2> open(pts.begin(), pts.begin() + 20);
    pen.poly(open, false, 1.5F);
    pen.arrow(pts[19], pts[20], 1.5F);
}

void list_view(const Pen& pen) {
    for (const float v : {-0.6F, 0.0F, 0.6F}) {
        pen.box(-0.8F, v - 0.15F, -0.5F, v + 0.15F, 1.0F);
        pen.box(-0.35F, v - 0.12F, 0.75F, v + 0.12F, 1.0F);
    }
}

void tile_view(const Pen& pen) {
    pen.box(-0.71F, -0.71F, -0.09F, -0.09F, 2.0F);
    pen.box(0.09F, -0.71F, 0.71F, -0.09F, 2.0F);
    pen.box(-0.71F, 0.09F, -0.09F, 0.71F, 2.0F);
    pen.box(0.09F, 0.09F, 0.71F, 0.71F, 2.0F);
}

void gear(const Pen& pen, ImVec2 c, float h) {
    for (int k = 0; k < 8; ++k) {
        const float a = static_cast<float>(k) * 45.0F * ui::detail::PI / 180.0F;
        const ImVec2 d(std::cos(a), std::sin(a));
        // Teeth start on the ring's radius, 0.45, and their width scales with `h`, unlike the
        // rings' fixed stroke widths.
        pen.segment(ImVec2(c.x + d.x * 0.45F * h, c.y + d.y * 0.45F * h),
                    ImVec2(c.x + d.x * 0.68F * h, c.y + d.y * 0.68F * h), 0.22F * h);
    }
    pen.ring(0, 0, 0.45F, 1.5F);
    pen.ring(0, 0, 0.18F, 1.0F);
}

void home(const Pen& pen) {
    pen.fill({{0.0F, -0.85F}, {0.85F, -0.05F}, {-0.85F, -0.05F}});
    pen.line(-0.55F, -0.05F, -0.55F, 0.85F, 1.0F);
    pen.line(0.55F, -0.05F, 0.55F, 0.85F, 1.0F);
    // The floor is drawn in two parts, leaving the door open between -0.18 and 0.18.
    pen.line(-0.55F, 0.85F, -0.18F, 0.85F, 1.0F);
    pen.line(0.18F, 0.85F, 0.55F, 0.85F, 1.0F);
    pen.line(-0.18F, 0.85F, -0.18F, 0.4F, 1.0F);
    pen.line(0.18F, 0.85F, 0.18F, 0.4F, 1.0F);
    pen.line(-0.18F, 0.4F, 0.18F, 0.4F, 1.0F);
}

}  // namespace

std::vector<ImVec2> arc_points(ImVec2 centre, float radius, float start, float sweep, int count) {
    std::vector<ImVec2> out;
    // Also keeps the division by `count` below from dividing by zero.
    if (count < 1)
        return out;
    out.reserve(static_cast<std::size_t>(count) + 1);
    // Both ends are included, so the result has `count` + 1 points.
    for (int k = 0; k <= count; ++k) {
        const float deg = start + sweep * static_cast<float>(k) / static_cast<float>(count);
        const float a = deg * ui::detail::PI / 180.0F;
        out.emplace_back(centre.x + radius * std::cos(a), centre.y + radius * std::sin(a));
    }
    return out;
}

void page_outline(ImDrawList& painter, ImVec2 c, float h, ui::Rgba colour) {
    page(pen_at(painter, c, h, colour));
}

void paint(ImDrawList& painter, ImVec2 c, float h, ui::Icon icon, ui::Rgba colour) {
    using Draw = void (*)(const Pen&, ImVec2, float);
    // In code order, from Icon::Folder (120) to Icon::Drive (134).
    static constexpr Draw DRAWINGS[] = {
        [](const Pen& pen, ImVec2, float) { folder(pen); },
        [](const Pen& pen, ImVec2, float) { record_file(pen); },
        [](const Pen& pen, ImVec2, float) { executable_file(pen); },
        [](const Pen& pen, ImVec2, float) { model_file(pen); },
        [](const Pen& pen, ImVec2, float) { pen.arrow(pen.p(0.7F, 0), pen.p(-0.7F, 0), 1.5F); },
        [](const Pen& pen, ImVec2, float) { pen.arrow(pen.p(-0.7F, 0), pen.p(0.7F, 0), 1.5F); },
        [](const Pen& pen, ImVec2, float) {
            pen.line(0.6F, 0.7F, -0.3F, 0.7F, 1.0F);
            pen.arrow(pen.p(-0.3F, 0.7F), pen.p(-0.3F, -0.7F), 1.5F);
        },
        refresh,
        [](const Pen& pen, ImVec2, float) { list_view(pen); },
        [](const Pen& pen, ImVec2, float) { tile_view(pen); },
        [](const Pen& pen, ImVec2, float) {
            pen.poly({{-0.85F, -0.75F},
                      {0.85F, -0.75F},
                      {0.15F, 0.05F},
                      {0.15F, 0.8F},
                      {-0.15F, 0.6F},
                      {-0.15F, 0.05F}},
                     true, 1.5F);
        },
        gear,
        [](const Pen& pen, ImVec2, float) { home(pen); },
        [](const Pen& pen, ImVec2, float) {
            pen.poly({{-0.8F, 0.4F}, {-0.8F, 0.8F}, {0.8F, 0.8F}, {0.8F, 0.4F}}, false, 1.0F);
            pen.arrow(pen.p(0, -0.85F), pen.p(0, 0.65F), 1.5F);
        },
        [](const Pen& pen, ImVec2, float) {
            pen.frame(-0.85F, -0.45F, 0.85F, 0.45F, 1.0F, 2.0F);
            pen.line(-0.85F, 0, 0.85F, 0, 1.0F);
            pen.disc(0.55F, 0.23F, 0.12F);
        },
    };
    // Catches a missing or extra drawing, but not two in the wrong order.
    static_assert(std::size(DRAWINGS) == FIRST_AFTER - FIRST);
    const auto code = static_cast<unsigned>(icon);
    // Codes outside the table draw nothing; inside it, 127 gives index 7, `refresh`.
    if (code < FIRST || code >= FIRST_AFTER)
        return;
    DRAWINGS[code - FIRST](pen_at(painter, c, h, colour), c, h);
}

}  // namespace moriv::app::panels::widgets::browser_icons
