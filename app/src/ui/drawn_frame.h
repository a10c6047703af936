#pragma once
// What a frame changes of the one its window shows. After an input the frame loop runs a few
// frames back to back for the toolkit to settle, and it wakes twice a second when idle: about
// half of all frames hand the renderer the very draw lists of the frame before, and most of the
// rest change a corner of it (an engine's answer moves a chart, a figure, a count). On a
// software renderer every triangle drawn costs the UI thread, changed or not; so the window
// keeps its last picture, draws again only the places that changed, and draws nothing at all
// for a frame that repeats the last.
//
// A frame draws the same pixels when its draw lists (vertices, indices, commands with their
// clip rectangles and textures), the framebuffer's size and the clear colour are the same and
// no texture's pixels changed since: draw lists name textures by id alone, and an id freed is
// given again to the next picture made. So every place that makes or fills a GL texture calls
// `textures_changed`. A pixel changes only where a triangle was added, taken away or changed:
// each draw list is matched with the last frame's of the same window, and the triangles they
// share at their start and their end are the same in both frames; the places the others cover,
// in either frame, are what the frame changed.
//
// Thread contract: UI thread only (textures are made on the thread of the GL context).
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <imgui.h>

#include "ui/kept_geometry.h"

namespace moriv::app::drawn_frame {

// A texture was made or its pixels changed: the next frame of every window is drawn.
void textures_changed();

// How many times `textures_changed` was called.
std::uint64_t texture_generation();

// A rectangle of whole pixels of the framebuffer, from its top left: [x0, x1) × [y0, y1).
struct PixelRect {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

    bool empty() const { return x1 <= x0 || y1 <= y0; }

    long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The pixels two rectangles share (empty when none).
inline PixelRect overlap(const PixelRect& a, const PixelRect& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// What a frame changed of the one drawn before it.
struct Damage {
    bool whole = false;            // draw everything (no last frame, or too much changed)
    std::vector<PixelRect> rects;  // otherwise these places, none touching another

    // Nothing changed: the window keeps showing the last frame.
    bool repeat() const { return !whole && rects.empty(); }
};

// At most this many places are drawn apart; more are joined into fewer, larger ones.
inline constexpr std::size_t MOST_PLACES = 12;

// The last frame drawn to one window.
class DrawnFrame {
public:
    DrawnFrame();
    ~DrawnFrame();
    DrawnFrame(const DrawnFrame&) = delete;
    DrawnFrame& operator=(const DrawnFrame&) = delete;

    // What drawing `data` on a framebuffer of `width` × `height` pixels cleared to `clear`
    // changes of the frame drawn last; `data` becomes the last frame, so unless it repeats the
    // caller must draw (what the damage names) and swap it. A frame with a callback of its own
    // in its commands is drawn whole, and so is the next one: what the callback draws is not
    // in the lists. Kept geometry (kept_geometry.h) is the exception: it draws what its id and
    // generation name. Only a framebuffer scale of 1 and a display origin of whole pixels are
    // drawn in parts (the renderer's scissor rounding is exact only there); others are whole.
    Damage changes(const ImDrawData& data,
                   int width,
                   int height,
                   const std::array<float, 4>& clear);

    // Whether the frame repeats the last one drawn (`changes` says nothing changed).
    bool repeats(const ImDrawData& data, int width, int height, const std::array<float, 4>& clear) {
        return changes(data, width, height, clear).repeat();
    }

    // The window's pixels were lost or are wanted (shown again after being covered, read
    // back for a picture): the next frame is drawn whole whatever it holds.
    void forget() { valid_ = false; }

    struct Recorded;

private:
    std::unique_ptr<Recorded> last_;
    std::unique_ptr<Recorded> next_;
    bool valid_ = false;
};

// Draw lists that draw only what falls in some places of a frame: each command drawn in each
// place it reaches, clipped to it, with only the triangles that can reach it, so that a
// software renderer neither shades nor sets up the others; and between callbacks, place by
// place, with neighbouring commands of one texture and one clip there joined into one draw. The
// places must not overlap (as `changes` gives them). The frame's own lists lend their vertices to
// these until `give_back` (or the destructor): the frame's data must outlive them and be left alone
// meanwhile.
class PlaceLists {
public:
    PlaceLists();
    ~PlaceLists();
    PlaceLists(const PlaceLists&) = delete;
    PlaceLists& operator=(const PlaceLists&) = delete;

    // The draw data that draws `places` of `data` (drawn by `changes` in parts, so a
    // framebuffer scale of 1 and a whole-pixel origin). Kept geometry is passed on as it
    // stands: its drawer clips it to the places itself.
    ImDrawData& build(ImDrawData& data, const std::vector<PixelRect>& places);

    // Hands the borrowed vertices back to the frame's lists.
    void give_back();

private:
    // Appends to `own` the draws of commands [c, end) of `list` (none a callback) in `places`;
    // whether any draws.
    bool sort_into_places(const ImDrawList& list,
                          int c,
                          int end,
                          const std::vector<PixelRect>& places,
                          const ImVec2& origin,
                          int height,
                          ImDrawList& own);

    std::vector<std::unique_ptr<ImDrawList>> lists_;
    std::vector<ImDrawList*> drawn_;
    std::vector<std::pair<ImDrawList*, ImDrawList*>> lent_;  // (own list, frame's list)
    std::vector<ImVec4> reach_;

    // A run of commands' triangles sorted by place before they are drawn place by place: each
    // place's triangles, and the parts (command, clip, count) they come in.
    struct Part {
        int cmd = 0;
        PixelRect clip;
        std::size_t first = 0;  // into its place's triangles
        unsigned elems = 0;
    };

    std::vector<std::vector<ImDrawIdx>> place_idx_;
    std::vector<std::vector<Part>> place_parts_;
    std::vector<std::size_t> reached_;  // the places one command reaches
    ImDrawData data_;
};

// A run of consecutive triangles of a kept piece and the box they reach. A place draws only
// the runs of a piece that reach it: a kept drawing lies in order along its plot (a long
// line's marks, move after move), so a place a few columns wide reaches a run or two of it.
struct TriangleRun {
    std::uint32_t first_index = 0;  // into the geometry's indices
    std::uint32_t indices = 0;
    ImVec4 box;  // in the lists' coordinates
};

// Triangles a run holds (the last of a piece may hold fewer).
inline constexpr std::uint32_t RUN_TRIANGLES = 64;

// Appends the runs of `piece` of `geometry` to `out`.
void runs_of(const ui::KeptGeometry& geometry,
             const ui::KeptPiece& piece,
             std::vector<TriangleRun>& out);

// A range of a piece's indices to draw: `indices` from `first_index`.
struct IndexRange {
    std::uint32_t first_index = 0;
    std::uint32_t indices = 0;
};

// Appends to `out` the ranges of `runs` (of one piece, in order) that reach `place` of a frame
// whose display origin is `origin`, neighbouring runs as one range.
void ranges_reaching(const std::vector<TriangleRun>& runs,
                     const PixelRect& place,
                     const ImVec2& origin,
                     std::vector<IndexRange>& out);

// The scissor the toolkit's GL renderer sets for a clip rectangle of a frame with its display
// origin at `origin` and scale 1, as a rectangle from the top left of a framebuffer `height`
// pixels high; empty where the renderer skips the command.
PixelRect scissor_of(const ImVec4& clip, const ImVec2& origin, int height);

}  // namespace moriv::app::drawn_frame
