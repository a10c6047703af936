#pragma once
// When the main loop runs its next frame. Input is drawn at once. Frames no input asked for
// (an engine's answers, the animations that say the engine is at work, a frame that asked for
// another) come at most once a PACE: whatever arrived meanwhile is all taken in the next one,
// so an engine answering thirty times a second costs ten frames, and an animation moves at
// ten frames a second, what the eye needs of a wash or a spinner. A frame's own timer (a fade,
// a board's halo, autoplay) runs its frame when it is due. With nothing asked for, the loop
// still runs a frame every IDLE_BEAT. A minimised or hidden window shows nothing: it runs no
// frame but at the idle beat, whatever asks for one, until it is shown again or input comes.
//
// Thread contract: pure functions; the caller reads the clock and passes it in.
#include <chrono>
#include <optional>

namespace moriv::app::frame_pacing {

using Time = std::chrono::steady_clock::time_point;

inline constexpr std::chrono::milliseconds PACE(100);
inline constexpr std::chrono::milliseconds IDLE_BEAT(500);

// What the last frame left for the next.
struct LastFrame {
    std::optional<Time> unasked;  // when the last frame no input asked for began
    std::optional<Time> wake_at;  // the timer a frame set for the next one
    bool asked_again = false;     // the last frame asked for another (it was not input's)
    bool hidden = false;          // the window is minimised or not shown
};

// How long the loop may sleep, from `now`, before it runs the next frame if nothing wakes it.
Time sleep_until(const LastFrame& last, Time now);

// Woken at `now` (by input when `input`, otherwise by an event such as an engine's answer or a
// finished load, or at the end of the sleep): when the frame that takes it runs, `now` or later.
Time frame_at(const LastFrame& last, Time now, bool input);

}  // namespace moriv::app::frame_pacing
