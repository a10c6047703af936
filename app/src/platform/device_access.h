#pragma once
// Which of the GPU compute device files this account cannot open (the AMD compute node and the
// render nodes), with the group that owns each and whether the account is in it already. The
// files are opened for reading and writing and closed at once; nothing is changed.
//
// Thread contract: blocking (it opens files); any thread.
#include <filesystem>
#include <vector>

#include "engine_setup/blocked.h"

namespace moriv::app::platform::device_access {

// The devices among `paths` that did not open; a path that does not exist is not a device.
std::vector<app::engine_setup::DeniedDevice> denied(
    const std::vector<std::filesystem::path>& paths);

// "/dev/kfd" and every "/dev/dri/renderD*", in name order.
std::vector<std::filesystem::path> gpu_device_files();

}  // namespace moriv::app::platform::device_access
