#pragma once
// The bodies of the Engine & Model window's tabs, each drawn at the cursor inside the window;
// each raises at most the first request of its controls into `out`.
//
// Thread contract: UI thread only, inside the toolkit's frame.
#include <optional>
#include <string>

#include "windows/engine_setup/window.h"

namespace moriv::app::windows::engine_setup {

// The engine in use, "My own KataGo" with Browse….
void engine_tab(const SetupWindowView& view, std::optional<SetupRequest>& out);

// The models in use, added and on offer, with Add….
void model_tab(const SetupWindowView& view, std::optional<SetupRequest>& out);

// The engine's output.
void logs_tab(const SetupWindowView& view, std::optional<SetupRequest>& out);

// KataGo's options and Apply.
void advanced_tab(const SetupWindowView& view, std::optional<SetupRequest>& out);

// A tab whose body this build has not: it says so.
void not_yet(const std::string& tab_label);

}  // namespace moriv::app::windows::engine_setup
