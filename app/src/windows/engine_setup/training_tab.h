#pragma once
// The Training tab's body: taking part in KataGo's distributed training, drawn by the view's
// panel; without one the tab says it is not available yet.
//
// Thread contract: UI thread only, inside the toolkit's frame.
#include "windows/engine_setup/window.h"

namespace moriv::app::windows::engine_setup {

void training_tab_body(const SetupWindowView& view);

}  // namespace moriv::app::windows::engine_setup
