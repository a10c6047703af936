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
// The popover's "KataGo Training" row: contribute (true) or stop.
void toggle(App& app, bool on);
// The contribution's status line, as the popover shows it under that row.
std::string status_line(const App& app);
// Whether the user wants to contribute (the popover's check mark).
bool wanted(const App& app);
// Stop All stops the contribution too while it is wanted.
void stop_all(App& app);
// The Training tab's one entry point: draws the panel in the current window.
void draw_tab(App& app);

}  // namespace moriv::app::training
