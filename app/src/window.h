#pragma once
// The native window: GLFW with an OpenGL 3 context, the toolkit's context and backends, and
// the frame loop that drives App until the window closes.
#include <string>

#include "app/startup.h"

namespace moriv::app::main {

// Opens the main window titled "Moriv.AI", builds App inside it and runs frames until the
// window closes; then runs the exit hook. Returns the error text when the window could not
// be opened.
Result<void, std::string> run_window(startup::StartupOptions options);

// The inner size the window opens at: the saved size, at least 640 × 480.
std::pair<int, int> initial_size(const settings::UiSection& ui);

}  // namespace moriv::app::main
