#pragma once

// A test hook for the file browser's benchmark: with MORIV_FRAME_STATS=<file> in the
// environment the program times, from the moment a file browser opens, each frame's own work
// (from the end of the wait for events to the buffer swap), the listing and the last probe
// result, and writes the figures to the file when the window closes. Without the variable
// every call does nothing.
//
// Thread contract: UI thread only.

namespace moriv::app::frame_stats {

// Reads the variable (once, at start-up).
void configure_from_environment();

// The frame loop: the wait for events is over; the frame is about to be swapped.
void frame_began();
void frame_worked();

// The file browser: it opened (timing starts), its listing arrived, its last probe result
// came in (logged, so that a script knows when to stop).
void browser_opened();
void listing_arrived();
void probes_done();

// Writes the figures to the file named; nothing when the hook is off.
void write_report();

}  // namespace moriv::app::frame_stats
