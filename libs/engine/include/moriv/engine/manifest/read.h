#pragma once
// Readers of the catalogues' bytes into records, by the common record rules of
// moriv/json/records.h (object or array form, keys of no field skipped, repeated and
// missing fields refused, 127 levels, texts with line and column).
//
// Pure functions; safe on any thread.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "moriv/base/result.h"
#include "moriv/engine/manifest/records.h"
#include "moriv/json/records.h"

namespace moriv::engine::manifest {

// A whole engine catalogue: the Json case for any reading error, then the Version case
// for a manifest_version other than 1 (only once the whole document has been read).
Result<EngineManifest, ManifestError> engine_manifest_from_slice(std::string_view bytes);
// A whole model catalogue, with the same two cases.
Result<ModelManifest, ManifestError> model_manifest_from_slice(std::string_view bytes);
// A release document; its manifest_version is the caller's to test.
Result<LatestRelease, moriv::json::ReadError> latest_release_from_slice(std::string_view bytes);
// A stored component.json: one Component, then only whitespace.
Result<Component, moriv::json::ReadError> component_from_slice(std::string_view bytes);

// The nested readers, at the reader's position.
moriv::json::Read<std::vector<EngineAsset>> read_engine_assets(moriv::json::RecordReader& r);
moriv::json::Read<Requirement> read_requirement(moriv::json::RecordReader& r);
moriv::json::Read<BuildBackend> read_backend(moriv::json::RecordReader& r);
moriv::json::Read<std::vector<Component>> read_components(moriv::json::RecordReader& r);
moriv::json::Read<Component> read_component(moriv::json::RecordReader& r);
moriv::json::Read<std::vector<ComponentFile>> read_component_files(moriv::json::RecordReader& r);
moriv::json::Read<License> read_license(moriv::json::RecordReader& r);

}  // namespace moriv::engine::manifest
