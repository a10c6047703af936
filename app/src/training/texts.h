#pragma once
// The contribution's state in the user's words: one status line, and the sentence saying why
// a run could not start or why the last one ended, with the retry notice while one is due.
// Every text is looked up in the catalogue on each call.
//
// Thread contract: UI thread only (reads the TrainingState).
#include <cstdint>
#include <optional>
#include <string>

#include "training/state.h"

namespace moriv::app::training {

// received × 100 ÷ total rounded down, saturating; 0 for a total of 0.
std::uint64_t download_percent(std::uint64_t received, std::uint64_t total);
// The rate rounded half away from zero, 0 when negative, saturating when too large.
std::uint64_t rounded_rate(double rate);

// What the contribution is doing, parts joined by " · ".
std::string status_text(const TrainingState& state, bool paused, bool waiting_for_idle);
// Why the contribution failed to start or its last run ended; none otherwise.
std::optional<std::string> failure_text(const TrainingState& state);

}  // namespace moriv::app::training
