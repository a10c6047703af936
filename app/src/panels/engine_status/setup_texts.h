#pragma once
// The engine status while an engine setup job runs: its step (a download's share, installing,
// testing) takes the place of the engine's own state in the indicator and in the empty areas.
// The forms in texts.h without a phase are these with the idle phase.
//
// Thread contract: pure functions of their arguments; UI thread (they read the catalogue).
#include <optional>
#include <string>

#include "engine_setup/install_phase.h"
#include "panels/engine_status/texts.h"

namespace moriv::app::panels::engine_status {

// What a running setup job shows: a download's share, or a spinner while it downloads without
// a known size, installs or tests; none in every other phase.
std::optional<IndicatorText> progress_text(const engine_setup::InstallPhase& phase);

// The setup job's progress while it runs, else the engine's state.
IndicatorText indicator_text(const engine::IndicatorState& state,
                             const engine_setup::InstallPhase& phase);

// A running setup job's progress (with no button), else what the engine's state gives.
EmptyBoardText empty_board_text(const engine::IndicatorState& state,
                                const engine_setup::InstallPhase& phase,
                                bool busy,
                                bool whole_game,
                                const std::optional<std::string>& key);

}  // namespace moriv::app::panels::engine_status
