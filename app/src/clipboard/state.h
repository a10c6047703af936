#pragma once
// What the clipboard handling keeps between frames (the stone clip buffer) and what the native
// window hands the frame of the system clipboard: the copy, cut and paste chords as events.
//
// Thread contract: UI thread only (owned by App and FrameIo); the reader and the wake function
// run on a read's own thread (see clipboard/reader.h).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "clipboard/reader.h"

namespace moriv::app::clipboard {

// Where a branch paste was asked for: a menu or a button, a key of this frame, or nowhere.
enum class PasteIntent : std::uint8_t { Menu = 0, Key = 1, None = 2 };

// The modifiers held with a chord.
struct Modifiers {
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
    bool super = false;
    bool operator==(const Modifiers&) const = default;
};

enum class EventKind : std::uint8_t { Copy, Cut, Paste };

// One clipboard event of the window: the platform's copy, cut or paste chord, in place of its
// key press. A paste carries the clipboard's text, or says that it is still to be read: the
// native window leaves the reading to a thread of its own, since the clipboard's owner may
// take its time to answer.
struct ClipboardEvent {
    EventKind kind = EventKind::Paste;
    Modifiers modifiers;
    std::string text;
    // How many of the frame's key presses came before it, so that the two lists are read
    // in the order they were made.
    std::size_t presses_before = 0;
    bool read_later = false;  // a paste whose `text` is still on the clipboard
    bool operator==(const ClipboardEvent&) const = default;
};

// What the window hands the frame.
struct FrameClipboard {
    std::vector<ClipboardEvent> events;  // this frame's events, in order
};

// The stones a region copy or cut took: (dx, dy, colour 0 black / 1 white) from the box's
// corner, row by row; the corner they came from and the box's size.
struct ClipStone {
    std::uint8_t dx = 0;
    std::uint8_t dy = 0;
    std::uint8_t colour = 0;
    bool operator==(const ClipStone&) const = default;
};

struct StoneClip {
    std::vector<ClipStone> stones;
    std::uint8_t x0 = 0;
    std::uint8_t y0 = 0;
    std::uint8_t width = 0;
    std::uint8_t height = 0;
    bool operator==(const StoneClip&) const = default;
};

struct ClipboardState {
    std::optional<StoneClip> stones;
    // Set while the frame runs the requests of its key presses: a branch paste asked for then
    // came from a key.
    bool keys_running = false;
    // While they run: the pop-out window of its own whose presses they are (none for the main
    // window's). Close Window closes that one.
    std::optional<std::uint64_t> keys_popout;
    // Reads the system clipboard off the frame; the native window's. Without one (a run
    // without a window) the toolkit's own clipboard is read at once.
    ClipboardReader reader;
    // Wakes the frame loop once a read has its answer (from the read's thread).
    std::function<void()> wake;

    // The paste waiting for the clipboard's text, and where it was asked for.
    struct WaitingPaste {
        PendingRead read;
        PasteIntent kind = PasteIntent::None;
        Modifiers held;
    };

    std::optional<WaitingPaste> waiting;
};

}  // namespace moriv::app::clipboard
