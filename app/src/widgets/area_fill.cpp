/*
 * Builds a shaded band as triangles between a polyline and a baseline, then writes such triangles
 * to a draw list. Building only appends, so one mesh can collect several bands before it is drawn.
 */
#include "widgets/area_fill.h"

#include <algorithm>
#include <cmath>

namespace moriv::app::panels::widgets {

void feathered_area_fill(Mesh& mesh,
                         std::span<const ImVec2> points,
                         float baseline,
                         Colour colour,
                         float width,
                         bool below) {
    if (points.size() < 2)
        return;
    const float d = width * 0.5F;
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    const std::size_t last = points.size() - 1;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const ImVec2 p = points[i];
        // The tangent runs between the two neighbours, or from the point itself at an end.
        // Coinciding neighbours leave it zero: the feather has no width there and nothing is
        // divided by zero.
        const ImVec2 prev = points[i == 0 ? 0 : i - 1];
        const ImVec2 next = points[std::min(i + 1, last)];
        float tx = next.x - prev.x;
        float ty = next.y - prev.y;
        const float length = std::sqrt(tx * tx + ty * ty);
        if (length > 0.0F) {
            tx /= length;
            ty /= length;
        }
        const float a = below ? -tx : tx;
        const float b = below ? -std::fabs(tx) * d : std::fabs(tx) * d;
        const float e = -(a < 0.0F ? -ty : ty) * d;
        // The clamp keeps the solid part from crossing the baseline: with `below`, a level edge at
        // y 50, width 4 and baseline 51, the inner vertex stops at 51 instead of 52.
        const float inner_y = below ? std::min(p.y - b, baseline) : std::max(p.y - b, baseline);
        mesh.vertices.push_back({ImVec2(p.x, baseline), colour});
        mesh.vertices.push_back({ImVec2(p.x - e, inner_y), colour});
        mesh.vertices.push_back({ImVec2(p.x + e, p.y + b), TRANSPARENT});
    }
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(last); ++i) {
        // Point i owns c to c + 2 and the next point c + 3 to c + 5; two triangles fill the solid
        // part, two the feather.
        const std::uint32_t c = first + 3 * i;
        for (std::uint32_t k :
             {c, c + 1, c + 4, c, c + 4, c + 3, c + 1, c + 2, c + 5, c + 1, c + 5, c + 4})
            mesh.indices.push_back(k);
    }
}

void draw_mesh(ImDrawList& list, const Mesh& mesh) {
    // Triangle by triangle, so that no mesh outgrows the list's 16-bit indices.
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        list.PrimReserve(3, 3);
        const ImVec2 uv = ImGui::GetFontTexUvWhitePixel();
        for (std::size_t k = 0; k < 3; ++k) {
            const MeshVertex& v = mesh.vertices[mesh.indices[t + k]];
            // The index comes first because writing the vertex advances the counter.
            list.PrimWriteIdx(static_cast<ImDrawIdx>(list._VtxCurrentIdx));
            list.PrimWriteVtx(v.pos, uv, to_draw(v.colour));
        }
    }
}

}  // namespace moriv::app::panels::widgets
