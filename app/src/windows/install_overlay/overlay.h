#pragma once
// The install overlay: a small frame in the main window's corner while an engine or a model is
// set up, showing the step and the asset, a progress bar with its figures, the pair's test, a
// failure with Resume or Try again, a cancellation, and a short "ready" line that goes by
// itself after 4 seconds. The same body shows in the Engine & Model window's details. It acts
// on nothing itself: it answers what was asked.
//
// Thread contract: UI thread only, inside the toolkit's frame.
#include <cstdint>
#include <optional>

#include "engine_setup/state.h"

namespace moriv::app::windows::install_overlay {

enum class OverlayAction : std::uint8_t { Retry, RetryMetered, Cancel, Details, Dismiss };

// How long the ready line stays, in seconds.
inline constexpr double READY_SECONDS = 4.0;

struct Shown {
    std::optional<OverlayAction> action;
    // A frame is wanted then (seconds on the caller's clock), even without input.
    std::optional<double> repaint_at;
};

// The fraction, received / total, of a phase that knows its total (0 otherwise), and the
// progress text with the rate in whole bytes per second.
float progress_fraction(const app::engine_setup::phase::Downloading& d);
std::string progress_text(const app::engine_setup::phase::Downloading& d);

// The bytes a retry still downloads: what the plan needs, less the steps this job finished.
std::uint64_t bytes_left(const app::engine_setup::SetupState& s);

// The body by phase; `quiet` leaves out the not-ready note, as does `in_window`.
std::optional<OverlayAction> progress(const app::engine_setup::SetupState& s,
                                      bool quiet,
                                      bool in_window);

// Once a frame after the menu bar: nothing while idle; the frame 8 points from the right edge
// and 8 points below `top`; Dismiss once the ready line has been up READY_SECONDS (timed per
// job from its first frame on `now`).
Shown show(float top, const app::engine_setup::SetupState& s, bool quiet, double now);

}  // namespace moriv::app::windows::install_overlay
