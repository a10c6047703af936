#pragma once
// The training contribution inside the App: its state built at start-up (with the stored
// account read on the blocking pool), its events and the idle watch's changes applied, the
// engine popover's switch, the Stop All command's share, and the Training tab.
//
// Thread contract: UI thread only.
#include <string>

#include "app/app.h"
#include "events/training_event.h"

namespace moriv::app::training {

// Builds the state with the real launcher and asks for the stored account (generation 0).
void start(App& app);
void on_event(App& app, TrainingEvent event);
void on_idle(App& app, bool idle);
// Quitting: a run is asked to stop ("forcequit") and waited for until its end arrives, at
// most the grace time and a little more (past the grace the run kills its child). Every other
// event arriving meanwhile is dropped: the program is closing.
void shut_down(App& app);
// The popover's "KataGo Training" row: contribute (true) or stop.
void toggle(App& app, bool on);
// The contribution's status line, as the popover shows it under that row.
std::string status_line(const App& app);
// KataGo plays training games (and is not paused): the analysis strip shows the engine busy.
bool playing(const App& app);
// A click on the engine indicator opens the Training tab rather than the popover: the
// contribution switched itself off after a failed run, and the tab says why.
bool indicator_opens_tab(const App& app);
// Whether the user wants to contribute (the popover's check mark).
bool wanted(const App& app);
// Stop All stops the contribution too while it is wanted.
void stop_all(App& app);
// The frame step's second half, after the events were drained: publishes the contribution to
// the screensaver feed when one is attached and the state changed (at most every 250 ms; a
// change held back asks for a frame when it may go out).
void publish_feed(App& app, FrameIo& io);
// The Training tab's one entry point: draws the panel in the current window.
void draw_tab(App& app);

}  // namespace moriv::app::training
