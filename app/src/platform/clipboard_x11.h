#pragma once
// The system clipboard's text read over a display connection of its own, so that the wait for
// the clipboard's owner (another program, which may be slow or hung) blocks only the calling
// thread, never the window's connection or its frame loop.
//
// Thread contract: `read_clipboard` blocks its caller for at most `wait` and touches no state
// shared with other threads; call it from a thread of its own (clipboard::PendingRead).
#include <chrono>
#include <optional>
#include <string>

#include "clipboard/reader.h"

namespace moriv::app::platform::clipboard_x11 {

// The CLIPBOARD selection as UTF-8 (asked as UTF8_STRING, else as Latin-1 STRING), in chunks
// when the owner sends it so. No owner is an empty text. The owner not answering within
// `wait` is NoAnswer; a display that cannot be opened, Unavailable.
clipboard::ReadAnswer read_clipboard(std::chrono::milliseconds wait,
                                     const std::optional<std::string>& display = {});

}  // namespace moriv::app::platform::clipboard_x11
