#pragma once
// The Training tab's body: taking part in KataGo's distributed training. This build has no
// body for it yet, and the tab says so.
//
// Thread contract: UI thread only, inside the toolkit's frame.
#include "windows/engine_setup/window.h"

namespace moriv::app::windows::engine_setup {

void training_tab_body(const SetupWindowView& view);

}  // namespace moriv::app::windows::engine_setup
