#pragma once

// The crash-report consent: a process-wide flag the crash-report hook reads before sending
// each event (an event is dropped unless it is set). Written at start-up from the privacy
// section and by the settings sync.
//
// Thread contract: any thread (an atomic flag).
namespace moriv::app::system_report {

void set_enabled(bool on);
bool enabled();

}  // namespace moriv::app::system_report
