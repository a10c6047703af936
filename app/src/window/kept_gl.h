#pragma once
// The GL half of kept geometry (ui/kept_geometry.h): the toolkit's GL renderer draws a frame,
// and each command that stands for kept geometry is drawn from GL buffers this window keeps,
// filled again only when the geometry's generation changed. It draws with the renderer's own
// shader, blending and texture as the renderer draws an ordinary command, each piece under the
// scissor the renderer would set for its clip, and leaves the renderer's buffers, vertex
// attributes, texture and scissor as it found them for the commands after it.
//
// Thread contract: the GL thread (the UI thread here), with the window's GL context current.
#include <cstdint>
#include <unordered_map>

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

    // Frees every buffer (the context closes).
    void release();

    struct Uploaded {
        unsigned vertices = 0;  // GL buffer names
        unsigned indices = 0;
        std::uint64_t generation = 0;
    };

private:
    std::unordered_map<std::uint64_t, Uploaded> uploaded_;
};

}  // namespace moriv::app::kept_gl
