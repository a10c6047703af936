#pragma once
// What runs every frame without the user's input, for the commands' sake: autoplay's steps,
// the analysis modes' step, the engine's reply in a game against it, the chart series cache's
// key, the interface zoom, and the window requests the native window carries out.
//
// Thread contract: UI thread only, once per frame after the analysis results were taken in.
#include <chrono>
#include <cstdint>
#include <optional>

namespace moriv::app {
struct App;
struct FrameIo;
}  // namespace moriv::app

namespace moriv::app::automation {

using Clock = std::chrono::steady_clock;

// now + interval, or the clock's last instant when the sum would not fit (the interval is a
// setting and may be as large as 2^64 - 1 ms).
Clock::time_point deadline_after(Clock::time_point now, std::uint64_t interval_ms);

// Autoplay: once its deadline has passed, one step toward the remembered line node and the
// next deadline; at the end of the line it stops. Answers when the next frame is wanted.
std::optional<Clock::time_point> autoplay_step(App& app, Clock::time_point now);

// The Count tool's own guess of the dead stones, once the engine's ownership of the node has
// settled; it leaves the document's unsaved state as it was.
void count_tool_dead_stones(App& app);

// The engine's move in a game against it, once its reply search is good enough.
void engine_reply(App& app);

// Keeps the chart series cache's key, and rebuilds the series when the key or a flag asks.
void chart_cache_step(App& app);

// On another node, the label in hand becomes the first of its series the node does not carry
// yet, unless the user typed a label of their own.
void next_label_step(App& app);

// All of the above, the zoom, and the frame's window requests into io.
void step(App& app, FrameIo& io, Clock::time_point now);

}  // namespace moriv::app::automation
