#pragma once
// The step clock of an animated help figure and the play strip under it. A figure is a loop
// of numbered steps of 3.2 seconds; the clock advances while the figure is visible, not
// hovered and not paused, and a frame gap counts at most 0.1 s, so a figure left in the
// background never jumps ahead. The strip holds or restarts the loop, jumps to a step and
// shows the step's caption.
//
// Thread contract: `advance` is pure (any thread); `play_pause` draws, UI thread only.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <imgui.h>

namespace moriv::app::help::examples::anim {

// The step's length, single precision as the figures' scripts hold it; widened wherever it
// meets double arithmetic.
inline constexpr float STEP_SECONDS = 3.2F;
// The longest frame gap the clock takes in.
inline constexpr double MAX_GAP_SECONDS = 0.1;
// How soon a running figure asks for its next frame.
inline constexpr double REPAINT_SECONDS = 0.033;

struct AnimClock {
    std::optional<double> last_time;  // the input clock at the figure's previous frame
    double elapsed = 0;               // play time within the loop, in [0, steps × 3.2)
    bool paused = false;
};

// Where the figure stands this frame.
struct StepAt {
    std::size_t step = 0;
    float fraction = 0;  // 0 ≤ fraction < 1 within the step
    bool operator==(const StepAt&) const = default;
};

// One frame of the clock: takes in the time since the last frame when the figure runs,
// remembers now, wraps the loop and answers the step and its fraction. `steps` ≥ 1.
StepAt advance(AnimClock& clock, double now, bool visible, bool hovered, std::size_t steps);

// Whether the figure keeps running and so asks for a frame after REPAINT_SECONDS.
bool runs(const AnimClock& clock, bool visible, bool hovered);

// The strip at the cursor, in one row: the play or pause button, a dot per step (a click
// jumps to the start of that step; the figure takes it up on its next frame) and the current
// step's caption in italics (empty when the list has none for it).
void play_pause(double& elapsed,
                bool& paused,
                std::size_t steps,
                std::size_t current,
                const std::vector<std::string>& captions);

// ---- The painters of a user's hand at work. Each adds shapes for this frame only; where a
// thing stands and how far its movement has gone is the caller's.

// The play triangle (paused) or the two pause bars, centred in the rectangle, in the style's
// text colour.
void play_button(ImDrawList& painter, ImVec2 min, ImVec2 max, bool paused);

// One key cap with its label in the monospace face at 13 points, centred on (x, y); a pressed
// key sinks by 1.5, loses its depth and lights up.
void draw_key_cap(ImDrawList& painter, float x, float y, const char* label, bool pressed);
// The cap's width for a label of that width: room for the label and at least 26.
float key_cap_width(float label_width);

// The pointer arrow with its tip at (x, y): shadow, white body, dark outline, and a ring
// around the tip while clicking.
void draw_pointer(ImDrawList& painter, float x, float y, bool clicking);

// The kinds of mouse a figure shows.
enum class MouseKind : std::uint8_t {
    Idle = 0,
    WheelTurning = 1,
    WheelPressed = 2,
    RightPressed = 3
};

// A mouse seen from above, centred on (x, y); `kind` is a MouseKind byte (any other byte is
// the idle mouse), `phase` moves the turning wheel's ridges (down as it grows).
void draw_mouse(ImDrawList& painter, float x, float y, std::uint8_t kind, float phase);
// Which way a turning wheel rolls: towards the reader (down: the next move, zoom out) or away
// from them (up: back a move, zoom in), as the program reads the wheel.
enum class WheelTurn : std::uint8_t { Towards, Away };

// The ridges' phase at fraction t of the turn: growing towards the reader, shrinking away.
float wheel_phase(WheelTurn turn, float t);

// Where the turning wheel's three ridges lie at that phase.
std::array<float, 3> wheel_ridges(float y, float phase);

}  // namespace moriv::app::help::examples::anim
