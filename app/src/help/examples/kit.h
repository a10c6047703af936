#pragma once
// What many help figures share: the game of a figure's own SGF text, the numbered badge on a
// mock-up, and the figure frame every still and live figure is drawn in.
//
// Thread contract: `figure_game` is pure (any thread); the rest draws, UI thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <imgui.h>

#include "moriv/game/game.h"

#include "help/examples/anim.h"
#include "help/examples/store.h"

namespace moriv::app::help::examples {

namespace kit {

// The game of the first game tree of a figure's record. Figure records are compiled into the
// program: one that does not parse or load stops it (a programming error). The parser's
// repairs are taken silently; each call builds a fresh game.
game::Game figure_game(std::string_view text);

// The figure frame: a rounded box over the full available width and `height`, filled with
// the figure background and outlined like a quiet widget; the content lies 8 points inside
// and is clipped 1 point inside the edge (within the page's clip). Texts and marks drawn
// straight on the frame take the interface style's text colours, which read on that fill in
// every theme.
struct Frame {
    ImVec2 min;
    ImVec2 max;
    ImVec2 inner_min;
    ImVec2 inner_max;
    bool visible = false;  // some of it is on the screen
    bool hovered = false;  // the pointer rests on it
};

// Whether a figure's frame paints its box (its content then lies 8 points inside it), or
// leaves its whole rectangle to the scene.
enum class Box : std::uint8_t { Painted, None };

// Takes the frame's place at the cursor (hover sensing only), paints its box unless asked not
// to and pushes the content's clip rectangle; `end_frame` pops it.
Frame begin_frame(float height, Box box = Box::Painted);
void end_frame();

// The content of a figure frame: a child area over its inner rectangle (less `right_margin`
// on the right, for marks painted beside it), laid out top down, for the frame's own widgets.
// The page's cursor goes on under the frame afterwards.
class FrameContent {
public:
    explicit FrameContent(const Frame& f, float right_margin = 0);
    ~FrameContent();
    FrameContent(const FrameContent&) = delete;
    FrameContent& operator=(const FrameContent&) = delete;

private:
    ImVec2 after_;
};

// One animated figure at the cursor: its frame of `height`, the scene for this frame's step of
// the clock kept in the store under `key`, 4 points, then the play strip. While the pointer
// rests on the frame the clock stands and a pause badge shows; a running figure asks the store
// for its next frame. Answers the step drawn.
anim::StepAt animated_figure(DemoStore& store,
                             FigureKey key,
                             float height,
                             std::size_t steps,
                             const std::vector<std::string>& captions,
                             const std::function<void(const anim::StepAt&, const Frame&)>& scene,
                             Box box = Box::Painted);

// The factor a figure being drawn is magnified by on the screen (1 outside a figure and at
// 100 %): a figure lays itself out in points, as at 100 %, and is magnified as a whole to the
// interface's scale afterwards, so a painter that picks a font for a size picks the one baked
// nearest the size shown.
float figure_zoom();
void set_figure_zoom(float zoom);

// A text at `size` whose anchor (0 left or top, 0.5 the middle, 1 right or bottom) sits on the
// point, in the atlas's font baked nearest that size.
void text_at(ImDrawList& painter,
             float size,
             ImVec2 at,
             ImU32 colour,
             const std::string& text,
             float anchor_x,
             float anchor_y);

// The figure background: the panel colour of the interface theme in force, so a figure sits
// on a light page as a light box and under the dark themes as their panels do.
ImU32 figure_background();

}  // namespace kit

namespace engine {

// A numbered badge on a mock-up: a disc of radius 8.5 in the fill colour with a faint black
// outline, the number in white at 11 points centred on it.
void number_badge(ImDrawList& painter, float x, float y, std::uint64_t number, ImU32 fill);

}  // namespace engine

}  // namespace moriv::app::help::examples
