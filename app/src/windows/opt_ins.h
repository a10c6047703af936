#pragma once
// Two small pieces other windows draw: the welcome window's row of opt-in checkboxes (crash
// reports, anonymous statistics), and the model-mismatch notice's two buttons as a help figure.
//
// Thread contract: UI thread only, inside the toolkit's frame.
#include <string>

namespace moriv::app::windows {

namespace welcome {

// One row: the crash-reports checkbox, then the statistics one, 32 points apart, each with its
// hover text. The texts are looked up by the caller.
void opt_ins(const std::string& crash_reports_text,
             const std::string& statistics_text,
             bool& crash_reports,
             bool& statistics);

}  // namespace welcome

// "Dismiss" and "Recompute" side by side, looking like the notice's buttons; they do nothing.
void notice_buttons_figure();

}  // namespace moriv::app::windows
