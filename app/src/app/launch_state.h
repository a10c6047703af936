#pragma once
// What the launch hands the running App beyond the settings: the screenshot run while the
// program pictures its scenes, and the folder the program was started in, where the file
// dialogs may begin.
//
// Thread contract: UI thread only (a member of App).
#include <filesystem>
#include <optional>

#include "app/screenshots.h"

namespace moriv::app {

struct LaunchState {
    // Present only in the screenshot mode.
    std::optional<screenshots::ScreenshotRun> screenshots;
    // The current folder at launch, unless it is a place nobody keeps records in (see
    // `input::launch_start_folder`); none in the screenshot mode.
    std::optional<std::filesystem::path> start_folder;
};

}  // namespace moriv::app
