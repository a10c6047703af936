#pragma once
// The docking state beside the trees (DockUi), the layout commands, pop-out windows,
// gesture application and the layout history's record and restore.
//
// Thread contract: UI thread only; no locks.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "moriv/docking/dock.h"
#include "moriv/docking/history.h"
#include "moriv/docking/host.h"
#include "moriv/docking/tree.h"
#include "moriv/docking/window.h"

namespace moriv::docking {

// A window's rectangles as last drawn.
struct AreaRects {
    Rect dock_rect;
    Layout layout;
};

// What releasing the gesture now would do, and where to show it.
struct Preview {
    Window window;
    GestureOutcome outcome;
    Vec2 pointer;
};

// The docking library's interface state, one per application.
struct DockUi {
    // The target of area commands and of the keyboard (F6, Tab): set by a click on an area,
    // by the keyboard and by the operations, never by the pointer resting on an area.
    std::optional<AreaRef> current_area;
    std::optional<GestureSource> gesture_source;
    std::optional<Vec2> press_position;
    std::optional<Preview> preview;
    std::optional<DockSnapshot> border_snapshot;
    LayoutHistory history;
    std::map<Window, AreaRects> area_rects;
    std::map<Window, WindowGeometry> geometry;
    std::vector<Window> focus_order;  // most recently focused first
    std::map<std::uint64_t, PopoutPlacement> placements;
    Screens screens;
    std::uint64_t next_popout_number = 1;
    // Pixels per point of the trees' fixed sizes: the interface scale, set by the host
    // before each frame's layout.
    float points = 1.0f;
};

// The DockUi for a start with these pop-out windows restored from the settings.
DockUi dock_ui_for(const std::vector<PopoutWindow>& restored);

// The docking state the operations work on. The application keeps the main tree and
// the pop-out windows in its settings and the DockUi beside them; it builds this view
// for each call.
struct Dock {
    DockTree& main;
    std::vector<PopoutWindow>& popouts;
    DockUi& ui;
    DockHost& host;
};

enum class AreaCommand : std::uint8_t {
    AddLeftColumn = 0,
    AddRightColumn = 1,
    AddTopRow = 2,
    AddBottomRow = 3,
    MaximizeArea = 4,
    FocusMode = 5,
    MoveSplitArea = 6,
    SplitAreaHorizontal = 7,
    SplitAreaVertical = 8,
    CloseArea = 9,
    DuplicateArea = 10,
    ToggleFixedSize = 11,
    ResetLayout = 12,
};
// The command of a code, none beyond 12.
std::optional<AreaCommand> area_command(std::uint8_t code);

namespace ops {

bool window_open(const Dock& dock, Window window);
PopoutWindow* find_popout(Dock& dock, std::uint64_t number);
// The tree of an open window; a window that is not open stops the program.
DockTree& window_tree(Dock& dock, Window window);
const DockTree& window_tree(const Dock& dock, Window window);
// The window is open and the key a valid leaf of its tree.
bool area_valid(const Dock& dock, const AreaRef& area);

// Runs one command between a snapshot and a history record.
void apply_command(Dock& dock, AreaCommand command);
// Focus Mode's choice of area: the current area when it shows the board, else the first
// board area of the main tree; the current area stays when there is none.
void focus_mode_target(Dock& dock);
// Opens a copy of area in a new pop-out window; position is a screen point (pixels).
void pop_out(Dock& dock, const AreaRef& area, std::optional<Vec2> position);
// The number for a new pop-out window, never one given out before; none when the
// numbers have run out.
std::optional<std::uint64_t> take_popout_number(Dock& dock);
// Closes the pop-out window and forgets everything kept about it.
void close_window(Dock& dock, std::uint64_t number);
DockSnapshot snapshot(const Dock& dock);
// Applies a gesture's outcome between a snapshot and a history record.
void apply_gesture(Dock& dock, const GestureSource& source, const GestureOutcome& outcome);
// Puts a layout of the application's own (saved, imported or standard) in place of the
// main tree; bracket it with snapshot and history::record.
void replace_main_layout(Dock& dock, DockTree tree);

// Lays out the window's tree in rect and keeps it as the window's AreaRects; nothing for
// a pop-out number that names no open window.
void store_layout(Dock& dock, Window window, Rect rect);
const AreaRects* last_layout(const std::map<Window, AreaRects>& rects, Window window);

// The layout history's steps, as the Undo and Redo area commands take them.
void layout_undo(Dock& dock);
void layout_redo(Dock& dock);
void step_layout_history(Dock& dock, DockSnapshot snapshot);

// The extent of the new half of a split of r at fraction f.
float half_size(Rect r, Orientation orientation, float fraction, bool new_first);

}  // namespace ops

}  // namespace moriv::docking
