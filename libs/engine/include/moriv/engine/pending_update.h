#pragma once
// What to offer when fresh catalogues arrive: a build for this machine newer than the engine
// in use (or one that moves it onto this machine's GPU), and the recommended model when it is
// not installed yet.
//
// Reads the data folder's engines and models; no state, no lock; safe on any thread.
#include <filesystem>
#include <optional>
#include <string>

#include "moriv/engine/machine.h"
#include "moriv/engine/manifest/records.h"

namespace moriv::engine::install {

struct UpdatePrefs {
    std::optional<std::string> last_offered_model;
    std::optional<manifest::BuildBackend> backend;  // none: automatic
};

struct PendingUpdate {
    std::optional<manifest::ModelAsset> model;
    std::optional<manifest::EngineAsset> engine;
    // The GPU the offered build would run on, when its backend differs from the one in use.
    std::optional<std::string> device;
};

PendingUpdate pending_engine_update(const std::filesystem::path& data_dir,
                                    const std::optional<manifest::EngineManifest>& engines,
                                    const std::optional<manifest::ModelManifest>& models,
                                    const Machine& machine,
                                    const UpdatePrefs& prefs);

}  // namespace moriv::engine::install
