#pragma once
// Reads back the text a frame drew: each glyph quad of the frame's triangles is matched, by
// where it samples the font atlas, with the glyph of a font of the current context, and the
// glyphs are put together in draw order. A gap wider than a third of the glyphs' height stands
// for a space, a step to another line (or back) starts a new line. Glyphs clipped by a clip
// rectangle narrower than themselves are still read; glyphs the atlas does not hold are not.
#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include <imgui.h>

#include "ui/kept_geometry.h"

namespace moriv::app::testing {

inline void append_utf8(std::string& out, unsigned c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

inline std::string drawn_text(const ImDrawData& data) {
    // The atlas place of each glyph, in whole hundred-thousandths of the atlas (places are
    // exact copies of the glyph's own numbers, so rounding only guards against float noise).
    using Place = std::tuple<long, long, long, long>;
    const auto at = [](float v) {
        return std::lround(v * 100000.0F);
    };

    struct Glyph {
        const ImFontGlyph* glyph;
        float size;  // the font's
    };

    std::map<Place, Glyph> glyphs;
    for (const ImFont* font : ImGui::GetIO().Fonts->Fonts) {
        for (const ImFontGlyph& g : font->Glyphs) {
            if (g.Visible != 0)
                glyphs.emplace(Place{at(g.U0), at(g.V0), at(g.U1), at(g.V1)},
                               Glyph{&g, font->FontSize});
        }
    }
    std::string out;
    bool any = false;
    float pen = 0;  // where the next glyph of the same run would start its advance
    float line_top = 0;
    float size = 0;
    ui::for_each_part(data, [&](const ui::DrawnPart& part) {
        // A glyph is two triangles, the first from its top left corner over its top right to
        // its bottom right.
        for (unsigned i = 0; i + 5 < part.count; i += 3) {
            const ImDrawVert& a = part.corner(i);
            const ImDrawVert& c = part.corner(i + 2);
            const auto found = glyphs.find(Place{at(a.uv.x), at(a.uv.y), at(c.uv.x), at(c.uv.y)});
            if (found == glyphs.end())
                continue;
            const ImFontGlyph& g = *found->second.glyph;
            const float scale = g.X1 > g.X0 ? (c.pos.x - a.pos.x) / (g.X1 - g.X0) : 1.0F;
            const float origin_x = a.pos.x - g.X0 * scale;
            const float top = a.pos.y - g.Y0 * scale;
            const float font = found->second.size * scale;
            if (any) {
                const float tall = std::max(font, size);
                if (std::fabs(top - line_top) > tall / 2 || origin_x < pen - tall)
                    out += '\n';
                else if (origin_x - pen > tall / 5)
                    out += ' ';
            }
            append_utf8(out, g.Codepoint);
            any = true;
            pen = origin_x + g.AdvanceX * scale;
            line_top = top;
            size = font;
            i += 3;
        }
    });
    return out;
}

}  // namespace moriv::app::testing
