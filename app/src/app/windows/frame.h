#pragma once
// One way every auxiliary window is drawn (New Game, Game Info, Logs, the file browser, the
// Count window…): `show` gives it its identity, title, first size and place, runs its body in
// a scroll area, keeps its open flag, and keeps the bookkeeping that lets Escape and the
// "Close Window" command close the frontmost one.
//
// Modes. A window is drawn inside the main window (embedded) unless the setting asks for
// separate windows AND the window framework can give auxiliary windows OS windows of their
// own; this build's framework cannot yet, so every window embeds whatever the setting says.
// The bookkeeping for separate windows (their own list, the close chords) is kept so that the
// "Close Window" command treats both kinds alike.
//
// Embedded windows: the toolkit keeps each one's position and size under its identifier until
// the program ends; the first size and the placement apply only while it has none. Escape
// (without Ctrl or Command) closes only the frontmost one, and only while no text field holds
// the keyboard and no question stands; the press is consumed so nothing later reacts to it.
// A close request (`close_frontmost`) is honoured in the frame it was made and the two after.
//
// The records live in the toolkit context's interface store (ui_state.h) and hold the
// windows of the last two frames only.
//
// Thread contract: UI thread only, inside the main window's frame.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <imgui.h>

#include "input/keymap.h"

namespace moriv::app::windows::frame {

using WindowId = ImGuiID;

struct WindowStamp {
    WindowId id = 0;
    std::uint64_t frame = 0;
    bool operator==(const WindowStamp&) const = default;
};

// Where an embedded window first appears.
struct WindowPlacement {
    enum class Kind : std::uint8_t { Centred, AtPoint, None };
    Kind kind = Kind::Centred;
    ImVec2 point{0, 0};
    ImVec2 pivot{0, 0};

    static WindowPlacement centred() { return {}; }

    static WindowPlacement at(ImVec2 point, ImVec2 pivot) { return {Kind::AtPoint, point, pivot}; }

    static WindowPlacement none() { return {Kind::None, {}, {}}; }
};

// The identifiers derived from a window's UI id ("logs"): the embedded window's and the
// separate OS window's.
WindowId window_id(const char* ui_id);
WindowId viewport_id(const char* ui_id);

// The setting "separate windows", and whether the window framework can open OS windows for
// auxiliary windows at all (never in this build). Separate only when both hold.
void set_aux_windows_separate(bool on);
bool aux_windows_separate();
void set_viewports_available(bool available);

// The chords bound to "Close Window", published every frame for separate windows, whose keys
// the main window never sees.
void set_close_chords(std::vector<input::keymap::KeyChord> chords);
std::vector<input::keymap::KeyChord> close_chords();
// The chords of `keymap` bound to Close Window.
std::vector<input::keymap::KeyChord> close_chords_for(const input::keymap::Keymap& keymap);

// The embedded windows drawn in this frame or the previous one, in the order they were drawn.
std::vector<WindowStamp> windows_drawn();
// The windows shown in OS windows of their own, as last marked.
std::vector<WindowStamp> own_viewport_windows();
// Notes a window drawn (or, with `drawn` false, no longer drawn) in `frame`: its old entry and
// every entry older than the previous frame go, and a drawn window is appended.
void mark_drawn(WindowId id, std::uint64_t frame, bool drawn);
void mark_own_viewport(WindowId id, std::uint64_t frame);

// The embedded auxiliary window that holds the keyboard; none means the main window. 0 gives
// the keyboard back to the main window.
std::optional<WindowId> keyboard_window();
void set_keyboard_window(WindowId id);
// The keyboard window while it is among the windows drawn recently.
std::optional<WindowId> keyboard_window_drawn();
// The recently drawn auxiliary window under the pointer.
std::optional<WindowId> window_under_pointer();

// Once a frame, before the main window's keys are handled: a click on an auxiliary window
// gives it the keyboard and a click on the main window's surface takes it back (a click in a
// popup, a menu or on nothing changes nothing); then Tab and Shift+Tab stay within the window
// that holds the keyboard (else the one under the pointer): with the focus outside it, they
// take the focus to its first or last field. Answers whether another frame is needed.
bool track_keyboard();

// Draws the window while `open` is set; `body` runs inside its scroll area. Answers whether
// the body ran. `open` is cleared when the window closes (title-bar button, Escape, a close
// request), never set. `claim_keyboard`: the window takes the keyboard record when it comes
// up (every window but the Count window).
bool show_window(const char* ui_id,
                 const std::string& title,
                 bool& open,
                 float width,
                 float height,
                 WindowPlacement placement,
                 const std::function<void()>& body,
                 bool claim_keyboard = true);

// The same with a body that answers something: its result when the body ran in this call.
template <typename Body>
auto show(const char* ui_id,
          const std::string& title,
          bool& open,
          float width,
          float height,
          WindowPlacement placement,
          Body&& body) -> std::optional<std::invoke_result_t<Body&>> {
    std::optional<std::invoke_result_t<Body&>> result;
    show_window(ui_id, title, open, width, height, placement, [&]() { result.emplace(body()); });
    return result;
}

// After an embedded window was drawn: a pending close request for it, Escape, the keyboard
// record and the drawn list.
void keep_open(WindowId id, bool suppress_escape, bool claim_keyboard, bool& open);

// Whether `id` is the frontmost of the embedded auxiliary windows drawn recently.
bool is_frontmost(WindowId id);

// "Close Window": the focused separate window (true when there was one), else the frontmost
// embedded one; either closes in the next frame.
bool close_focused();
void close_frontmost();

// The pending close request, and taking it when it names `id` and is at most two frames old.
void request_close(WindowId id);
bool close_requested(WindowId id);

}  // namespace moriv::app::windows::frame
