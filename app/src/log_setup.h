#pragma once
// Installs the process's log pipeline: the environment's filter, one line per event on
// standard output (coloured unless NO_COLOR is set to a non-empty value) and the in-memory
// ring. Called once, first thing in main.
#include "logs.h"

namespace moriv::app::log_setup {

// The filter is read from SPDLOG_LEVEL. Returns false when the pipeline could not be built.
bool install(const logs::SharedLogRing& ring);

// Removes the sink again (before the ring and spdlog go away at exit).
void uninstall();

}  // namespace moriv::app::log_setup
