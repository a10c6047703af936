#pragma once
// Files dropped on the main window. The window layer only queues the dropped paths; the next
// frame looks at each on disk and carries out what the drop plan decides (drop_plan.h): the
// record opens like any other (it asks before it replaces unsaved edits), and a drop while a
// load is pending overtakes that load.
//
// Thread contract: UI thread only.
#include <filesystem>
#include <vector>

namespace moriv::app {
struct App;
}  // namespace moriv::app

namespace moriv::app::drops {

// The frame's dropped-files step: looks at each path on disk, then carries out the plan
// (closing the in-app file browser when a record opens).
void step(App& app, const std::vector<std::filesystem::path>& paths);

}  // namespace moriv::app::drops
