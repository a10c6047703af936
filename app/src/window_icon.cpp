#include "window_icon.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace moriv::app::window_icon {
namespace {

struct Rgb {
    float r;
    float g;
    float b;
};

constexpr Rgb BOARD{220, 179, 92};
constexpr Rgb LINE{70, 48, 22};
constexpr Rgb BLACK_STONE{24, 24, 26};
constexpr Rgb WHITE_STONE{244, 242, 236};

// The drawing, in units of ICON_SIZE to the side.
constexpr float EDGE_LO = 6;
constexpr float EDGE_HI = ICON_SIZE - 6;
constexpr float CORNER = 40;
constexpr float LINES[] = {64, 128, 192};
constexpr float HALF_LINE = 2.5F;
constexpr float STONE = 30;
// A thin dark rim keeps the white stone apart from the board.
constexpr float RIM = 1.5F;

struct Stone {
    float x;
    float y;
    Rgb colour;
};

constexpr Stone STONES[] = {{128, 128, BLACK_STONE}, {192, 64, WHITE_STONE}};

// The share of the pixel a shape covers, from its signed distance in pixels at the pixel's
// centre (negative inside): a one-pixel soft edge.
float coverage(float distance) {
    return std::clamp(0.5F - distance, 0.0F, 1.0F);
}

float rounded_square_distance(float x, float y, float lo, float hi, float radius) {
    const float cx = std::clamp(x, lo + radius, hi - radius);
    const float cy = std::clamp(y, lo + radius, hi - radius);
    return std::hypot(x - cx, y - cy) - radius;
}

Rgb over(Rgb under, Rgb top, float share) {
    return {under.r + (top.r - under.r) * share, under.g + (top.g - under.g) * share,
            under.b + (top.b - under.b) * share};
}

std::string hex(Rgb c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", static_cast<unsigned>(c.r),
                  static_cast<unsigned>(c.g), static_cast<unsigned>(c.b));
    return text;
}

std::string number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

}  // namespace

Icon paint(int size) {
    // Pixels per unit of the drawing: distances are measured in units, edges softened in
    // pixels.
    const float scale = static_cast<float>(size) / ICON_SIZE;
    Icon icon;
    icon.width = size;
    icon.height = size;
    icon.rgba.assign(static_cast<std::size_t>(size) * size * 4, 0);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            const float x = (static_cast<float>(px) + 0.5F) / scale;
            const float y = (static_cast<float>(py) + 0.5F) / scale;
            const float board =
                coverage(rounded_square_distance(x, y, EDGE_LO, EDGE_HI, CORNER) * scale);
            if (board <= 0)
                continue;
            Rgb c = BOARD;
            for (float at : LINES) {
                const bool within = x > LINES[0] - HALF_LINE && x < LINES[2] + HALF_LINE &&
                                    y > LINES[0] - HALF_LINE && y < LINES[2] + HALF_LINE;
                if (!within)
                    continue;
                c = over(c, LINE, coverage((std::fabs(x - at) - HALF_LINE) * scale));
                c = over(c, LINE, coverage((std::fabs(y - at) - HALF_LINE) * scale));
            }
            for (const Stone& s : STONES) {
                const float d = std::hypot(x - s.x, y - s.y);
                c = over(c, LINE, coverage((d - STONE - RIM) * scale));
                c = over(c, s.colour, coverage((d - STONE) * scale));
            }
            const std::size_t i = (static_cast<std::size_t>(py) * size + px) * 4;
            icon.rgba[i] = static_cast<std::uint8_t>(std::lround(c.r));
            icon.rgba[i + 1] = static_cast<std::uint8_t>(std::lround(c.g));
            icon.rgba[i + 2] = static_cast<std::uint8_t>(std::lround(c.b));
            icon.rgba[i + 3] = static_cast<std::uint8_t>(std::lround(board * 255.0F));
        }
    }
    return icon;
}

std::string svg() {
    const std::string size = number(ICON_SIZE);
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + size + "\" height=\"" +
                      size + "\" viewBox=\"0 0 " + size + " " + size + "\">\n";
    const auto rect = [&](float x, float y, float w, float h, const std::string& extra, Rgb c) {
        out += "  <rect x=\"" + number(x) + "\" y=\"" + number(y) + "\" width=\"" + number(w) +
               "\" height=\"" + number(h) + "\"" + extra + " fill=\"" + hex(c) + "\"/>\n";
    };
    rect(EDGE_LO, EDGE_LO, EDGE_HI - EDGE_LO, EDGE_HI - EDGE_LO, " rx=\"" + number(CORNER) + "\"",
         BOARD);
    // Each line runs across the square the outer lines bound, as in the painting.
    const float from = LINES[0] - HALF_LINE;
    const float length = LINES[2] - LINES[0] + 2 * HALF_LINE;
    for (float at : LINES) {
        rect(at - HALF_LINE, from, 2 * HALF_LINE, length, "", LINE);
        rect(from, at - HALF_LINE, length, 2 * HALF_LINE, "", LINE);
    }
    for (const Stone& s : STONES) {
        for (const auto& [r, c] : {std::pair{STONE + RIM, LINE}, std::pair{STONE, s.colour}})
            out += "  <circle cx=\"" + number(s.x) + "\" cy=\"" + number(s.y) + "\" r=\"" +
                   number(r) + "\" fill=\"" + hex(c) + "\"/>\n";
    }
    out += "</svg>\n";
    return out;
}

const Icon& load() {
    static const Icon ICON = paint();
    return ICON;
}

}  // namespace moriv::app::window_icon
