#pragma once
// The shell: what every part of the application reports through or reads (the notices, the log
// ring, the key map), the settings with their save timer, and the engine indicator's state.
//
// Thread contract: UI thread only; the log ring is shared with the logging layer, which writes
// it from any thread.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "engine_state.h"
#include "input/keymap.h"
#include "logs.h"
#include "notices.h"
#include "settings/settings.h"
#include "window_choice.h"

namespace moriv::app {

struct Shell {
    Notices notices;
    logs::SharedLogRing log_ring;
    input::keymap::Keymap keymap;

    // The live settings and the copy last handed to a save.
    settings::Settings settings;
    settings::Settings saved_settings;
    std::optional<std::filesystem::path> settings_path;
    // The file exists but could not be read: never written during this run.
    bool settings_unreadable = false;
    // Reset settings at exit instead of writing them (nothing here writes over them meanwhile).
    bool settings_reset_pending = false;
    // A change is written 600 ms after it was last seen.
    std::optional<std::chrono::steady_clock::time_point> settings_deadline;

    // The folder every data path is built from.
    std::filesystem::path data_dir;
    engine::EngineView engine;
    bool first_frame_logged = false;
    // The main window's saved place and state, handed to the window once by its first frame;
    // none in the screenshot run.
    std::optional<window::PendingGeometry> pending_geometry;
};

}  // namespace moriv::app
