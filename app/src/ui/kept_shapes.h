#pragma once
// Shapes drawn once and copied into later frames. Tessellating circles and anti-aliased lines
// costs far more than copying what they came to: a drawing whose inputs stay is recorded as
// the vertices and indices each of its pieces appended to the draw list, and later frames
// append copies of them, piece by piece (so that the toolkit may start a new draw command
// between pieces as a long list needs), each part of a piece with the clip and texture it was
// drawn with. A drawing that calls back into the renderer is not kept: it is then made afresh
// every frame, as without this. Or a frame names the recording with one command, and the
// renderer draws it from what it kept of it (see kept_geometry.h): nothing is copied then.
//
// Thread contract: UI thread, inside the toolkit's frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <imgui.h>

#include "ui/kept_geometry.h"

namespace moriv::app::ui {

class KeptShapes {
public:
    KeptShapes();
    // A copy shares the recording until either records again, and is named to the renderer
    // on its own.
    KeptShapes(const KeptShapes& other);
    KeptShapes(KeptShapes&& other) noexcept;
    KeptShapes& operator=(const KeptShapes& other);
    KeptShapes& operator=(KeptShapes&& other) noexcept;
    ~KeptShapes();

    // What recorded shapes depend on beyond the caller's own inputs: the font atlas (the lines'
    // texture coordinates), the list's anti-aliasing flags, the circles' tessellation and the
    // clip in force.
    static std::uint64_t toolkit_key(const ImDrawList& list);

    // Whether shapes recorded under `key` are kept and can be replayed.
    bool holds(std::uint64_t key) const { return valid_ && key_ == key; }

    // Appends copies of the recorded pieces to `list`.
    void replay(ImDrawList& list) const;
    // Adds one command to `list` that has the renderer draw the recorded pieces from what it
    // keeps of them, in their place in draw order (a replay where the renderer cannot). These
    // shapes must outlive the drawing of the frame: a recording of the frame's own replays.
    void submit(ImDrawList& list);

    // Recording: `start` drops what was kept; each piece is drawn between `begin_piece` and
    // `end_piece`; `finish` keeps the pieces under `key` unless one could not be kept.
    void start();
    void begin_piece(const ImDrawList& list);
    void end_piece(const ImDrawList& list);
    void finish(std::uint64_t key);

    // A shape drawn once about the origin and placed by moving it: the vertices it wrote and
    // its indices counted from its first vertex. Many copies of one shape (a long line's marks)
    // then cost a copy each, where drawing each afresh tessellates it again. A copy stands
    // where the shape drawn at its place would, within the rounding of the sum (far under a
    // thousandth of a point on any screen).
    struct Shape {
        std::vector<ImDrawVert> vertices;
        std::vector<ImDrawIdx> indices;
    };

    // What `draw` writes into a scratch list made as `list` is (its flags and texture) about
    // the origin; a shape that asks for a callback or spans draw commands comes out empty.
    static Shape shape_of(const ImDrawList& list, const std::function<void(ImDrawList&)>& draw);
    // Recording, in place of a drawn piece: `shape` moved by `offset`, under the clip and
    // texture `list` stands at.
    void place(const ImDrawList& list, const Shape& shape, ImVec2 offset);
    // Draws `shape` moved by `offset` into `list`, as drawing the shape there would (one
    // primitive as the toolkit's own reserves one).
    static void draw(ImDrawList& list, const Shape& shape, ImVec2 offset);
    // Room for this many more vertices and indices, so that placing many shapes copies none.
    void reserve(std::size_t vertices, std::size_t indices);
    // Room in `list` for this many more vertices and indices, and a quarter more, made at once
    // where it lacks it: drawing many shapes one by one would otherwise grow its buffers step
    // by step, each step copying all they hold (a full board's stones on the first frame after
    // an empty one).
    static void make_room(ImDrawList& list, std::size_t vertices, std::size_t indices);

    // What shapes drawn later paint opaque, whatever lies under them: every point within
    // `radius` of the level segment from (x0, y) to (x1, y).
    struct Cover {
        float x0 = 0;
        float x1 = 0;
        float y = 0;
        float radius = 0;
    };

    // The radius of the disc about the origin that `fill`, a convex shape filled about the
    // origin with an anti-aliased edge, paints opaque: the inside of the polygon of its fully
    // opaque vertices, less a margin for the rasteriser's rounding. None (0) when it has no
    // such polygon about the origin (a colour with some transparency, no fill).
    static float opaque_radius(const Shape& fill);
    // Into `out`, `shape` (drawn about the origin) without the triangles that lie inside
    // `cover` once the shape is moved by `offset`. A cover drawn after the shape replaces every
    // pixel those triangles reach, so the picture stays the same, pixel for pixel, with fewer
    // vertices to copy. The triangles left keep their corners and their order.
    static void uncovered(const Shape& shape, ImVec2 offset, const Cover& cover, Shape& out);

private:
    static constexpr std::uint32_t MERGED_VERTICES = 8192;
    // A piece of this many indices or more starts a draw command of its own where the renderer
    // takes each command's first vertex: its kept indices then go in as they are, in one copy.
    static constexpr std::uint32_t OWN_COMMAND_INDICES = 1024;

    // The recording; the renderer may hold it too, and then it is not changed again.
    std::shared_ptr<KeptGeometry> geo_;
    std::uint64_t key_ = 0;
    bool valid_ = false;
    bool broken_ = false;  // a piece of the recording could not be kept
    // Where the list stood when the piece began.
    int commands_ = 0;
    int vertex_at_ = 0;
    int index_at_ = 0;
    // The id the recording is named to the renderer under (0: none yet), and whether it is.
    std::uint64_t id_ = 0;
    bool published_ = false;
};

}  // namespace moriv::app::ui
