#pragma once
// One way every auxiliary window is drawn (New Game, Game Info, Logs, the file browser, the
// Count window…): `show` gives it its identity, title, first size and place, runs its body in
// a scroll area, keeps its open flag, and keeps the bookkeeping that lets Escape and the
// "Close Window" command close the frontmost one.
//
// Modes. A window is drawn inside the main window (embedded) unless the setting asks for
// separate windows AND the window layer has registered its OS windows (`set_viewports`):
// then it is an OS window of its own with a toolkit context of its own, run in the middle of
// the main window's frame. When no second OS window can be opened (no window layer, as in
// headless tests and the screenshot run, or the window system refuses one) every window
// embeds, whatever the setting says.
//
// Separate windows: each comes up at its first size (the OS places it); it closes when the OS
// asks, on a close request made at most two frames before, on a "Close Window" chord pressed
// in it, or on Escape while no widget of it held the keyboard. They are never entered in the
// drawn list and never take the keyboard record: each has its own keyboard.
//
// Embedded windows: the toolkit keeps each one's position and size under its identifier until
// the program ends; the first size and the placement apply only while it has none. Escape
// (without Ctrl or Command) closes only the frontmost one, and only while no text field holds
// the keyboard and no question stands; the press is consumed so nothing later reacts to it.
// A close request (`close_frontmost`) is honoured in the frame it was made and the two after.
//
// The records live in the interface store of the main window's toolkit context (ui_state.h)
// and hold the windows of the last two frames only.
//
// Thread contract: UI thread only, inside the main window's frame.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <imgui.h>

#include "clipboard/state.h"
#include "input/keymap.h"
#include "ui/access.h"

namespace moriv::app {
struct KeyPress;
}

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

// The setting "separate windows". Separate only when it holds and OS windows are registered.
void set_aux_windows_separate(bool on);
bool aux_windows_separate();

// One frame of an OS window of its own, as the window layer reports it to the body.
struct ViewportFrame {
    std::vector<KeyPress> keys;  // pressed since its last frame, in order
    // its copy, cut and paste chords since its last frame, in order
    std::vector<clipboard::ClipboardEvent> clipboard;
    bool os_close_requested = false;  // the title bar's close button, Alt+F4, the desktop
    ImVec2 inner_size{0, 0};          // points
    std::optional<ImVec2> position;   // the content's top-left corner on the screen, pixels
    float scale = 1;                  // physical pixels per point
};

// The OS window's place and size on the screen, in pixels, as the accessibility record gives a
// window of its own; none while the window layer does not know its place.
std::optional<access::Bounds> screen_bounds(const ViewportFrame& frame);

// What an OS window of its own is opened with.
struct ViewportDescription {
    std::string title;
    ImVec2 inner_size{0, 0};         // points; used when the OS window is made
    std::optional<ImVec2> position;  // screen pixels; none lets the OS place it
};

// The window layer's OS windows, one per viewport identifier. Each window's key presses and
// clipboard chords reach only its own frame (`ViewportFrame`), never the main window's. `run` opens
// the window when it has none yet, then runs one toolkit frame of it around `body` with its
// contexts current and puts the caller's contexts back; false when no OS window could be opened
// (the caller then embeds). A window that no `run` reached in a main window's frame is closed after
// it.
class Viewports {
public:
    virtual ~Viewports() = default;
    virtual bool run(WindowId viewport,
                     const ViewportDescription& description,
                     const std::function<void(const ViewportFrame&)>& body) = 0;
    // Whether the viewport's OS window has the keyboard focus.
    virtual bool focused(WindowId viewport) const = 0;
    // Moves the viewport's OS window so that its content's top-left corner is at `position`
    // (as `ViewportFrame::position` reports it); nothing when it has no window.
    virtual void move(WindowId viewport, ImVec2 position) = 0;
    // Fills the screen with the viewport's OS window, or gives it back its former place and
    // size; nothing when it has no window.
    virtual void toggle_full_screen(WindowId viewport) = 0;
};

// Registers the window layer's OS windows for the current (the main window's) toolkit
// context; null takes them back. The pointer must outlive its registration.
void set_viewports(Viewports* viewports);
Viewports* viewports();

// The chords bound to "Close Window", published every frame for separate windows, whose keys
// the main window never sees.
void set_close_chords(std::vector<input::keymap::KeyChord> chords);
std::vector<input::keymap::KeyChord> close_chords();
// The chords of `keymap` bound to Close Window.
std::vector<input::keymap::KeyChord> close_chords_for(const input::keymap::Keymap& keymap);

// The embedded windows drawn in this frame or the previous one, in the order they were drawn.
std::vector<WindowStamp> windows_drawn();
// The embedded auxiliary window that holds the keyboard; none means the main window. 0 gives
// the keyboard back to the main window.
std::optional<WindowId> keyboard_window();
void set_keyboard_window(WindowId id);
// The keyboard window while it is among the windows drawn recently.
std::optional<WindowId> keyboard_window_drawn();
// The recently drawn embedded auxiliary window under the pointer.
std::optional<WindowId> window_under_pointer();

// Once a frame of the main window, before its keys are handled: a click on an embedded
// auxiliary window gives it the keyboard and a click on the main window's surface takes it
// back (a click in a popup, a menu or on nothing changes nothing); then Tab and Shift+Tab stay
// within the window that holds the keyboard (else the one under the pointer): with the focus
// outside it, they take the focus to its first or last field. A separate window's keyboard is
// its own context's and never tracked here. Answers whether another frame is needed.
bool track_keyboard();

// The size a window first comes up at: `size` (points) grown with the interface scale
// (`points` pixels a point) as far as `room` allows on each side, never below `size` itself.
ImVec2 default_window_size(ImVec2 size, float points, ImVec2 room);

// Draws the window while `open` is set; `body` runs inside its scroll area. Answers whether
// the body ran. `open` is cleared when the window closes (title-bar button, Escape, a close
// request), never set. `claim_keyboard`: the window takes the keyboard record when it comes
// up (every window but the Count window). `own_size`: the size it comes up at in an OS window
// of its own, where that differs from the embedded one (the Settings window's). `pinned`: an
// embedded window is held at this rectangle (x, y, width, height) in this frame. `width` and
// `height` are points: the window comes up at `default_window_size` within the main window.
bool show_window(const char* ui_id,
                 const std::string& title,
                 bool& open,
                 float width,
                 float height,
                 WindowPlacement placement,
                 const std::function<void()>& body,
                 bool claim_keyboard = true,
                 std::optional<ImVec2> own_size = std::nullopt,
                 std::optional<ImVec4> pinned = std::nullopt);

// The frame of the OS window whose content runs now; null while the content is embedded or
// outside any auxiliary window. A body that reads key presses reads this window's.
const ViewportFrame* viewport_frame();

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

// What runs inside a separate window, once per frame of its viewport: decides whether it
// closes (the OS, a close request, a close chord; then Escape after the content), fills the
// window, and runs `content` in a scroll area inside a margin of 10 points. Sets `close`,
// never clears it. `main` is the main window's toolkit context, whose records it reads.
void viewport_body(ImGuiContext* main,
                   WindowId viewport,
                   const ViewportFrame& frame,
                   bool& close,
                   const std::function<void()>& content);

// The characters typed into the current toolkit context's window this frame, offered to the
// shared atlas: one it lacks is built in before the next frame, whichever OS window it was
// typed in. Every OS window of its own calls it once a frame.
void note_typed_characters();

// The toolkit window that fills an OS window of its own (square corners, no border, the
// margin inside); `nav`: the keyboard may move between its widgets. Always end it with
// `end_filling_window`.
bool begin_filling_window(const char* name, float margin, bool nav);
void end_filling_window();

// The content's scroll area: both ways, taking the whole area it is given.
void scrolled_content(const std::function<void()>& content);

// After an embedded window was drawn: a pending close request for it, Escape, the keyboard
// record and the drawn list.
void keep_open(WindowId id, bool suppress_escape, bool claim_keyboard, bool& open);

// Whether `id` is the frontmost of the embedded auxiliary windows drawn recently.
bool is_frontmost(WindowId id);

// "Close Window": the separate window whose OS window has the focus (true when there was
// one), else the frontmost embedded one; either closes in the next frame.
bool close_focused();
void close_frontmost();

// The pending close request, and taking it when it names `id` and is at most two frames old.
void request_close(WindowId id);
bool close_requested(WindowId id);

}  // namespace moriv::app::windows::frame
