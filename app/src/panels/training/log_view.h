#pragma once
// The contribution run's output as the training section shows it: the newest lines of the
// engine's log, oldest first, the error output weaker than the rest.
//
// Thread contract: UI thread only, inside the toolkit's frame. The log is read through its own
// copy of the lines, so the process may keep appending while the view draws.
#include <cstddef>
#include <span>
#include <vector>

#include "moriv/engine/engine_log.h"

namespace moriv::app::training {

// The most lines the view draws in a frame, however many the log holds.
inline constexpr std::size_t LOG_VIEW_LINES = 200;

// The part of the lines the view draws: the last LOG_VIEW_LINES, oldest first.
std::span<const moriv::engine::LogLine> shown_lines(
    const std::vector<moriv::engine::LogLine>& lines);

// One label per shown line, its text as logged: the error output in the style's weak text
// colour, standard output and the program's own lines in the normal one.
void log_view(const moriv::engine::EngineLog& log);

}  // namespace moriv::app::training
