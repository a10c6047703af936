#pragma once
// Triangles the renderer keeps from frame to frame. A drawing of many thousand triangles whose
// inputs stay (a long line's findings marks) would otherwise be copied into every frame's draw
// list and sent to the graphics card again each time. Kept, it stands in the list as one
// callback command naming it, in its place in draw order; the window's renderer draws it from
// buffers of its own that it fills again only when the drawing's generation changed.
//
// Everything that reads a frame's triangles (the frame-repeat check, the frame counts, the
// tests' probes) walks each command's parts through `for_each_part`, which gives a kept
// drawing's triangles as if they were in the list.
//
// Thread contract: UI thread only. Drawings are named and changed while a frame is built; the
// renderer draws them on the same thread (the GL thread is the UI thread) right after the frame
// is built, before the next one starts. A drawing is looked up by its id when drawn: one let go
// in the meantime (its chart closed, its record swapped) draws nothing, and no frame holds a
// pointer to it.
#include <cstdint>
#include <memory>
#include <vector>

#include <imgui.h>

namespace moriv::app::ui {

// A run of triangles under one clip and texture: its indices count from its first vertex.
struct KeptPiece {
    std::uint32_t first_vertex = 0;
    std::uint32_t vertices = 0;
    std::uint32_t first_index = 0;
    std::uint32_t indices = 0;
    ImTextureID texture = nullptr;
    ImVec4 clip;
};

struct KeptGeometry {
    std::vector<ImDrawVert> vertices;
    std::vector<ImDrawIdx> indices;
    std::vector<KeptPiece> pieces;
};

namespace kept_geometry {

// A fresh id, never given before.
std::uint64_t new_id();

// Names `geometry` under `id` (replacing what it named) with a new generation.
void publish(std::uint64_t id, std::shared_ptr<const KeptGeometry> geometry);

// Lets go of what `id` names.
void remove(std::uint64_t id);

// What an id names now, if anything.
struct Named {
    std::uint64_t id = 0;
    std::uint64_t generation = 0;
    const KeptGeometry* geometry = nullptr;  // null: let go of
};

Named named(std::uint64_t id);

// The geometry an id names now, shared (null for none): a record of a frame holds it to
// compare its triangles with the next frame's. A geometry named is never changed.
std::shared_ptr<const KeptGeometry> held(std::uint64_t id);

// Whether the renderer draws kept geometry (true unless told otherwise). Where it cannot, the
// drawings that would be kept replay their triangles into the draw list instead.
bool renderer_draws();
void set_renderer_draws(bool draws);

// Adds the command that stands for `id`'s geometry to `list`, at its place in draw order.
void add_command(ImDrawList& list, std::uint64_t id);

// The callback of such a command: hands it to the drawer set, if any (none: nothing drawn).
void draw_callback(const ImDrawList* list, const ImDrawCmd* cmd);

// Whether `cmd` stands for kept geometry, and which (an id of 0 when it does not).
Named named_by(const ImDrawCmd& cmd);

// The renderer's drawer of kept geometry, called by `draw_callback` for a geometry still
// named; null for none. The renderer sets it around its drawing of a frame.
using Drawer = void (*)(const ImDrawList& list, const ImDrawCmd& cmd, const Named& named);
void set_drawer(Drawer drawer);

}  // namespace kept_geometry

// A part of a command's triangles: `count` indices from `indices`, each counted from
// `vertices`, under `clip` and `texture`.
struct DrawnPart {
    const ImDrawVert* vertices = nullptr;
    const ImDrawIdx* indices = nullptr;
    unsigned count = 0;
    ImVec4 clip;
    ImTextureID texture = nullptr;

    const ImDrawVert& corner(unsigned k) const { return vertices[indices[k]]; }
};

// Calls `f(part)` for each part of the triangles `cmd` of `list` draws, in draw order: an
// ordinary command is one part; a kept geometry's command is its pieces; another callback has
// none.
template <typename F>
void for_each_part(const ImDrawList& list, const ImDrawCmd& cmd, F&& f) {
    if (cmd.UserCallback == nullptr) {
        f(DrawnPart{list.VtxBuffer.Data + cmd.VtxOffset, list.IdxBuffer.Data + cmd.IdxOffset,
                    cmd.ElemCount, cmd.ClipRect, cmd.TextureId});
        return;
    }
    const kept_geometry::Named kept = kept_geometry::named_by(cmd);
    if (kept.geometry == nullptr)
        return;
    for (const KeptPiece& p : kept.geometry->pieces)
        f(DrawnPart{kept.geometry->vertices.data() + p.first_vertex,
                    kept.geometry->indices.data() + p.first_index, p.indices, p.clip, p.texture});
}

// The vertices `data` draws: those of its lists and of the kept geometry it names.
int drawn_vertices(const ImDrawData& data);

// The same for every command of every list of `data`.
template <typename F>
void for_each_part(const ImDrawData& data, F&& f) {
    for (int l = 0; l < data.CmdListsCount; ++l) {
        const ImDrawList& list = *data.CmdLists[l];
        for (const ImDrawCmd& cmd : list.CmdBuffer)
            for_each_part(list, cmd, f);
    }
}

}  // namespace moriv::app::ui
