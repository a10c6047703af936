#pragma once
// The moving wash that marks positions under analysis: its ten looks, their names, the
// colour of a look at a point and moment, and the painter that lays the wash over a rectangle
// as a mesh of coloured cells (at most 10 points a side). The colour is sampled at window
// coordinates, so a wave stays fixed to the window and two washes side by side continue
// each other.
//
// Thread contract: pure functions, except `now`, which reads the UI context (UI thread only).
#include <cstdint>
#include <string>
#include <vector>

#include "panels/chart/colour.h"
#include "panels/chart/geometry.h"
#include "settings/values.h"

namespace moriv::app::panels::chart::activity {

// The looks, numbered as the settings store them.
using Style = settings::AnimationStyle;
inline constexpr std::size_t STYLE_COUNT = 10;

// The looks that do not change with time: solid blue, gray and green.
bool is_still(Style style);

// The look's name in the active language.
std::string style_label(Style style);

// The wash's colour at window point (x, y), `time` seconds, opacity `alpha` (0 … 1),
// premultiplied.
Rgba hue_color(float x, float y, double time, Style style, float alpha);

// Gradient noise in -1 … 1 (0 at every lattice point).
double gradient_noise(double x, double y, double z);

struct WashVertex {
    Vec2 pos;
    Rgba colour;

    friend bool operator==(const WashVertex&, const WashVertex&) = default;
};

// Vertices (four per cell, not shared) and triangles (two per cell), in drawing order.
struct WashMesh {
    std::vector<WashVertex> vertices;
    std::vector<std::uint32_t> indices;
};

// The grid's columns or rows across a length: ceil(length / 10), at least 1.
std::uint32_t cells_across(float length);

// The grid points, rows top to bottom, each left to right, both ends included.
std::vector<std::vector<WashVertex>> grid_rows(const Rect& rect,
                                               double time,
                                               Style style,
                                               float alpha);

// Appends the wash of `style` over the rectangle to the mesh.
void color_at(WashMesh& mesh, const Rect& rect, double time, Style style, float alpha);

// The seconds between frames while a wash moves: ten frames a second. A wash only says that
// the engine is at work, and a slow wave says it as well as a fast one; at thirty frames a
// second it cost a core's third on a software renderer.
inline constexpr double FRAME_INTERVAL = 0.1;

// The toolkit's input time in seconds. A caller that paints with it must repaint again within
// FRAME_INTERVAL.
double now();

}  // namespace moriv::app::panels::chart::activity
