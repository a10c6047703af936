#pragma once
// What the screensaver window draws: the contribution's status at the top and a grid of
// boards, one per game in progress, each with a win-rate bar and a label; without games an
// empty board with the feed's message. Also when the screensaver proper ends on input.
//
// Thread contract: UI thread, inside the toolkit's frame (`draw`); the layout and the input
// test are pure.
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include <imgui.h>

#include "moriv/game/board.h"

#include "board_style.h"
#include "feed/feed.h"
#include "ui/kept_shapes.h"

namespace moriv::app::screensaver {

// The screensaver's application object.
struct ScreensaverApp {
    board::BoardStyle style;  // fixed: the kaya board and worn stones
    std::function<std::optional<feed::Snapshot>()> source;
    std::optional<ImVec2> pointer_start;
    bool exit_on_input = false;
    bool focus_seen = false;
    // The centres of the monitors other than the window's own; found once.
    std::optional<std::vector<ImVec2>> other_monitors;
    bool cover_other_monitors = false;
    // Each board of the grid as drawn, copied into the frames after while its game, place and
    // size stay (a feed changes a few times a second, the screen sixty).
    std::vector<ui::KeptShapes> boards_drawn;
};

// What this frame's input holds, as the end-on-input test reads it.
struct FrameInput {
    bool key_pressed = false;  // a key press or typed text
    bool modifiers_changed = false;
    bool button_pressed = false;
    bool wheel = false;
    std::optional<bool> focus_changed;  // the focus was gained (true) or lost (false)
    std::optional<ImVec2> pointer;      // where the pointer is, when known
};

// This frame's input from the toolkit; `modifiers` carries the last frame's modifier keys and
// is updated.
FrameInput frame_input(const ImGuiIO& io, int& modifiers, std::optional<bool> focus_changed);

// Whether the input ends the screensaver proper: any key, button or wheel, a change of the
// modifier keys, the focus lost after it was had, the pointer more than 10 points from where
// it was first seen (the first frame that sees it stores it).
bool ends_on(ScreensaverApp& app, const FrameInput& input);

struct GridChoice {
    std::size_t columns = 1;
    float board = 0;  // the side of each board
};

// The columns that give the largest boards for `games` boards in an area, each board with a
// label of `label_height` under it and 24 points between cells; a tie goes to more columns.
GridChoice best_columns(std::size_t games, float width, float height, float label_height);

// The board a game shows: its stones when they form a board of its size, else an empty board
// of its size with each side kept within 2..25.
game::Board board_of(const feed::FeedGame& game);

// Draws the frame over the root area; answers true when input asked the screensaver to end
// (tested first, only when `exit_on_input`).
bool draw(ScreensaverApp& app, ImVec2 min, ImVec2 max, const FrameInput& input);

}  // namespace moriv::app::screensaver
