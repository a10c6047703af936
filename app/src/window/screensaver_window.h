#pragma once
// The screensaver's own OS window: the live training games on a dark ground, in an ordinary
// 1280 × 800 window (`Window`) or full screen with every other monitor covered in black and
// the pointer hidden, ending on input (`Show`). A thread of its own polls the feed.
//
// Thread contract: the process's main thread, at program entry, before any other start-up.
#include "screensaver.h"

namespace moriv::app::window {

// Runs a screensaver launch and gives its exit status: `Exit` at once with success; the other
// modes once the window closes (1 when it cannot open).
int run_screensaver(screensaver::Mode mode);

}  // namespace moriv::app::window
