#pragma once
// Which KataGo program and model are in use, and where each came from: the record the engine
// resolution posts for the Engine & Model window, and the choice it starts from.
//
// Thread contract: plain values; made on the blocking pool, kept on the UI thread.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "moriv/engine/install_record.h"

namespace moriv::app::engine {

// Where the program in use came from.
enum class EngineSource : std::uint8_t {
    Installed = 0,   // the program of one of the installed engines
    Custom = 1,      // a configured path that is none of them
    SearchPath = 2,  // found on the search path
    None = 3,
};

// Where the model in use lies.
enum class ModelSource : std::uint8_t {
    ModelsFolder = 0,  // directly in the data folder's "models"
    Elsewhere = 1,
    None = 3,
};

struct EngineResolution {
    std::vector<moriv::engine::install::InstalledEngine> installed_engines;
    std::vector<moriv::engine::install::InstalledModel> installed_models;
    std::optional<std::filesystem::path> executable;
    std::optional<std::filesystem::path> model;
    bool resolved = false;  // true in every record a resolution made
    EngineSource engine_source = EngineSource::None;
    ModelSource model_source = ModelSource::None;
    bool operator==(const EngineResolution&) const = default;
};

// The settings' explicit program and model (none when unset).
struct EngineChoice {
    std::optional<std::filesystem::path> executable;
    std::optional<std::filesystem::path> model;
};

}  // namespace moriv::app::engine
