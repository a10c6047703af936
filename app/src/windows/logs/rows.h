#pragma once
// The Logs window's pieces on their own, for copies of the window that show lines of their
// own: the introduction with Clear and Copy, and the three-column grid of log lines.
//
// Thread contract: UI thread only, inside the toolkit's frame.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "logs.h"

namespace moriv::app::logs {

// One row of the three-column grid: the time of day in UTC, the level in its colour, the
// message (the target shows when the pointer rests on it).
void draw_row(const LogEntry& entry);

// "HH:MM:SS" of the entry's time in UTC; midnight for a time before 1970.
std::string time_of_day(const LogEntry& entry);

}  // namespace moriv::app::logs

namespace moriv::app::windows::logs {

enum class TopButton : std::uint8_t { Clear, Copy };

// The introduction, then Clear and Copy on its row; answers the button clicked in this frame.
std::optional<TopButton> top_row();

// The entries in a scroll area over the rest of the window, following the end as lines
// arrive; the empty text when there are none.
void lines(const std::vector<app::logs::LogEntry>& entries);
// The same over the ring, copying from it only the lines in view.
void lines(const app::logs::LogRing& ring);

}  // namespace moriv::app::windows::logs
