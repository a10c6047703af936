#pragma once
// Whether a frame would draw again what its window shows already. After an input the frame
// loop runs a few frames back to back for the toolkit to settle, and it wakes twice a second
// when idle: about half of all frames hand the renderer the very draw lists of the frame
// before. Drawing one again changes no pixel, and on a software renderer each costs as much
// as a changed one; the window keeps showing the last frame swapped to it instead.
//
// A frame draws the same pixels when its draw lists (vertices, indices, commands with their
// clip rectangles and textures), the framebuffer's size and the clear colour are the same and
// no texture's pixels changed since: draw lists name textures by id alone, and an id freed is
// given again to the next picture made. So every place that makes or fills a GL texture calls
// `textures_changed`.
//
// Thread contract: UI thread only (textures are made on the thread of the GL context).
#include <array>
#include <cstdint>
#include <vector>

struct ImDrawData;

namespace moriv::app::drawn_frame {

// A texture was made or its pixels changed: the next frame of every window is drawn.
void textures_changed();

// How many times `textures_changed` was called.
std::uint64_t texture_generation();

// The last frame drawn to one window.
class DrawnFrame {
public:
    // Whether drawing `data` on a framebuffer of `width` × `height` pixels cleared to
    // `clear` would repeat the frame drawn last. When it would not, this frame becomes the
    // last one, so the caller must draw and swap it. A frame with a callback of its own
    // in its commands is never a repeat: what the callback draws is not in the lists. Kept
    // geometry (kept_geometry.h) is the exception: it draws what its id and generation name.
    bool repeats(const ImDrawData& data, int width, int height, const std::array<float, 4>& clear);

    // The window's pixels were lost or are wanted (shown again after being covered, read
    // back for a picture): the next frame is drawn whatever it holds.
    void forget() { valid_ = false; }

private:
    std::vector<unsigned char> last_;
    std::vector<unsigned char> next_;
    bool valid_ = false;
};

}  // namespace moriv::app::drawn_frame
