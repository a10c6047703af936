#pragma once
// The Logs window (Help › Logs): what the program logged during this run, as the in-memory
// ring keeps it, with Clear and Copy (the ring's line form on the clipboard).
//
// Thread contract: UI thread only, inside the toolkit's frame. The ring is shared with the
// logging layer; each read, copy or clear holds its mutex only for its own length.
#include <string>

#include "logs.h"
#include "windows/logs/rows.h"

namespace moriv::app::windows::logs {

inline constexpr float WIDTH = 720;
inline constexpr float HEIGHT = 420;

// The window while `open` is set, embedded and centred at 720 × 420 the first time.
void open(bool& open, const app::logs::SharedLogRing& ring);

// The window's content: the intro row with Clear and Copy, a separator, the entries.
void body(app::logs::LogRing& ring);

}  // namespace moriv::app::windows::logs
