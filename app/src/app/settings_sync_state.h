#pragma once
// What the settings sync keeps between frames beside the live settings and their applied
// copy (which the shell holds): whether the last save failed, the switch the update check
// reads, the styles built from the settings, and the frame's request to be laid out again.
//
// Thread contract: UI thread only, except `unsaved` and `update_check`, which are shared with
// the save task and the update check and are read and written atomically.
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "board_style.h"

namespace moriv::app::settings_sync {

// What the platform reports of the main window this frame (the frame's input,
// read by `track_main_window`); an unknown value is none.
struct WindowReport {
    bool minimized = false;
    std::optional<bool> maximized;
    bool full_screen = false;
    std::optional<float> inner_width;  // points
    std::optional<float> inner_height;
    std::optional<float> outer_left;  // points
    std::optional<float> outer_top;
    std::optional<float> pixels_per_point;  // native pixels per point
};

struct SyncState {
    // Set by a save that failed and cleared by one that succeeded (saves land in the order
    // they started, so the last one decides); the exit step writes while it is set.
    std::shared_ptr<std::atomic<bool>> unsaved = std::make_shared<std::atomic<bool>>(false);
    // The periodic update check runs only while this is on (`update`.`check`).
    std::shared_ptr<std::atomic<bool>> update_check = std::make_shared<std::atomic<bool>>(true);
    // How boards are painted, rebuilt whenever more than the interface section changed.
    board::BoardStyle board_style;
    // Why this frame's output must be thrown away and the frame laid out again (the language
    // or the coordinate style changed); the window takes it after the frame.
    std::optional<std::string> relayout;
    // The atlas is to be rebuilt for the language now in force before the next frame.
    bool fonts_stale = false;
};

}  // namespace moriv::app::settings_sync
