#pragma once
// The program's icon, one drawing for all its forms: the pixels every window shows, and the
// PNGs of each size and the scalable SVG that the desktop's icon theme gets (drawn at build
// time by app/tools/draw_icons.cpp from this same drawing).
//
// Thread contract: pure functions; `load` may be called from any thread (it is computed once).
#include <cstdint>
#include <string>
#include <vector>

namespace moriv::app::window_icon {

// A square picture of 8-bit red, green, blue and alpha, rows from the top.
struct Icon {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// The name the desktop knows the program by: its desktop entry's, its icon's and its
// metadata's file name, and the class of its windows, so that the desktop shows them under
// its icon. app/desktop/CMakeLists.txt reads it from this line.
inline constexpr const char* DESKTOP_ID = "com.kelvara.Moriv";

// The size the windows are given, and the units the drawing is laid out in.
inline constexpr int ICON_SIZE = 256;

// Paints the icon `size` pixels square: a rounded board with a few lines, a black and a white
// stone, on a clear background, each edge softened over one pixel of the size painted.
Icon paint(int size = ICON_SIZE);

// The same drawing as an SVG document, ICON_SIZE units square.
std::string svg();

// The icon painted once, at ICON_SIZE, for the whole process; every window of the program
// shows it.
const Icon& load();

}  // namespace moriv::app::window_icon
