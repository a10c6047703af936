#pragma once
// The text-editing rows of an area's right-click menu (Undo, Cut, Copy, Paste, Delete, Select
// All) for the text boxes on the board and in the panels.
//
// The toolkit keeps editing state only for the box being edited, and opening a menu takes the
// keyboard away from that box. So every box notes itself once per frame (`note_box`), which
// keeps its rectangle and, while it is being edited, its selection; the right click keeps the
// selection of the box under the pointer; a choice is queued; and on a later frame, in the same
// window only, the box gets the keyboard back with its selection and the choice arrives as the
// one frame's key press the box already answers (Ctrl+X, Ctrl+C, Ctrl+V, Delete, Ctrl+A;
// Command on macOS). Undo is the program's own command, carried out by the caller.
//
// Thread contract: UI thread only, inside a toolkit frame. The kept and queued choice are one
// each for the whole program; they name the toolkit context (one per operating-system window)
// they belong to.
#include <cstdint>
#include <optional>
#include <vector>

#include <imgui.h>

#include "input/keymap.h"

namespace moriv::app::text_edit_menu {

// Where a box's selection starts and ends, and where its cursor is, in the toolkit's
// character positions.
struct CursorRange {
    int start = 0;
    int end = 0;
    int cursor = 0;

    bool has_selection() const { return start != end; }

    friend bool operator==(const CursorRange&, const CursorRange&) = default;
};

// The menu's rows that become a key press for the box, in row order.
enum class Choice : std::uint8_t { Cut, Copy, Paste, Delete, SelectAll };

// What `show` answers: nothing, the program's Undo, or one of the choices (already queued).
struct Chosen {
    bool undo = false;
    std::optional<Choice> edit;

    bool any() const { return undo || edit.has_value(); }
};

// To be called right after a text box's toolkit call: notes the box (the last item) for this
// frame, with its selection while it is the box being edited.
void note_box();

// The box the pointer rests on, as the boxes noted themselves in the last frame; none when the
// pointer is over no box.
std::optional<ImGuiID> hovered_text_box();

// The selection the program keeps for a box of this window; none when the box was never
// edited here.
std::optional<CursorRange> kept_selection(ImGuiID box);

// Every frame the pointer is over an area's body: on a secondary click this frame, keeps the
// selection of the box under the pointer.
void keep_on_right_click();

// After an area's body while the pointer is over it: with no popup open the kept selection is
// dropped; otherwise it is put back into the box, so the menu's clicks cannot change it.
void restore_kept();

// The six rows of the menu for `box`, drawn into the open popup. Cut, Copy and Delete need a
// selection; Undo needs `undo_enabled` and shows the first key of `undo` in `bindings`.
Chosen show(ImGuiID box, const std::vector<input::keymap::KeyBinding>& bindings, bool undo_enabled);

// At the start of every area's body: replays a queued choice that was made in this window on
// an earlier frame. The box gets the keyboard back first; the key press follows on the frame
// the box is being edited again. A choice whose box does not come back is dropped.
void run_queued();

// For tests: whether a choice waits.
bool has_queued();

}  // namespace moriv::app::text_edit_menu
