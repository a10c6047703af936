#pragma once

// A test hook for the file browser's benchmark: with MORIV_FRAME_STATS=<file> in the
// environment the program times, from the moment a file browser opens, each frame's own work
// (from the end of the wait for events to the buffer swap), the listing and the last probe
// result, and writes the figures to the file when the window closes. With
// MORIV_FRAME_STATS_FROM_MS=<ms> as well, the timing starts that long after start-up instead
// (the first opening of a window, which a script asks for once the start is over). Without
// the variable every call does nothing.
//
// Each frame is timed twice: on the wall clock and in the UI thread's own CPU time, and the
// parts named below separately, so that the program's own work can be told from the GL
// driver's (a software rasteriser such as llvmpipe draws on other threads, and on a loaded
// machine the wall clock also counts the time the thread waited for a core).
//
// Thread contract: UI thread only.

#include <cstdint>

struct ImDrawData;

namespace moriv::app::frame_stats {

// The parts of a frame timed on their own.
enum class Part : std::uint8_t {
    Atlas,    // the font atlas built again with new glyphs
    Events,   // the background results taken in
    Browser,  // the file browser window's body
    Uploads,  // thumbnail pictures turned into textures
    Render,   // the toolkit's draw lists handed to GL (the driver's work on this thread)
};
inline constexpr int PART_COUNT = 5;

// Reads the variable (once, at start-up).
void configure_from_environment();

// The frame loop: the wait for events is over; the frame is about to be swapped. A frame
// thrown away to be laid out again adds its time to the next frame drawn.
void frame_began();
void frame_discarded();
void frame_worked();

// Times a part of the current frame, in the UI thread's CPU time, while it lives (a part
// timed twice adds up).
class PartTimer {
public:
    explicit PartTimer(Part part);
    ~PartTimer();
    PartTimer(const PartTimer&) = delete;
    PartTimer& operator=(const PartTimer&) = delete;

private:
    Part part_;
    bool on_;
    std::int64_t start_ns_ = 0;
};

// The number of thumbnail textures made this frame.
void count_upload();

// What the frame handed to GL: vertices and draw commands (counted only while timing).
void count_drawn(const ImDrawData& data);

// The file browser: it opened (timing starts), its listing arrived, its last probe result
// came in (logged, so that a script knows when to stop).
void browser_opened();
void listing_arrived();
void probes_done();

// Writes the figures to the file named; nothing when the hook is off.
void write_report();

}  // namespace moriv::app::frame_stats
