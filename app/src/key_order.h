#pragma once
// The order in which a window's key, character, pointer and wheel events reach the toolkit across
// frames. The toolkit reads keys, buttons and the pointer's place as a table of what holds
// when its frame starts, so every change between two frames that a later change would hide
// waits for the next frame:
// - a key's release, when its press has not yet been seen (a quick tap on a slow frame, or a
//   synthetic key): kept back until the frame has been drawn;
// - a second press of a key whose press or release has not yet been seen (ten quick
//   BackSpaces are ten presses, each in a frame of its own, with the key up in between);
// - a repeat of a key other than a modifier, which the toolkit would take for nothing: it
//   becomes the key's release and another press, each reaching a frame (a held key's
//   auto-repeat, and on X11 a quick second press too: a release followed at once by a press
//   of the same key is reported as one repeat);
// - a second key that acts by itself (an arrow, BackSpace, Enter, a chord with Ctrl …) in one
//   frame: a text field takes one such key a frame, and would drop the other;
// - a character typed after such a key: the toolkit's text fields take a frame's characters
//   before its keys, which would turn BackSpace-then-"a" into "a"-then-BackSpace;
// - a modifier's press or release after a key press or a character of the same frame: the
//   key must be read with the modifiers it was pressed with (Ctrl+A let go before a word typed
//   would otherwise reach a frame that still has Ctrl down, and the toolkit's text fields drop
//   characters typed with Ctrl held);
// - a pointer move after a button's press or release (the press is seen where it happened, so
//   a drag starts where the button went down), a button's second change, a press after a move
//   (the widgets under the pointer have seen it come to rest there, as under a hand), and a
//   release after a move while the button was held (the dragged place is seen before it);
// - a pointer move after a turn of the wheel: the toolkit scrolls what is under the pointer
//   when its frame starts, so the wheel must be read where it turned.
// Everything that arrives after a waiting event waits behind it, in order; plain typing still
// reaches one frame, since a plain key's kept-back release holds nothing up. Moves that wait
// one after another are merged: only the last place counts.
//
// Thread contract: the thread that polls the window's events (the UI thread).
#include <array>
#include <bitset>
#include <optional>
#include <variant>
#include <vector>

struct ImGuiIO;

namespace moriv::app::window {

struct RawKey {
    int key = 0;
    int scancode = 0;
    int action = 0;  // GLFW_PRESS, GLFW_RELEASE or GLFW_REPEAT
    int mods = 0;
    bool operator==(const RawKey&) const = default;
};

struct RawChar {
    unsigned int codepoint = 0;
    bool operator==(const RawChar&) const = default;
};

struct RawButton {
    int button = 0;
    int action = 0;  // GLFW_PRESS or GLFW_RELEASE
    int mods = 0;
    bool operator==(const RawButton&) const = default;
};

// The pointer's place in the window's content, in the window system's units.
struct RawMove {
    double x = 0;
    double y = 0;
    bool operator==(const RawMove&) const = default;
};

// A turn of the wheel (or a touchpad's scroll), in the window system's units.
struct RawScroll {
    double x = 0;
    double y = 0;
    bool operator==(const RawScroll&) const = default;
};

using RawEvent = std::variant<RawKey, RawChar, RawButton, RawMove, RawScroll>;

class KeyOrder {
public:
    // The toolkit's pointer buttons.
    static constexpr int BUTTONS = 5;

    // An event from the window system: true when it is to be delivered now, false when it
    // waits for `frame_drawn`.
    bool arrive(const RawEvent& event);

    // The toolkit's frame has started: what was delivered so far is seen by it.
    void frame_started();

    // The frame has been drawn: the kept-back releases and the waiting events to deliver now,
    // in order of arrival (those that still cannot share the next frame wait again).
    std::vector<RawEvent> frame_drawn();

    bool waiting() const { return !waiting_.empty() || !held_.empty(); }

    // Writes the pointer as the delivered events leave it into the toolkit's input, after the
    // window system's backend has read the pointer for the frame and before the frame starts:
    // the buttons as pressed and released so far, and, while pointer events wait or after a
    // button changed, the place of the last delivered move (the backend reads where the
    // pointer is now, which may be ahead of them).
    // A place the backend found unknown (the pointer away from an unfocused window) stays so.
    // A frame that shows a button change held back from the frame before follows it closely
    // for the toolkit: its clock moves on by a millisecond at most, so that the two clicks of
    // a double click that fell between two slow frames are still read as one.
    void show_pointer(ImGuiIO& io) const;

private:
    bool key_may_pass(const RawKey& k) const;
    bool button_may_pass(const RawButton& b) const;
    void delivered(const RawEvent& event);

    static constexpr int KEYS = 512;

    // Since the last frame started:
    std::bitset<KEYS> fresh_;       // keys pressed
    bool acting_ = false;           // a key that acts by itself was pressed
    bool typed_ = false;            // a key was pressed or a character typed
    std::bitset<BUTTONS> changed_;  // buttons pressed or released
    bool moved_ = false;            // the pointer moved
    bool scrolled_ = false;         // the wheel turned

    std::bitset<KEYS> down_;        // keys down, as delivered
    std::bitset<KEYS> seen_down_;   // keys down when the last frame started
    std::bitset<BUTTONS> buttons_;  // buttons down, as delivered
    std::bitset<BUTTONS> seen_buttons_;
    std::optional<RawMove> place_;  // the last delivered move
    bool replayed_button_ = false;  // the last `frame_drawn` delivered a button change

    std::vector<RawEvent> held_;     // plain keys' releases kept back
    std::vector<RawEvent> waiting_;  // from the first event that could not pass on
};

}  // namespace moriv::app::window
