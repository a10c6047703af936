#pragma once
// Keyboard navigation among a window's controls, as a desktop dialog offers it: Tab and
// Shift+Tab move the focus through every enabled control of the window with the keyboard (not
// only its text fields) and wrap at its ends, the focused control wears the focus mark, Space
// or Enter activates it, the arrows move within lists and tabs, and Escape takes the focus off
// it. The toolkit's own navigation does most of it; these calls, around each NewFrame, fill
// what the toolkit's version leaves out and keep the arrows for the program's own commands
// while no control shows the focus mark.
//
// Thread contract: UI thread only, with the context the call names current.
#include <imgui.h>

struct ImGuiWindow;

namespace moriv::app::keyboard_nav {

// Right before NewFrame: switches the toolkit's keyboard navigation on (when the context maps
// the keys it needs) and, while no control of it has the keyboard, hides the arrow keys from
// it for this frame, so that they reach the program's commands only. Escape is hidden too
// while the topmost popup is asked open but not shown yet (the toolkit's frame start would
// read its missing window).
void before_new_frame(ImGuiContext& ctx);

// Right after NewFrame, before anything is drawn: puts the arrow keys (and Escape) back, makes
// every control a Tab stop, lets Tab go forward from a focused button (the toolkit starts over from
// the window's first field when no text field is active), shows the focus mark after Tab, and
// lets Enter activate the focused control as Space does.
void after_new_frame(ImGuiContext& ctx);

// Whether, when this frame began, a control of the context showed the focus mark (or a text
// field was active, or a popup open): the arrows, Space, Enter and Escape pressed in this
// frame are the controls', not the program's commands.
bool controls_have_keys(const ImGuiContext& ctx);

// Whether a popup (a drop-down's list, a menu) was open when this frame began: its Escape is its
// own, though the toolkit's navigation may have closed the popup on it before anything is drawn.
bool popup_open_at_start(const ImGuiContext& ctx);

// Whether a control is being activated from the keyboard in this frame (Space or Enter on the
// focused control): a question's Enter is then that control's, not its default answer.
bool control_activated(const ImGuiContext& ctx);

// After a control pressed from the keyboard: this frame's Enter and Space are used up, so that
// nothing drawn later in the frame (the dialog the press opened) takes the same press.
void use_up_activation_keys();

// Whether the item drawn last has the keyboard focus (and shows the focus mark, unless the
// pointer moved it there) within the window that has the keyboard: a screen reader reads it
// as the focus.
bool last_item_focused();

// Takes this frame's Tab into `surface`, from outside it: the focus goes to its first control
// (`forward`) or its last, with the focus mark, in place of wherever the toolkit meant to send
// it. Call before the surface is drawn in the frame.
void tab_into(ImGuiWindow* surface, bool forward);

// Gives the focus mark to the item drawn last (in the current window), as Tab would: a
// question's default button takes the focus when the question comes up.
void focus_last_item();

// The rows of a list drawn in the current window, made one Tab stop as a desktop list is: Tab
// reaches the row with the keyboard focus (when none has it, the list's own choice: its
// current row, or its first), the arrows move from row to row, and the next Tab leaves the
// list. Made before the first row and kept until the last one is drawn.
class ListRows {
public:
    // `list` names the list the same way in every frame.
    explicit ListRows(ImGuiID list);
    ~ListRows();
    ListRows(const ListRows&) = delete;
    ListRows& operator=(const ListRows&) = delete;

    // Right before the row's item, whose identifier (in the current ID stack) is `row`:
    // `chosen` marks the row the list offers to Tab while none of its rows has the focus.
    void begin_row(ImGuiID row, bool chosen);
    // Right after the row's item.
    void end_row();

private:
    ImGuiID list_;
    bool focus_was_inside_ = false;
    bool focus_inside_ = false;
    bool pushed_ = false;
};

}  // namespace moriv::app::keyboard_nav
