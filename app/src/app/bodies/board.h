#pragma once
// The board area's body: the open document's position at the current node with the engine's
// layers its switches show, painted in the area's rectangle; it answers the point under the
// pointer, the point clicked and the candidate under the pointer, and keeps the active board
// (the board under the pointer, else the first one drawn this frame).
//
// Thread contract: UI thread only.
#include <cstdint>

#include <imgui.h>

#include "moriv/game/history.h"

#include "app/area_bodies.h"
#include "board/layers.h"
#include "board/paint.h"
#include "board/view.h"
#include "open_document.h"

namespace moriv::app {
struct App;
class Notices;
}  // namespace moriv::app

namespace moriv::app::board_area {

// The screen rectangle the body draws in.
struct Region {
    ImVec2 min;
    ImVec2 max;
};

// The view the body is handed, prepared from the open document and, when given, the analyses of
// its game (no toolkit calls). With an area identifier the area's overlay is kept in the
// document's cache.
board::BoardView view_of(OpenDocument& doc,
                         const board::ViewOptions& options,
                         const board::AnalysisInput* analysis = nullptr,
                         const board::AnalysisDisplay& display = {},
                         const board::BoardStyle& style = {},
                         std::optional<std::uint64_t> area = std::nullopt);

// The board request for a view in a region (it borrows from the view): the board fitted into
// the part of the region its margin and corner strip leave; none when there is no room.
std::optional<board::BoardPaint> build_paint(const board::BoardView& view,
                                             const Region& region,
                                             const board::BoardStyle& style = {});

// The shown candidate a pointer resting on the point would preview: one with a line that is
// the next move (when the view marks it), the engine's first choice or not low on visits.
std::optional<game::Vertex> candidate_at(const board::BoardView& view, game::Point p);

// One board area's frame: fits the board, claims the active board when the pointer is over it
// (or no board has claimed this frame), paints the view into the current window's draw list,
// adds the board to the accessibility record (its grid rectangle, its size and move) and
// answers the pointer.
board::BoardResponse frame_step(board::ActiveBoard& active,
                                std::uint64_t area,
                                const board::BoardView& view,
                                const Region& region);

// Where the board the current OS window's commands act on lies: the board under the pointer
// in the window's last frame, else the first one the window drew; none when it drew no board
// with room. Each OS window (its toolkit context `ctx`) keeps its own, in its own coordinates.
std::optional<game::BoardGeometry> window_board_geometry(ImGuiContext* ctx);

// The grid's rectangle on the screen: from the centre of the top-left point shown to the centre
// of the bottom-right one (what the accessibility record gives as the board's bounds).
game::Rect grid_rect(const game::BoardGeometry& geometry);

// The board area's frame in the application: the frame step above (with the engine's opinion
// hidden while guess mode waits for a guess), then the pointer for the tool in hand — the
// drawing gesture of the drawing tools, and a click (the drawing tools' on release without a
// drag, the others' on press) acted on by board_input::click.
board::BoardResponse frame_step(App& app,
                                std::uint64_t area,
                                const board::BoardView& view,
                                const Region& region);

// frame_step for a lone board (tests and figures): a fresh active-board record.
board::BoardResponse show(const board::BoardView& view, const Region& region);

// Puts the setup stone (1 black, 2 white) on the current node's point, or takes it away when
// the point already holds it, as one undoable edit; the cursor moves to the edited node. A
// refused edit becomes a warning notice and changes nothing.
void toggle_setup_stone(OpenDocument& doc, Notices& notices, game::Point p, std::uint8_t value);

// The board area's body: the open document's position at the current node, shown by the
// area's own switches; a changed copy of the switches goes into the changes.
void body(App& app,
          const area_bodies::BodyRegion& region,
          ImGuiID id,
          const areas::Area& area,
          area_bodies::AreaChanges& changes);

}  // namespace moriv::app::board_area
