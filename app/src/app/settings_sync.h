#pragma once
// How a change of the live settings reaches the running program. Every window, menu and area
// writes its change straight into the live settings; once per frame `sync` compares them with
// the copy last applied, re-applies what the program derives from them when more than the
// interface section changed (language, fonts, coordinates, labels, consent, styles, keys,
// engine limits, review classes) and writes settings.json 0.6 s after the last change. At
// exit the unsaved settings are written, or, after a reset request, the file is deleted and
// the program started again.
//
// Thread contract: UI thread only (everything here touches the App), except the file write,
// which the "settings save" task runs on the background runtime's blocking pool with a copy
// of its own. engine_change, only_ui_changed, review_config and track_main_window are pure.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "moriv/review/classes.h"

#include "app/settings_sync_state.h"
#include "events/app_event.h"
#include "settings/settings.h"

namespace moriv::app {
struct App;
}

namespace moriv::app::settings_sync {

using Clock = std::chrono::steady_clock;

// A change is written this long after the last change of a burst.
inline constexpr Clock::duration SAVE_DELAY = std::chrono::milliseconds(600);

// Start-up's part, once the App holds the loaded settings: the board style, the Label tool's
// first label, the consent and update-check switches and the review's classes.
void set_up(App& app, Clock::time_point now);

// The per-frame step, last in the frame so that it sees every change. Returns when the next
// frame is wanted without input (the pending save's deadline), or none.
std::optional<Clock::time_point> sync(App& app, Clock::time_point now);

// True when the two records differ in the interface section and nowhere else.
bool only_ui_changed(const settings::Settings& a, const settings::Settings& b);

// The mistake classes of the analysis section: its thresholds (the defaults' when the list is
// empty) and one name per threshold, the stored one where it is set, else the localised
// default name of that class.
moriv::review::MistakeClasses review_config(const settings::Settings& s);

// Hands the review the classification built from the analysis section (only when it differs
// from the one in force), and in every case marks the views built from the review stale (the
// area bodies' flags, the Summary's report and findings, the chart's series). Called again
// after the catalogue changed, since the default class names come from it.
void sync_review_config(App& app);

// What the save task posted: a failure becomes one error notice.
void on_saved(App& app, const event::SettingsSaved& saved);

// Exit, when no reset is requested: writes the settings at once on this thread when a save
// is due, the live settings differ from the applied copy, or the last save failed; never
// over a file that was unreadable (or damaged and still in place) at start-up, never without
// a path. A failure is logged.
void flush_at_exit(App& app);

// Exit, after a reset request: deletes settings.json (a missing file is no error) and starts
// this program again with "--new-instance" and this launch's own arguments. Failures are
// logged.
void reset_and_relaunch(App& app);

// The Debug menu's reset: from now on nothing is saved; the window closes at the end of the
// frame without the unsaved-work question, and the exit resets and relaunches.
void request_reset(App& app);

// Why this frame's output is to be thrown away and the frame laid out again (the language or
// the coordinate style changed), once; none otherwise.
std::optional<std::string> take_relayout(App& app);

// Whether the font atlas is to be rebuilt for the language now in force before the next
// frame, once.
bool take_fonts_stale(App& app);

// Keeps the interface section's five window keys in line with the main window: nothing while
// minimized; the maximized state when known, and nothing more while maximized or full
// screen; the inner size when it moved more than 1 point; the outer position in physical
// pixels (points × pixels per point × zoom) when it moved more than 1.
void track_main_window(settings::UiSection& ui, const WindowReport& report, float zoom);

// ---- the engine ---------------------------------------------------------------------

enum class EngineChange : std::uint8_t {
    None,      // nothing the engine sees changed
    Limits,    // the scheduler takes the search limits and the query table again
    Relaunch,  // KataGo is started again with the new launch configuration
    AtStart,   // launch options or the memory budget changed: they wait for Apply in the
               // Engine & Model window or the next start, so typing a value restarts nothing
};

EngineChange engine_change(const settings::EngineSection& before,
                           const settings::EngineSection& after);

// Brings the running engine in line with the live engine section, given the section as it
// was last applied.
void apply_engine(App& app, const settings::EngineSection& before);

}  // namespace moriv::app::settings_sync
