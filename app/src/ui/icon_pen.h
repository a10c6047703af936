#pragma once
// The pen the icon painters draw with: points in icon units about the rectangle's centre,
// absolute stroke widths, the shared arrow, dashes and inside outlines.
//
// Thread contract: UI thread only, inside the frame.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <vector>

#include <imgui.h>

#include "ui/premul_colour.h"

namespace moriv::app::ui::detail {

constexpr float PI = std::numbers::pi_v<float>;

constexpr Rgba BLACK_FILL{18, 18, 18, 255};
constexpr Rgba WHITE_FILL{236, 236, 236, 255};
constexpr Rgba BLACK_OUTLINE{110, 110, 110, 255};
constexpr Rgba WHITE_OUTLINE{18, 18, 18, 255};

struct Uv {
    float u;
    float v;
};

// Draws in icon units: (u, v) is centre + (u·h, v·h), v downwards. `mirror` flips u, so that an
// icon and its mirror image share one drawing.
class Pen {
public:
    Pen(ImDrawList& dl, ImVec2 min, ImVec2 max, Rgba colour)
        : dl_(dl),
          min_(min),
          max_(max),
          c_{(min.x + max.x) * 0.5F, (min.y + max.y) * 0.5F},
          h_(std::min(max.x - min.x, max.y - min.y) * 0.5F),
          colour_(colour) {}

    void set_mirror(bool m) { sign_ = m ? -1.0F : 1.0F; }

    // -1 when the pen draws mirrored, else +1.
    float sign() const { return sign_; }

    ImVec2 p(float u, float v) const { return {c_.x + sign_ * u * h_, c_.y + v * h_}; }

    ImVec2 p(Uv q) const { return p(q.u, q.v); }

    float h() const { return h_; }

    ImVec2 min() const { return min_; }

    ImVec2 max() const { return max_; }

    ImU32 col() const { return to_draw(colour_); }

    ImU32 col(Rgba c) const { return to_draw(c); }

    Rgba colour() const { return colour_; }

    void line(float u0, float v0, float u1, float v1, float w) const {
        stroke(p(u0, v0), p(u1, v1), w);
    }

    void segment(ImVec2 a, ImVec2 b, float w) const { stroke(a, b, w); }

    // A straight stroke. The toolkit's AddLine moves both ends half a point right and down
    // (to sit on pixel centres), which would make an icon and its mirror image differ.
    void stroke(ImVec2 a, ImVec2 b, float w) const {
        dl_.PathLineTo(a);
        dl_.PathLineTo(b);
        dl_.PathStroke(col(), ImDrawFlags_None, w);
    }

    void ring(float u, float v, float r, float w) const {
        dl_.AddCircle(p(u, v), r * h_, col(), 0, w);
    }

    void disc(float u, float v, float r) const { disc(u, v, r, colour_); }

    void disc(float u, float v, float r, Rgba c) const {
        dl_.AddCircleFilled(p(u, v), r * h_, col(c), 0);
    }

    void fill(std::initializer_list<Uv> pts) const { fill(points(pts), colour_); }

    // The toolkit's smoothed fill wants its points clockwise on the screen; a mirrored drawing
    // turns them, so the order is set here.
    void fill(std::vector<ImVec2> pts, Rgba c) const {
        float area = 0.0F;
        for (std::size_t i = 0; i < pts.size(); ++i) {
            const ImVec2 a = pts[i];
            const ImVec2 b = pts[(i + 1) % pts.size()];
            area += a.x * b.y - b.x * a.y;
        }
        if (area < 0.0F)
            std::reverse(pts.begin(), pts.end());
        dl_.AddConvexPolyFilled(pts.data(), static_cast<int>(pts.size()), col(c));
    }

    void poly(std::initializer_list<Uv> pts, bool closed, float w) const {
        poly(points(pts), closed, w);
    }

    void poly(const std::vector<ImVec2>& pts, bool closed, float w) const {
        dl_.AddPolyline(pts.data(), static_cast<int>(pts.size()), col(),
                        closed ? ImDrawFlags_Closed : ImDrawFlags_None, w);
    }

    // A rectangle outline lying inside the given corners.
    void frame(float u0, float v0, float u1, float v1, float w, float radius) const {
        const ImVec2 a = p(u0, v0);
        const ImVec2 b = p(u1, v1);
        const ImVec2 lo{std::min(a.x, b.x) + w * 0.5F, std::min(a.y, b.y) + w * 0.5F};
        const ImVec2 hi{std::max(a.x, b.x) - w * 0.5F, std::max(a.y, b.y) - w * 0.5F};
        dl_.AddRect(lo, hi, col(), radius, ImDrawFlags_None, w);
    }

    void box(float u0, float v0, float u1, float v1, float radius) const {
        box(p(u0, v0), p(u1, v1), radius, colour_);
    }

    void box(ImVec2 a, ImVec2 b, float radius, Rgba c) const {
        const ImVec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)};
        const ImVec2 hi{std::max(a.x, b.x), std::max(a.y, b.y)};
        dl_.AddRectFilled(lo, hi, col(c), radius);
    }

    // An open (or closed, when the last point repeats the first) polyline drawn in dashes of
    // `on` points and gaps of `off` points, starting with a dash.
    void dashed(const std::vector<ImVec2>& pts, float on, float off, float w) const {
        bool drawing = true;
        float left = on;
        for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
            ImVec2 a = pts[i];
            const ImVec2 b = pts[i + 1];
            float length = std::hypot(b.x - a.x, b.y - a.y);
            while (length > 0.0F) {
                const float step = std::min(left, length);
                const float t = step / length;
                const ImVec2 m{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
                if (drawing)
                    stroke(a, m, w);
                a = m;
                length -= step;
                left -= step;
                if (left <= 0.0F) {
                    drawing = !drawing;
                    left = drawing ? on : off;
                }
            }
        }
    }

    // The shared arrow: the shaft, and two head strokes from the tip, each 3 points back along
    // the shaft and 2 points to one side.
    void arrow(ImVec2 from, ImVec2 to, float w) const {
        stroke(from, to, w);
        const float dx = to.x - from.x;
        const float dy = to.y - from.y;
        const float len = std::hypot(dx, dy);
        const float ux = len > 0.0F ? dx / len : 0.0F;
        const float uy = len > 0.0F ? dy / len : 0.0F;
        const ImVec2 back{to.x - ux * 3.0F, to.y - uy * 3.0F};
        stroke(to, {back.x - uy * 2.0F, back.y + ux * 2.0F}, w);
        stroke(to, {back.x + uy * 2.0F, back.y - ux * 2.0F}, w);
    }

    void text(const char* s, float size) const {
        ImFont* font = ImGui::GetFont();
        const ImVec2 extent = font->CalcTextSizeA(size, 1e9F, 0.0F, s);
        dl_.AddText(font, size, {c_.x - extent.x * 0.5F, c_.y - extent.y * 0.5F}, col(), s);
    }

    // A stone: disc with its fixed fill and a 1-point outline.
    void stone(float u, float v, float r, bool black) const {
        dl_.AddCircleFilled(p(u, v), r * h_, col(black ? BLACK_FILL : WHITE_FILL), 0);
        dl_.AddCircle(p(u, v), r * h_, col(black ? BLACK_OUTLINE : WHITE_OUTLINE), 0, 1.0F);
    }

    std::vector<ImVec2> points(std::initializer_list<Uv> pts) const {
        std::vector<ImVec2> out;
        out.reserve(pts.size());
        for (const Uv& q : pts)
            out.push_back(p(q));
        return out;
    }

    ImDrawList& list() const { return dl_; }

private:
    ImDrawList& dl_;
    ImVec2 min_;
    ImVec2 max_;
    ImVec2 c_;
    float h_;
    Rgba colour_;
    float sign_ = 1.0F;
};

}  // namespace moriv::app::ui::detail
