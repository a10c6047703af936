#pragma once
// What runs every frame without the user's input, for the commands' sake: autoplay's steps,
// the networks warning of an opened record, the analysis modes' step, findings deepening, the
// Count tool's dead stones, the engine's reply in a game against it, the chart series cache's
// key, the watch on model and board changes, the next label, and the window requests the
// native window carries out.
//
// Thread contract: UI thread only, once per frame after the analysis results were taken in.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace moriv::review {
struct Review;
struct ReviewUpdate;
}  // namespace moriv::review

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

// The networks the review's analyses came from other than `active`, in sorted order.
std::vector<std::string> other_networks(const review::Review& review, std::string_view active);

// Once after a record opened, as soon as the engine's network is known: a warning with a
// Recompute button when the record's analysis came from other networks.
void networks_check(App& app);

// While Verify Findings is deepening and the focus path has nothing left to request: another
// pass over the findings below full visits, at most three passes per start.
void findings_deepening(App& app);

// The Count tool's own guess of the dead stones, once the engine's ownership of the node has
// settled; it leaves the document's unsaved state as it was.
void count_tool_dead_stones(App& app);

// The engine's move in a game against it, once its reply search is good enough: the search's
// own visits, or its end below them (its time ran out, or the player stopped it). A search
// the engine's death (or a stall's end), a failed query or another engine took along is
// asked again once the engine is back; when that cannot be, or is lost too, the player is
// told and the move is left to them.
void engine_reply(App& app);

// What the frame's analysis results say of the search the engine's move waits for: a query of
// its position failed, the scheduler let go of what it had in flight, the engine is ready.
void note_reply_news(App& app, const review::ReviewUpdate& update);

// Keeps the chart series cache's key, and rebuilds the series when the key or a flag asks.
void chart_cache_step(App& app);

// When the engine's model label or the review's analyses of other models changed, the focus
// node is asked for again.
void model_lists_step(App& app);

// The same node showing another position (its stones were edited in place) drops the node's
// analysis and asks for it afresh.
void board_change_watch(App& app);

// On another node, the label in hand becomes the first of its series the node does not carry
// yet, unless the user typed a label of their own.
void next_label_step(App& app);

// Full screen for the window that has the focus: the pop-out window whose OS window has it,
// else the main window.
void full_screen_step(App& app, FrameIo& io);

// All of the above, the zoom, and the frame's window requests into io.
void step(App& app, FrameIo& io, Clock::time_point now);

}  // namespace moriv::app::automation
