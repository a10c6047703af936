#pragma once
// The order in which a window's key and character events reach the toolkit across frames.
// The toolkit reads keys as a table of what is down when its frame starts, so a key pressed
// and released between two frames (a quick tap on a slow frame, or a synthetic key) would
// never be seen: its release is kept back until that frame has been drawn. Everything that
// arrives after a modifier's kept-back release waits behind it, in order: characters typed
// after Ctrl+A was let go would otherwise reach a frame that still has Ctrl down, and the
// toolkit's text fields drop characters typed with Ctrl held. (A plain key's kept-back
// release holds nothing up, so a burst of typing still reaches one frame.)
//
// Thread contract: the thread that polls the window's events (the UI thread).
#include <variant>
#include <vector>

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

using RawEvent = std::variant<RawKey, RawChar>;

class KeyOrder {
public:
    // An event from the window system: true when it is to be delivered now, false when it
    // waits for `frame_drawn`.
    bool arrive(const RawEvent& event);

    // The toolkit's frame has started: what was pressed so far is seen by it.
    void frame_started();

    // The frame has been drawn: the kept-back releases and the waiting events to deliver now,
    // in order of arrival (a modifier's release of a press among them, and what follows it,
    // waits again).
    std::vector<RawEvent> frame_drawn();

    bool waiting() const { return !waiting_.empty() || !held_.empty(); }

private:
    std::vector<int> fresh_;         // keys pressed since the last frame started
    std::vector<RawEvent> held_;     // plain keys' releases kept back
    std::vector<RawEvent> waiting_;  // from a modifier's kept-back release on
};

}  // namespace moriv::app::window
