#pragma once
// The Engine chapter's Logs figure: the Logs tab after one start of KataGo, with its tools row,
// the note that times are in UTC and nine sample lines. The stream check boxes and the search
// filter the sample lines as the tab filters the real log; Copy all and Open log folder do
// nothing here.
//
// Thread contract: `log_samples` and `shown_log_lines` are pure; the figure draws, UI thread
// only.
#include <vector>

#include "moriv/engine/engine_log.h"

#include "help/examples/engine_chapter.h"
#include "windows/engine_setup/logs.h"

namespace moriv::app::help::examples::engine {

inline constexpr float LOGS_HEIGHT = 262;

// The figure's state under the key "log": the search and the two streams shown, as the tab
// keeps them.
using LogsState = windows::engine_setup::logs::LogFilters;

// The nine sample lines in their order: the program's note of the command, KataGo's start-up
// on standard error and the first answers on standard output, on 25 September 2026 from
// 09:41:06 UTC.
const std::vector<moriv::engine::LogLine>& log_samples();

// The indexes of the sample lines the filters keep, in order.
std::vector<std::size_t> shown_log_lines(const LogsState& filters);

void logs_figure(LogsState& state);

}  // namespace moriv::app::help::examples::engine
