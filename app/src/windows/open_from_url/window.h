#pragma once
// The Open from URL window (File › Open from URL…): one address field, the line under it that
// shows the download under way or why the last one failed, and Open and Cancel. The window
// only edits its state and hands back the address to open; closing it stops no download.
//
// Thread contract: UI thread only, inside the toolkit's frame.
#include <optional>
#include <string>

#include "windows/open_from_url/state.h"

namespace moriv::app::windows::open_from_url {

// The window's first size, in points.
inline constexpr float WIDTH = 520;
inline constexpr float HEIGHT = 120;

// How long the paste asked for on opening may take to arrive.
inline constexpr double PASTE_WAIT_SECONDS = 1.0;

// Opens the window with the focus in its field; a blank field asks for the clipboard.
void open(OpenFromUrlState& state, bool& open_flag);

// The body: the address, trimmed, when Open was chosen (the button, or Enter in the field);
// `cancel` is set when Cancel was. Open is enabled while no download runs, no record waits
// for the replace question and the address is not blank.
std::optional<std::string> body(OpenFromUrlState& state, bool& cancel);

// While `open_flag` is set: the window. On its first frame with a blank field it asks for the
// clipboard (taken by the frame's next `app::frame::prefill_address_from_paste`). Cancel
// closes it.
std::optional<std::string> window(OpenFromUrlState& state, bool& open_flag);

}  // namespace moriv::app::windows::open_from_url
