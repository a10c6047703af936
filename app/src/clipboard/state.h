#pragma once
// What the clipboard handling keeps between frames (the paste intent, the stone clip buffer,
// the last link pasted) and what the native window and the frame exchange about the system
// clipboard: the copy, cut and paste chords as events, and the frame's wish for a paste.
//
// Thread contract: UI thread only (owned by App and FrameIo).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace moriv::app::clipboard {

// Where a branch paste was asked for: a menu or a button, a key of this frame, or nowhere.
enum class PasteIntent : std::uint8_t { Menu = 0, Key = 1, None = 2 };

// An intent lapses when no paste arrives within this many frames.
constexpr std::uint64_t INTENT_FRAMES = 10;

// The modifiers held with a chord.
struct Modifiers {
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
    bool super = false;
    bool operator==(const Modifiers&) const = default;
};

enum class EventKind : std::uint8_t { Copy, Cut, Paste };

// One clipboard event of the window: the platform's copy, cut or paste chord (in place of its
// key press), or a paste the frame asked for. A paste carries the clipboard's text, read when
// the event was made.
struct ClipboardEvent {
    EventKind kind = EventKind::Paste;
    Modifiers modifiers;
    std::string text;
    bool operator==(const ClipboardEvent&) const = default;
};

// The frame's exchange with the window.
struct FrameClipboard {
    std::vector<ClipboardEvent> events;  // in: this frame's events, in order
    bool request_paste = false;          // out: read the clipboard and deliver it as a paste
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
    PasteIntent intent = PasteIntent::None;
    std::uint64_t intent_frame = 0;
    // Counts the frames the keyboard handler ran; the intent's lapse is measured in it.
    std::uint64_t frame = 0;
    std::optional<StoneClip> stones;
    // The link a paste last asked Open from URL to open (that window reads it once it exists).
    std::optional<std::string> link;
    // Set while the frame runs the requests of its key presses: a branch paste asked for then
    // came from a key.
    bool keys_running = false;
};

}  // namespace moriv::app::clipboard
