#pragma once
// The analysis modes of the Analysis menu (Analyze Deeper, Equalize Visits, Analyze Whole
// Game, Find Alternatives): choosing one, the per-frame step of the two that walk through
// work, how a mode ends and what the user is told, the visit factor that Verify Findings and
// Analyze Whole Game raise, and the two restarts of analysis.
//
// Thread contract: UI thread only; what they ask of the engine goes through the review and
// its scheduler and arrives in later frames.
#include <cstdint>

#include "app/command_state.h"

namespace moriv::review {
struct ReviewUpdate;
}

namespace moriv::app {
struct App;
}

namespace moriv::app::analysis_modes {

// Stops every mode and, unless the requested mode was the one running, starts it.
void select_mode(App& app, AnalysisMode mode);

// Once a frame after the analysis results were taken in: the next step of sweep and
// alternatives once the engine has answered the last one.
void mode_tick(App& app);

// After the frame's analysis results were merged: a failed query ends sweep and alternatives
// (unanswered); while deeper or equalize runs and stop_when_settled is on, each new result of
// the focus goes to the settle window with its candidates cut to the candidate count, and the
// first that has settled or reached a limit ends the mode with a note.
void after_analysis_update(App& app,
                           const review::ReviewUpdate& update,
                           review::SettleClock::time_point now);

// Ends the running mode and says why in a warning.
void report_mode_end(App& app, ModeStopReason reason);

// Doubles the visit factor (saturating at 4294967295) and hands the scheduler its new limits.
void double_visit_limit(App& app);

// Queues every finding below the full visit count; raises the limit once when all of them are
// already there.
void verify_findings(App& app);

// Discard Analysis and Start Over: every analysis goes, the line is asked for again.
void restart_analysis(App& app);

// The mode state back to none at the review's focus node (no message).
void reset_mode_state(App& app);

// a × b, 4294967295 when it does not fit.
std::uint32_t saturating_product(std::uint32_t a, std::uint32_t b);

}  // namespace moriv::app::analysis_modes
