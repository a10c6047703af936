#pragma once
// A filled band between a polyline and a horizontal baseline, its edge along the polyline
// feathered to transparent over a band of the given width (the chart's shaded areas). Built
// as a plain mesh of premultiplied colours, so that it is tested without a toolkit, then
// handed to a draw list.
//
// Thread contract: `feathered_area_fill` is pure (any thread); `draw_mesh` UI thread only.
#include <cstdint>
#include <span>
#include <vector>

#include <imgui.h>

#include "widgets/colour.h"

namespace moriv::app::panels::widgets {

struct MeshVertex {
    ImVec2 pos;
    Colour colour;
};

struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;  // triangles
};

// Appends three vertices per point (on the baseline, inside the edge, outside the edge) and
// the triangles between consecutive points. With `below` the band lies on the baseline's
// side below the curve (screen y grows downward). Fewer than two points add nothing.
void feathered_area_fill(Mesh& mesh,
                         std::span<const ImVec2> points,
                         float baseline,
                         Colour colour,
                         float width,
                         bool below);

// Draws the mesh's triangles into the list (colours made straight here).
void draw_mesh(ImDrawList& list, const Mesh& mesh);

}  // namespace moriv::app::panels::widgets
