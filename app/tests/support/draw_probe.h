#pragma once
// Reads back what a frame drew: the colours of the solid triangles that cover a screen
// position, in draw order, so a test can tell which shapes lie on a point and in what colour.
// Anti-aliasing fringes (triangles whose corners differ in colour) are left out.
#include <algorithm>
#include <vector>

#include <imgui.h>

namespace moriv::app::testing {

inline bool inside_triangle(ImVec2 p, ImVec2 a, ImVec2 b, ImVec2 c) {
    auto cross = [](ImVec2 o, ImVec2 u, ImVec2 v) {
        return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x);
    };
    const float d1 = cross(p, a, b);
    const float d2 = cross(p, b, c);
    const float d3 = cross(p, c, a);
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

inline std::vector<ImU32> colours_at(const ImDrawData& data, ImVec2 p) {
    std::vector<ImU32> out;
    for (int l = 0; l < data.CmdListsCount; ++l) {
        const ImDrawList& list = *data.CmdLists[l];
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            if (cmd.UserCallback != nullptr)
                continue;
            const ImVec4 clip = cmd.ClipRect;
            if (p.x < clip.x || p.y < clip.y || p.x >= clip.z || p.y >= clip.w)
                continue;
            for (unsigned i = 0; i + 2 < cmd.ElemCount; i += 3) {
                const ImDrawVert& a = list.VtxBuffer[static_cast<int>(
                    cmd.VtxOffset + list.IdxBuffer[static_cast<int>(cmd.IdxOffset + i)])];
                const ImDrawVert& b = list.VtxBuffer[static_cast<int>(
                    cmd.VtxOffset + list.IdxBuffer[static_cast<int>(cmd.IdxOffset + i + 1)])];
                const ImDrawVert& c = list.VtxBuffer[static_cast<int>(
                    cmd.VtxOffset + list.IdxBuffer[static_cast<int>(cmd.IdxOffset + i + 2)])];
                if (a.col != b.col || a.col != c.col)
                    continue;
                if (inside_triangle(p, a.pos, b.pos, c.pos))
                    out.push_back(a.col);
            }
        }
    }
    return out;
}

inline bool drawn_at(const ImDrawData& data, ImVec2 p, ImU32 colour) {
    const auto found = colours_at(data, p);
    return std::find(found.begin(), found.end(), colour) != found.end();
}

}  // namespace moriv::app::testing
