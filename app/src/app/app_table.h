#pragma once
// The window framework's interface to App, one named slot per operation: the native window's
// frame loop reaches App through these and nothing else.
//
//   0 before the frame    every posted event applied, in arrival order
//   1 frame               the saved window geometry handed out once, then the frame itself
//   2 save to storage     nothing: the application keeps its own settings file
//   3 exit hook           waits for the last save, cleans up, writes changed settings
//   4 auto-save interval  30 seconds (slot 2 is all it would run)
//   5 clear colour        8/255, 8/255, 8/255 with alpha 180/255
//   6 toolkit memory      not kept between runs: every window's place is the application's own
//                         (the auxiliary frame and the settings), and slot 2 saves nothing
//   7 raw input           the main window's size, place and content scale reach every frame
//                         in FrameIo::main_window, so a scale change is seen by the next frame
//
// Thread contract: UI thread only.
#include <array>
#include <chrono>

namespace moriv::app {
struct App;
struct FrameIo;
}  // namespace moriv::app

namespace moriv::app::app_table {

struct AppTable {
    void (*before_frame)(App& app);
    void (*frame)(App& app, FrameIo& io);
    void (*save_to_storage)(App& app);
    void (*exit_hook)(App& app);
    std::chrono::seconds auto_save_interval;
    std::array<float, 4> clear_colour;
    bool keep_toolkit_memory;
};

// The one table of the main window's App.
const AppTable& table();

}  // namespace moriv::app::app_table
