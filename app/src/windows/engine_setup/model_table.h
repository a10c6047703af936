#pragma once
// The Model tab's table: the catalogue's, the installed and the added models in one list with
// their architecture, strength, speed, size and date, a search and the funnel of suggested
// models, a radio button to pick one and "Use selected model", Remove, and Download of a
// catalogue model beside the one in use (confirmed first on a metered connection). Only the
// rows in view are drawn.
//
// Thread contract: UI thread only, inside the toolkit's frame.
#include <optional>

#include "windows/engine_setup/window.h"

namespace moriv::app::windows::engine_setup {

void model_table(const SetupWindowView& view, std::optional<SetupRequest>& out);

}  // namespace moriv::app::windows::engine_setup
