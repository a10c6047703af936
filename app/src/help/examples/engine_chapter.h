#pragma once
// The Engine chapter's figures, by the index a figure block carries: the builds list, the
// install box playing over a mock window, a working Model tab, four KataGo option rows, the
// Logs tab, the popover of an engine that failed and the update strip. Each draws the program's
// own pieces on sample data and its own state; the buttons whose effect lies outside the figure
// (Download, Install…, Remove, Copy all, Open log folder) are drawn and do nothing.
//
// Thread contract: `captions` reads the catalogue (any thread that may); the rest draws, UI
// thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <imgui.h>

#include "help/examples/figures.h"
#include "help/examples/kit.h"
#include "help/examples/store.h"

namespace moriv::app::help::examples::engine {

enum class EngineFigure : std::uint8_t {
    Builds = 0,
    Install = 1,
    Models = 2,
    Options = 3,
    Logs = 4,
    Popover = 5,
    Updates = 6,
};

inline constexpr std::uint8_t FIGURE_COUNT = 7;

// Draws the figure of that index at the full available width; an index past the last figure
// draws nothing and takes no room.
void draw(std::uint8_t index, const FigureEnv& env, DemoStore& store);

// The figure's texts in the interface language as a build with `engine` shows them, for the
// search index; none for an index past the last figure.
std::vector<std::string> captions(std::uint8_t index, const EngineFacts& engine);

// The state key of a figure under the figure's own area.
FigureKey engine_key(EngineFigure figure, std::string_view text);

// A framed figure's content: a child area over the frame's inner rectangle, laid out top down.
// On leaving, the page's cursor goes on under the frame, and the frame is the item a caption
// under it measures from.
class FrameContent {
public:
    FrameContent(const kit::Frame& frame, const char* id);
    ~FrameContent();
    FrameContent(const FrameContent&) = delete;
    FrameContent& operator=(const FrameContent&) = delete;

private:
    kit::Frame frame_;
};

// A framed figure of `height`: the frame, `content` inside it, and the caption under it when
// one is given. Answers the frame.
kit::Frame framed_figure(float height,
                         const char* id,
                         const std::function<void(const kit::Frame&)>& content,
                         const std::optional<std::string>& caption = std::nullopt);

// A self-sized figure's stored height: the height measured last, absent before the first frame.
// `settle` keeps a new measure, rounded up to a whole point, unless it lies within a point of
// the one kept (layout noise never asks for another frame), and answers whether it changed,
// when the figure asks for one more frame.
struct MeasuredHeight {
    std::optional<float> height;
    bool settle(float measured);
};

// The rows of a sample table that a search keeps: the search turned to lower case and trimmed,
// found in the row's text turned to lower case (an empty search keeps every row).
bool search_keeps(std::string_view text, std::string_view search);

}  // namespace moriv::app::help::examples::engine
