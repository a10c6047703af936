#pragma once
// What a board area paints over and instead of its plain view, from the application's state:
// the position another panel points at (the peek), a candidate's line played out while the
// pointer rests on it, the stone a click would place, the halos of candidates whose visits
// grow, guess mode's marks, the node's marks and drawings, the count of the Count tool with
// the text for the point under the pointer, the lifted stones of a Move drag and the pass
// notice. `pointer_step` keeps the hover records before the board paints; `paint` paints.
//
// Thread contract: UI thread only.
#include <cstdint>
#include <optional>

#include <imgui.h>

#include "board/paint.h"
#include "board/view.h"

namespace moriv::app {
struct App;
}

namespace moriv::app::board_frame {

// What the board area knows of the pointer this frame.
struct Pointer {
    bool inside = false;   // over this board's area
    bool primary = false;  // this board is the active one this frame
    std::optional<game::Point> point;
    std::optional<game::Vertex> candidate;  // the shown candidate under it
    bool shift = false;
};

// The view as the tool in hand lets the board show it: with the Count tool no engine layers,
// previews, numbers or letters; with a candidate pointed at in a Candidates panel, that
// candidate alone.
board::BoardView effective_view(const App& app, board::BoardView view);

// Before painting, for the active board: the hover wait and the playout preview of the
// candidate rested on (or of a panel's hovered move), and the stone a click would place.
void pointer_step(App& app, const board::BoardView& view, const Pointer& pointer);

// Paints the board area: the peek path when another panel shows a position, else the view
// with its layers in order (the previewed line standing in for the engine's layers).
void paint(App& app,
           ImDrawList& painter,
           std::uint64_t area,
           const board::BoardView& view,
           const board::BoardPaint& request,
           const Pointer& pointer);

// The pointer's shape over the board by the tool in hand: a grabbing hand over what the
// Region and Move tools take hold of, the text cursor for the Text tool, and the resize
// cursor of the rectangle or shade edge under the pointer.
void pointer_cursor(const App& app, const game::BoardGeometry& geometry, ImVec2 pointer);

// A primary click on the pass notice dismisses it for the node: true when it took the click.
bool notice_click(App& app, const game::BoardGeometry& geometry, ImVec2 pointer);

}  // namespace moriv::app::board_frame
