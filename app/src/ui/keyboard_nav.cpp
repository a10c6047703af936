#include "ui/keyboard_nav.h"

#include <array>
#include <cfloat>
#include <utility>

#include <imgui_internal.h>

#include "ui/ui_state.h"

namespace moriv::app::keyboard_nav {
namespace {

// The keys the toolkit's navigation needs mapped (it stops the program when Space is not).
constexpr std::array<ImGuiKey, 7> NAVIGATION_KEYS = {
    ImGuiKey_Space,     ImGuiKey_Enter,     ImGuiKey_Escape,     ImGuiKey_UpArrow,
    ImGuiKey_DownArrow, ImGuiKey_LeftArrow, ImGuiKey_RightArrow,
};

// The keys that move the focus or scroll a window in the toolkit's navigation, and step
// through the record in the program's commands.
constexpr std::array<ImGuiKey, 8> MOVING_KEYS = {
    ImGuiKey_LeftArrow, ImGuiKey_RightArrow, ImGuiKey_UpArrow, ImGuiKey_DownArrow,
    ImGuiKey_PageUp,    ImGuiKey_PageDown,   ImGuiKey_Home,    ImGuiKey_End,
};

// What the frame's start found, kept in the context's store for the calls after NewFrame.
struct FrameStart {
    bool controls_have_keys = false;
    bool popup_open = false;
    bool hidden = false;
    std::array<int, MOVING_KEYS.size()> moving_codes{};
    // Escape's code while it is hidden from this frame's start (-1: not hidden).
    int hidden_escape = -1;
};

// A Tab on its way: the toolkit gives its answer a frame or two later.
struct TabUnderWay {
    int frames_left = 0;
    bool forward = true;
};

ui_state::Id tab_id() {
    return ui_state::id("keyboard navigation tab under way");
}

// Whether the focus is on a button of the title bar of the window that has the keyboard (its
// close button): no Tab stop in a desktop dialog.
bool on_title_bar(const ImGuiContext& g) {
    if (g.NavWindow == nullptr || g.NavId == 0)
        return false;
    const ImGuiWindow* root = g.NavWindow->RootWindow;
    return g.NavId == ImHashStr("#CLOSE", 0, root->ID) ||
           g.NavId == ImHashStr("#COLLAPSE", 0, root->ID);
}

// Asks the toolkit for a Tab move in the direction its tabbing fields already say.
void submit_tab(ImGuiContext& g, bool forward) {
    ImGui::NavMoveRequestSubmit(
        ImGuiDir_None, forward ? ImGuiDir_Down : ImGuiDir_Up, ImGuiNavMoveFlags_Tabbing,
        ImGuiScrollFlags_KeepVisibleEdgeX | ImGuiScrollFlags_KeepVisibleEdgeY);
    g.NavTabbingResultFirst.Clear();
    g.NavTabbingCounter = -1;
}

// The same Tab once more, from where the last one landed.
void tab_on(ImGuiContext& g, bool forward) {
    g.NavTabbingDir = forward ? 1 : -1;
    submit_tab(g, forward);
}

// Whether a row of the list had the keyboard focus in the last frame.
ui_state::Id list_focus_id(ImGuiID list) {
    return ui_state::child(ui_state::id("keyboard navigation list focus"),
                           static_cast<std::uint64_t>(list));
}

ui_state::Id start_id() {
    return ui_state::id("keyboard navigation frame start");
}

bool keys_mapped(const ImGuiIO& io) {
    for (const ImGuiKey k : NAVIGATION_KEYS) {
        if (io.KeyMap[k] < 0)
            return false;
    }
    return true;
}

bool focus_mark_shown(const ImGuiContext& g) {
    return g.NavId != 0 && !g.NavDisableHighlight && g.NavWindow != nullptr;
}

bool tab_pressed(const ImGuiContext& g) {
    const int code = g.IO.KeyMap[ImGuiKey_Tab];
    return code >= 0 && code < IM_ARRAYSIZE(g.IO.KeysDown) && g.IO.KeysDown[code] &&
           g.IO.KeysDownDuration[code] == 0.0F && !g.IO.KeyCtrl && !g.IO.KeyAlt;
}

// Escape on a control inside a surface of a window (an area of the main window, a list in
// it) takes the keyboard off the control, as on any other control: the toolkit would instead
// put the focus mark on the surface itself, within the window around it, and keep the arrows.
void leave_surface_on_escape(ImGuiContext& g) {
    const int code = g.IO.KeyMap[ImGuiKey_Escape];
    const bool pressed = code >= 0 && code < IM_ARRAYSIZE(g.IO.KeysDown) && g.IO.KeysDown[code] &&
                         g.IO.KeysDownDuration[code] < 0.0F;
    ImGuiWindow* w = g.NavWindow;
    if (!pressed || w == nullptr || g.ActiveId != 0 || !g.OpenPopupStack.empty() ||
        g.NavLayer != ImGuiNavLayer_Main || w == w->RootWindow ||
        (w->Flags & ImGuiWindowFlags_Popup) != 0 || w->ParentWindow == nullptr)
        return;
    // From the window itself the toolkit's Escape clears the focus.
    g.NavWindow = w->RootWindow;
}

// The toolkit's Escape closes the topmost popup, reading its window; a popup asked open in
// the last frame comes up only in this one and has no window yet (a menu of the bar clicked
// while another one is open comes up a frame later), and the toolkit's frame start
// would read through the missing window. Escape is then hidden from that frame start, as the
// toolkit's own later releases pass over such a popup; the frame itself still sees the key
// (the menu bar closes its menus on it). Returns Escape's code when it hid it, else -1.
int hide_escape_from_unshown_popup(ImGuiContext& g) {
    const int code = g.IO.KeyMap[ImGuiKey_Escape];
    if (code < 0 || code >= IM_ARRAYSIZE(g.IO.KeysDown) || !g.IO.KeysDown[code] ||
        g.OpenPopupStack.empty() || g.OpenPopupStack.back().Window != nullptr)
        return -1;
    g.IO.KeyMap[ImGuiKey_Escape] = -1;
    return code;
}

}  // namespace

void before_new_frame(ImGuiContext& ctx) {
    ImGuiIO& io = ctx.IO;
    FrameStart start;
    start.popup_open = !ctx.OpenPopupStack.empty();
    if (!keys_mapped(io)) {
        io.ConfigFlags &= ~ImGuiConfigFlags_NavEnableKeyboard;
        ui_state::store(&ctx, start_id(), start);
        return;
    }
    io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
    leave_surface_on_escape(ctx);
    start.hidden_escape = hide_escape_from_unshown_popup(ctx);
    // A text field that is being typed in, an open menu or question, or a control with the
    // focus mark takes the keys; otherwise they are the program's commands alone, and the
    // toolkit does not see them move a focus nobody asked for.
    start.controls_have_keys =
        ctx.ActiveId != 0 || !ctx.OpenPopupStack.empty() || focus_mark_shown(ctx);
    if (!start.controls_have_keys) {
        start.hidden = true;
        for (std::size_t i = 0; i < MOVING_KEYS.size(); ++i) {
            start.moving_codes[i] = io.KeyMap[MOVING_KEYS[i]];
            io.KeyMap[MOVING_KEYS[i]] = -1;
        }
    }
    ui_state::store(&ctx, start_id(), start);
}

void after_new_frame(ImGuiContext& ctx) {
    ImGuiIO& io = ctx.IO;
    const std::optional<FrameStart> start = ui_state::read<FrameStart>(&ctx, start_id());
    if (start && start->hidden) {
        for (std::size_t i = 0; i < MOVING_KEYS.size(); ++i)
            io.KeyMap[MOVING_KEYS[i]] = start->moving_codes[i];
    }
    if (start && start->hidden_escape >= 0)
        io.KeyMap[ImGuiKey_Escape] = start->hidden_escape;
    if ((io.ConfigFlags & ImGuiConfigFlags_NavEnableKeyboard) == 0)
        return;
    // Every control is a Tab stop, as in a desktop dialog, not only the text fields. A Tab
    // stop reached by Tab is asked to take typing, which only the fields and number boxes do.
    if (!ctx.ItemFlagsStack.empty())
        ctx.ItemFlagsStack[0] |= ImGuiItemFlags_Inputable;
    ctx.CurrentItemFlags |= ImGuiItemFlags_Inputable;
    if (std::optional<TabUnderWay> under_way = ui_state::read<TabUnderWay>(&ctx, tab_id());
        under_way && under_way->frames_left > 0) {
        // A Tab that landed on the title bar goes on to the next control.
        if (on_title_bar(ctx) && !tab_pressed(ctx)) {
            tab_on(ctx, under_way->forward);
        } else {
            --under_way->frames_left;
        }
        ui_state::store(&ctx, tab_id(), *under_way);
    }
    if (tab_pressed(ctx) && (ctx.NavMoveFlags & ImGuiNavMoveFlags_Tabbing) != 0) {
        ui_state::store(&ctx, tab_id(), TabUnderWay{3, !io.KeyShift});
        if (ctx.NavDisableHighlight) {
            // Nothing shows the focus mark: Tab goes to the window's first control and
            // Shift+Tab to its last, wherever the pointer or the window's coming up left the
            // toolkit's focus.
            if (ctx.ActiveId == 0) {
                ctx.NavTabbingDir = io.KeyShift ? -1 : 0;
                ctx.NavId = 0;
            }
        } else if (ctx.NavTabbingDir == 0 && ctx.NavId != 0 && !io.KeyShift) {
            // The toolkit counts forward from the active text field only; from a focused
            // button it would start over at the window's first control.
            ctx.NavTabbingDir = 1;
        }
        ctx.NavDisableHighlight = false;
        ctx.NavDisableMouseHover = true;
    }
    // Enter activates the focused control as Space does (the toolkit's Enter only starts
    // typing into a field); Tab's own request to type is told apart by keeping the state.
    // A text field being typed in keeps its Enter (a question's field answers its default).
    if (ctx.NavActivateInputId != 0 && ctx.NavActivateId == 0 && ctx.ActiveId == 0 &&
        ctx.NavActivateFlags == ImGuiActivateFlags_PreferInput) {
        ctx.NavActivateId = ctx.NavActivateInputId;
        ctx.NavActivateDownId = ctx.NavActivateInputId;
        ctx.NavActivatePressedId = ctx.NavActivateInputId;
    }
}

bool controls_have_keys(const ImGuiContext& ctx) {
    const std::optional<FrameStart> start =
        ui_state::read<FrameStart>(const_cast<ImGuiContext*>(&ctx), start_id());
    return start && start->controls_have_keys;
}

bool popup_open_at_start(const ImGuiContext& ctx) {
    const std::optional<FrameStart> start =
        ui_state::read<FrameStart>(const_cast<ImGuiContext*>(&ctx), start_id());
    return start && start->popup_open;
}

bool control_activated(const ImGuiContext& ctx) {
    return ctx.NavActivateId != 0;
}

void use_up_activation_keys() {
    ImGuiContext& g = *ImGui::GetCurrentContext();
    if (g.NavActivateId == 0)
        return;
    for (const ImGuiKey k : {ImGuiKey_Enter, ImGuiKey_KeyPadEnter, ImGuiKey_Space}) {
        const int code = g.IO.KeyMap[k];
        if (code >= 0 && code < IM_ARRAYSIZE(g.IO.KeysDown) && g.IO.KeysDown[code] &&
            g.IO.KeysDownDuration[code] == 0.0F)
            g.IO.KeysDownDuration[code] = FLT_MIN;
    }
}

bool last_item_focused() {
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    const ImGuiID id = ImGui::GetItemID();
    return id != 0 && g.NavId == id && g.NavWindow != nullptr &&
           g.NavWindow->RootWindow == ImGui::GetCurrentWindow()->RootWindow;
}

void tab_into(ImGuiWindow* surface, bool forward) {
    if (surface == nullptr)
        return;
    ImGuiContext& g = *ImGui::GetCurrentContext();
    ImGui::NavMoveRequestCancel();
    ImGui::FocusWindow(surface);
    g.NavId = 0;
    g.NavTabbingDir = forward ? 0 : -1;
    submit_tab(g, forward);
    g.NavDisableHighlight = false;
    g.NavDisableMouseHover = true;
}

void focus_last_item() {
    ImGuiContext& g = *ImGui::GetCurrentContext();
    const ImGuiID id = ImGui::GetItemID();
    if (id == 0)
        return;
    ImGui::SetFocusID(id, ImGui::GetCurrentWindow());
    // The toolkit's own choice of a first control for a window that just came up would
    // replace it.
    g.NavInitRequest = false;
    g.NavInitResultId = 0;
    g.NavDisableHighlight = false;
}

ListRows::ListRows(ImGuiID list) : list_(list) {
    focus_was_inside_ =
        ui_state::read<bool>(ImGui::GetCurrentContext(), list_focus_id(list_)).value_or(false);
}

ListRows::~ListRows() {
    if (pushed_)
        ImGui::PopItemFlag();
    ui_state::store(ImGui::GetCurrentContext(), list_focus_id(list_), focus_inside_);
}

void ListRows::begin_row(ImGuiID row, bool chosen) {
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    const bool focused = g.NavId == row && row != 0;
    focus_inside_ |= focused;
    // While a row has the focus it alone is the stop, so that Tab from it leaves the list
    // rather than going on to the row below.
    const bool stop = focused || (chosen && !focus_was_inside_);
    ImGui::PushItemFlag(ImGuiItemFlags_NoTabStop, !stop);
    pushed_ = true;
}

void ListRows::end_row() {
    if (std::exchange(pushed_, false))
        ImGui::PopItemFlag();
}

}  // namespace moriv::app::keyboard_nav
