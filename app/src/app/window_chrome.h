#pragma once
// The main window's chrome around its areas, decided once a frame: Focus Mode (which hides the
// menu bar, the analysis strip and the update strip) and its three-second hint, and the thin
// analysis strip under the menu bar that fills as the engine works through what was asked of
// it. What each keeps between frames lives in the interface store of the main window's
// context, so nothing here is a member of the App.
//
// Thread contract: UI thread only, inside the frame (the pure functions: any thread).
#include <cstdint>
#include <optional>
#include <string>

#include <imgui.h>

namespace moriv::app {
struct App;
struct FrameIo;
}  // namespace moriv::app

namespace moriv::app::window_chrome {

// The hint shows for this long after Focus Mode comes on, fully opaque for the first part.
inline constexpr double FOCUS_HINT_SECONDS = 3.0;
inline constexpr double FOCUS_HINT_OPAQUE_SECONDS = 2.5;
inline constexpr float FOCUS_HINT_TOP = 12.0F;
inline constexpr float PROGRESS_STRIP_HEIGHT = 3.0F;

// Whether the main window is in Focus Mode: its maximised area alone, without the bars.
bool focus_mode(const App& app);

// The hint's opacity `elapsed` seconds after Focus Mode came on: 1 up to 2.5 s, then falling
// evenly to 0 at 3 s; none from 3 s on (or before 0).
std::optional<float> focus_hint_alpha(double elapsed);

// The hint's text: the first key of Focus Mode written for this system, or Esc alone when the
// command has no key.
std::string focus_hint_text(const App& app);

// One frame of the hint: remembers when Focus Mode came on (again), draws the hint while it
// lasts and asks for the frames its fade needs (one at 2.5 s, then every frame).
void focus_hint_step(App& app, FrameIo& io, bool focus);

// The count behind the strip: the scheduler generation it belongs to, the positions counted
// in all, and those still outstanding at the last frame.
struct QueueProgress {
    std::uint64_t generation = 0;
    std::uint64_t total = 0;
    std::uint64_t outstanding = 0;
    bool operator==(const QueueProgress&) const = default;
};

// The next count: a new generation, an emptied queue or no count yet starts from what is
// outstanding now; otherwise positions added since the last frame add to the total.
QueueProgress count_progress(const std::optional<QueueProgress>& stored,
                             std::uint64_t generation,
                             std::uint64_t outstanding);

// What the strip shows.
struct ProgressView {
    bool active = false;
    float fraction = 0;       // of the strip's width filled (a running mode fills it all)
    bool continuous = false;  // a mode that runs until stopped: the line names no count
    std::uint64_t done = 0;
    std::uint64_t total = 0;
    bool animate = false;  // the fill moves: the strip asks for frames while it does
};

// The strip's view of this frame, the count stored back for the next one.
ProgressView progress_view(App& app);

// Draws the strip across `width` at `pos` (its fill, and the progress line as its tooltip and
// accessible value) and answers the height it takes.
float progress_strip(App& app, ImVec2 pos, float width, FrameIo& io);

}  // namespace moriv::app::window_chrome
