#pragma once
// The GL half of kept geometry (ui/kept_geometry.h): the toolkit's GL renderer draws a frame,
// and each command that stands for kept geometry is drawn from GL buffers this window keeps,
// filled again only when the geometry's generation changed. It draws with the renderer's own
// shader, blending and texture as the renderer draws an ordinary command, each piece under the
// scissor the renderer would set for its clip, and leaves the renderer's buffers, vertex
// attributes, texture and scissor as it found them for the commands after it.
//
// The window's own picture: a frame that changed a few places of the last one (drawn_frame.h)
// draws just those into a framebuffer of its own that keeps the rest, and copies the whole
// picture to the window, whose buffers hold nothing from one swap to the next. Kept geometry
// drawn in places draws only its runs of triangles that reach them.
//
// Thread contract: the GL thread (the UI thread here), with the window's GL context current.
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "ui/drawn_frame.h"

struct ImDrawData;

namespace moriv::app::kept_gl {

// The GL buffers of one GL context's kept geometry.
class Buffers {
public:
    Buffers() = default;
    Buffers(const Buffers&) = delete;
    Buffers& operator=(const Buffers&) = delete;
    // Frees nothing: call `release` while the context is current before it closes.
    ~Buffers() = default;

    // Draws `data` with the toolkit's GL renderer, kept geometry from these buffers; frees
    // the buffers of geometry let go of since. Where GL lacks the buffer calls, the frames
    // after it copy kept geometry into their lists instead.
    void render(ImDrawData* data);

    // Draws the frame `data` on a framebuffer of `width` × `height` pixels: where `damage`
    // says it changed, into the window's own picture, cleared to `clear` there first (all of
    // it for a whole frame), and then the picture to the window. A picture made anew (the
    // first, a new size) is drawn whole; without framebuffers the frame is drawn whole
    // straight to the window.
    void render_changes(ImDrawData* data,
                        const drawn_frame::Damage& damage,
                        const std::array<float, 4>& clear,
                        int width,
                        int height);

    // Frees every buffer (the context closes).
    void release();

    struct Uploaded {
        unsigned vertices = 0;  // GL buffer names
        unsigned indices = 0;
        std::uint64_t generation = 0;
        // Each piece's runs of triangles, for drawing it in places.
        std::vector<std::vector<drawn_frame::TriangleRun>> runs;
    };

private:
    // Makes the picture `width` × `height` unless it is already; false when GL cannot, from
    // then on. `made` is set when it was made anew (its pixels are nothing yet).
    bool picture(int width, int height, bool& made);
    void release_picture();

    std::unordered_map<std::uint64_t, Uploaded> uploaded_;
    drawn_frame::PlaceLists places_;
    unsigned picture_framebuffer_ = 0;
    unsigned picture_texture_ = 0;
    int picture_width_ = 0;
    int picture_height_ = 0;
    bool picture_failed_ = false;
};

}  // namespace moriv::app::kept_gl
