#pragma once
// Reads back what a frame drew: the colours of the solid triangles that cover a screen
// position, in draw order, so a test can tell which shapes lie on a point and in what colour.
// Anti-aliasing fringes (triangles whose corners differ in colour) are left out; `coverage_at`
// weighs them in, for crops compared pixel by pixel. Kept geometry (ui/kept_geometry.h) is read
// as if its triangles were in the lists, where its command stands.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <imgui.h>

#include "ui/kept_geometry.h"

namespace moriv::app::testing {

inline bool inside_triangle(ImVec2 p, ImVec2 a, ImVec2 b, ImVec2 c) {
    // The three edges' cross products written out: the compositor asks this of every point
    // of every triangle's box, and a helper's call costs more than its sums unoptimised.
    const float d1 = (a.x - p.x) * (b.y - p.y) - (a.y - p.y) * (b.x - p.x);
    const float d2 = (b.x - p.x) * (c.y - p.y) - (b.y - p.y) * (c.x - p.x);
    const float d3 = (c.x - p.x) * (a.y - p.y) - (c.y - p.y) * (a.x - p.x);
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

// The weights of a triangle's second and third corners at `p` (the first's is one less both),
// given the triangle's doubled signed area.
inline std::pair<float, float> corner_weights(ImVec2 p, ImVec2 a, ImVec2 b, ImVec2 c, float area) {
    return {((p.x - a.x) * (c.y - a.y) - (p.y - a.y) * (c.x - a.x)) / area,
            ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / area};
}

inline std::vector<ImU32> colours_at(const ImDrawData& data, ImVec2 p) {
    std::vector<ImU32> out;
    ui::for_each_part(data, [&](const ui::DrawnPart& part) {
        const ImVec4 clip = part.clip;
        if (p.x < clip.x || p.y < clip.y || p.x >= clip.z || p.y >= clip.w)
            return;
        for (unsigned i = 0; i + 2 < part.count; i += 3) {
            const ImDrawVert& a = part.corner(i);
            const ImDrawVert& b = part.corner(i + 1);
            const ImDrawVert& c = part.corner(i + 2);
            if (a.col != b.col || a.col != c.col)
                continue;
            if (inside_triangle(p, a.pos, b.pos, c.pos))
                out.push_back(a.col);
        }
    });
    return out;
}

// Every triangle the frame drew, corner by corner in draw order: place, texture place and
// colour (how the toolkit split them into commands left out).
inline std::vector<std::tuple<float, float, float, float, ImU32>> drawn_triangles(
    const ImDrawData& data) {
    std::vector<std::tuple<float, float, float, float, ImU32>> out;
    // Counted first: a chart's frame has some hundred thousand corners, and growing the vector
    // step by step copied them over and over.
    std::size_t corners = 0;
    ui::for_each_part(data, [&](const ui::DrawnPart& part) { corners += part.count; });
    out.reserve(corners);
    ui::for_each_part(data, [&](const ui::DrawnPart& part) {
        for (unsigned i = 0; i < part.count; ++i) {
            const ImDrawVert& v = part.corner(i);
            out.emplace_back(v.pos.x, v.pos.y, v.uv.x, v.uv.y, v.col);
        }
    });
    return out;
}

// The triangles that lie wholly outside their own clip rectangle (by more than `margin`):
// drawn for nothing, since the renderer transforms each only to clip it away.
inline int clipped_away(const ImDrawData& data, float margin = 1.0F) {
    int out = 0;
    ui::for_each_part(data, [&](const ui::DrawnPart& part) {
        const ImVec4 clip = part.clip;
        for (unsigned i = 0; i + 2 < part.count; i += 3) {
            const ImVec2 a = part.corner(i).pos;
            const ImVec2 b = part.corner(i + 1).pos;
            const ImVec2 c = part.corner(i + 2).pos;
            const bool off = std::max({a.x, b.x, c.x}) < clip.x - margin ||
                             std::min({a.x, b.x, c.x}) > clip.z + margin ||
                             std::max({a.y, b.y, c.y}) < clip.y - margin ||
                             std::min({a.y, b.y, c.y}) > clip.w + margin;
            out += off ? 1 : 0;
        }
    });
    return out;
}

inline bool drawn_at(const ImDrawData& data, ImVec2 p, ImU32 colour) {
    const auto found = colours_at(data, p);
    return std::find(found.begin(), found.end(), colour) != found.end();
}

// How much ink the frame's triangles lay on the point, 0 to 1: per triangle (of the colour
// `rgb` alone when one is given, at any alpha: a shape's fringe fades to transparent in its own
// colour) its corners' alpha and the font atlas's alpha at the point (thin lines fade through
// the atlas's line texture), the strongest triangle counting. Needs the frame's context, whose
// font atlas the triangles sample.
inline float coverage_at(const ImDrawData& data,
                         ImVec2 p,
                         std::optional<ImU32> rgb = std::nullopt) {
    unsigned char* atlas = nullptr;
    int aw = 0;
    int ah = 0;
    ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&atlas, &aw, &ah);
    float best = 0;
    ui::for_each_part(data, [&](const ui::DrawnPart& part) {
        const ImVec4 clip = part.clip;
        if (p.x < clip.x || p.y < clip.y || p.x >= clip.z || p.y >= clip.w)
            return;
        for (unsigned i = 0; i + 2 < part.count; i += 3) {
            const ImDrawVert a = part.corner(i);
            const ImDrawVert b = part.corner(i + 1);
            const ImDrawVert c = part.corner(i + 2);
            if (rgb && ((a.col & ~IM_COL32_A_MASK) != *rgb || (b.col & ~IM_COL32_A_MASK) != *rgb ||
                        (c.col & ~IM_COL32_A_MASK) != *rgb))
                continue;
            const float area = (b.pos.x - a.pos.x) * (c.pos.y - a.pos.y) -
                               (b.pos.y - a.pos.y) * (c.pos.x - a.pos.x);
            if (std::abs(area) < 1e-6F)
                continue;
            const std::pair<float, float> weights = corner_weights(p, a.pos, b.pos, c.pos, area);
            const float wb = weights.first;
            const float wc = weights.second;
            const float wa = 1 - wb - wc;
            if (wa < 0 || wb < 0 || wc < 0)
                continue;
            auto alpha = [](const ImDrawVert& v) {
                return static_cast<float>((v.col >> IM_COL32_A_SHIFT) & 0xFFU) / 255.0F;
            };
            const float u = wa * a.uv.x + wb * b.uv.x + wc * c.uv.x;
            const float v = wa * a.uv.y + wb * b.uv.y + wc * c.uv.y;
            const int tx = std::clamp(static_cast<int>(u * static_cast<float>(aw)), 0, aw - 1);
            const int ty = std::clamp(static_cast<int>(v * static_cast<float>(ah)), 0, ah - 1);
            const float texel =
                static_cast<float>(atlas[(static_cast<std::size_t>(ty) * aw + tx) * 4 + 3]) /
                255.0F;
            best = std::max(best, (wa * alpha(a) + wb * alpha(b) + wc * alpha(c)) * texel);
        }
    });
    return best;
}

// A fresh draw list made as `like` is (its flags and texture, the screen as its clip), to
// draw shapes into apart from the frame's lists. Inside the toolkit's frame.
inline std::unique_ptr<ImDrawList> list_like(const ImDrawList& like) {
    auto l = std::make_unique<ImDrawList>(ImGui::GetDrawListSharedData());
    l->_ResetForNewFrame();
    l->Flags = like.Flags;
    l->PushClipRectFullScreen();
    l->PushTextureID(like._CmdHeader.TextureId);
    return l;
}

// The first difference between two lists' triangles, corner by corner in draw order: their
// number, a corner's texture, colour or texture place, or its place by more than `within`
// points. None when they are the same (how the toolkit split them into commands left out).
inline std::optional<std::string> triangles_differ(const ImDrawList& got,
                                                   const ImDrawList& want,
                                                   float within) {
    const auto corners = [](const ImDrawList& list) {
        std::vector<std::pair<ImTextureID, ImDrawVert>> out;
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            ui::for_each_part(list, cmd, [&](const ui::DrawnPart& part) {
                for (unsigned i = 0; i < part.count; ++i)
                    out.emplace_back(part.texture, part.corner(i));
            });
        }
        return out;
    };
    const auto g = corners(got);
    const auto w = corners(want);
    if (g.size() != w.size())
        return std::to_string(g.size()) + " corners, not " + std::to_string(w.size());
    for (std::size_t k = 0; k < g.size(); ++k) {
        const ImDrawVert& a = g[k].second;
        const ImDrawVert& b = w[k].second;
        if (g[k].first != w[k].first || a.col != b.col || a.uv.x != b.uv.x || a.uv.y != b.uv.y ||
            !(std::fabs(a.pos.x - b.pos.x) <= within) || !(std::fabs(a.pos.y - b.pos.y) <= within))
            return "corner " + std::to_string(k) + " at (" + std::to_string(a.pos.x) + ", " +
                   std::to_string(a.pos.y) + "), not (" + std::to_string(b.pos.x) + ", " +
                   std::to_string(b.pos.y) + ")";
    }
    return std::nullopt;
}

// The picture a list's triangles leave on a grid of points (`per_pixel` × `per_pixel` a pixel,
// each at the middle of its share) from `min` to `max`, over black: each triangle in draw order
// blended by its alpha over what lies under it, as the renderer blends, its colour taken
// across its corners (the texture left out: shapes drawn with the white texel). A point on a
// triangle's edge counts as inside. Red, green and blue from 0 to 1, row by row.
inline std::vector<std::array<float, 3>> composited(const ImDrawList& list,
                                                    ImVec2 min,
                                                    ImVec2 max,
                                                    int per_pixel) {
    const auto scale = static_cast<float>(per_pixel);
    const float step = 1.0F / scale;
    const int w = static_cast<int>(std::ceil((max.x - min.x) * scale));
    const int h = static_cast<int>(std::ceil((max.y - min.y) * scale));
    std::vector<std::array<float, 3>> out(static_cast<std::size_t>(w) * h, {0.0F, 0.0F, 0.0F});
    const auto channel = [](ImU32 c, int shift) {
        return static_cast<float>((c >> shift) & 0xFFU) / 255.0F;
    };
    const auto paint = [&](const ui::DrawnPart& part) {
        const ImVec4 clip = part.clip;
        for (unsigned i = 0; i + 2 < part.count; i += 3) {
            const ImDrawVert& a = part.corner(i);
            const ImDrawVert& b = part.corner(i + 1);
            const ImDrawVert& c = part.corner(i + 2);
            const float area = (b.pos.x - a.pos.x) * (c.pos.y - a.pos.y) -
                               (b.pos.y - a.pos.y) * (c.pos.x - a.pos.x);
            if (area == 0.0F)
                continue;
            const float lo_x = std::max({std::min({a.pos.x, b.pos.x, c.pos.x}), clip.x, min.x});
            const float hi_x = std::min({std::max({a.pos.x, b.pos.x, c.pos.x}), clip.z, max.x});
            const float lo_y = std::max({std::min({a.pos.y, b.pos.y, c.pos.y}), clip.y, min.y});
            const float hi_y = std::min({std::max({a.pos.y, b.pos.y, c.pos.y}), clip.w, max.y});
            const int x0 = std::max(0, static_cast<int>(std::floor((lo_x - min.x) * scale)));
            const int x1 = std::min(w - 1, static_cast<int>(std::ceil((hi_x - min.x) * scale)));
            const int y0 = std::max(0, static_cast<int>(std::floor((lo_y - min.y) * scale)));
            const int y1 = std::min(h - 1, static_cast<int>(std::ceil((hi_y - min.y) * scale)));
            for (int y = y0; y <= y1; ++y) {
                for (int x = x0; x <= x1; ++x) {
                    const ImVec2 p(min.x + (static_cast<float>(x) + 0.5F) * step,
                                   min.y + (static_cast<float>(y) + 0.5F) * step);
                    if (!inside_triangle(p, a.pos, b.pos, c.pos))
                        continue;
                    const std::pair<float, float> weights =
                        corner_weights(p, a.pos, b.pos, c.pos, area);
                    const float wb = weights.first;
                    const float wc = weights.second;
                    // From the first corner, so that a colour all corners share is that one
                    // exactly (an opaque fill then hides all under it, as on the screen).
                    const auto across = [&](int shift) {
                        const float ca = channel(a.col, shift);
                        return ca + wb * (channel(b.col, shift) - ca) +
                               wc * (channel(c.col, shift) - ca);
                    };
                    const float alpha = across(IM_COL32_A_SHIFT);
                    auto& dst = out[static_cast<std::size_t>(y) * w + x];
                    const int shifts[3] = {IM_COL32_R_SHIFT, IM_COL32_G_SHIFT, IM_COL32_B_SHIFT};
                    for (int k = 0; k < 3; ++k)
                        dst[k] = across(shifts[k]) * alpha + dst[k] * (1.0F - alpha);
                }
            }
        }
    };
    for (const ImDrawCmd& cmd : list.CmdBuffer)
        ui::for_each_part(list, cmd, paint);
    return out;
}

}  // namespace moriv::app::testing
