#pragma once
// The records of what is installed: an engine's install.json and a model's record, their
// writers (two-space indented JSON, every key in a fixed order, no final line break) and
// readers, marking a build verified, removing an engine or a model, and the clock they are
// stamped with. There is no central list: the records are the inventory.
//
// The writers and readers are pure; the file operations do blocking work and take no lock
// (run them on the blocking pool or in a background task); all are safe on any thread.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "moriv/base/result.h"
#include "moriv/engine/download_error.h"
#include "moriv/engine/manifest/records.h"
#include "moriv/json/records.h"

namespace moriv::engine::install {

struct InstalledEngine {
    std::string id;
    std::string version;
    std::uint32_t build = 0;
    std::int32_t priority = 0;
    manifest::BuildBackend backend = manifest::BuildBackend::Unknown;
    std::vector<manifest::Requirement> requires_;  // "requires"
    std::filesystem::path executable;
    std::uint64_t installed_at = 0;
    bool verified = false;
    std::map<std::string, std::string> config;
    std::map<std::string, std::string> env;
    std::vector<std::string> components;
    bool operator==(const InstalledEngine&) const = default;
};

struct InstalledModel {
    std::string id;
    std::filesystem::path file;
    std::uint64_t installed_at = 0;
    std::string sha256;
    bool operator==(const InstalledModel&) const = default;
};

// A path that is not UTF-8 text cannot be written into a record.
struct RecordWriteError {
    bool operator==(const RecordWriteError&) const = default;
};

// "path contains invalid UTF-8 characters".
std::string display(const RecordWriteError& e);

// Append the record to `w`; on failure `w` holds a partial text and must not be used.
Result<void, RecordWriteError> serialize_installed_engine(const InstalledEngine& e,
                                                          moriv::json::Writer& w);
Result<void, RecordWriteError> serialize_installed_model(const InstalledModel& m,
                                                         moriv::json::Writer& w);

// A record file's bytes: one JSON value (object, or array in field order), then only
// whitespace; null is refused for every field.
Result<InstalledEngine, moriv::json::ReadError> installed_engine_from_slice(std::string_view bytes);
Result<InstalledModel, moriv::json::ReadError> installed_model_from_slice(std::string_view bytes);

// The record in the engines folder's entry `folder`: its install.json reads, its id is a safe
// name and equals the folder's name. Nothing is reported for a folder without one.
std::optional<InstalledEngine> read_engine_record(const std::filesystem::path& folder);
// A model record file that counts as an installed model: named "<id>.json" (extension in
// lower case), it reads, its id is a safe name, and its file is an existing regular file.
std::optional<InstalledModel> read_model_record(const std::filesystem::path& record_file);

// Writes `bytes` whole or not at all, through files::write_atomic (a temporary file beside the
// target, synced to disk, renamed over it, the folder synced).
Result<void, IoError> write_atomic(const std::filesystem::path& target, std::string_view bytes);
// The record in the written form, through write_atomic.
Result<void, IoError> write_engine_record(const std::filesystem::path& data_dir,
                                          const InstalledEngine& e);
Result<void, IoError> write_model_record(const std::filesystem::path& data_dir,
                                         const InstalledModel& m);
// The engine record as install.json in `folder` (an install's staging folder), the id not
// checked against the folder's name.
Result<void, IoError> write_engine_record_in(const std::filesystem::path& folder,
                                             const InstalledEngine& e);

// Rewrites engines/<id>/install.json with verified set; fields keep what was read.
Result<void, IoError> set_verified(const std::filesystem::path& data_dir, std::string_view id);
// Deletes engines/<id> with all it holds; a missing folder is "not found".
Result<void, IoError> remove_engine(const std::filesystem::path& data_dir, std::string_view id);
// Deletes the model's file when it lies in the models folder, then its record; the result is
// the record's deletion.
Result<void, IoError> remove_model(const std::filesystem::path& data_dir, std::string_view id);

// Whole seconds since 1970-01-01 00:00:00 UTC; 0 for a clock before then.
std::uint64_t unix_seconds(std::chrono::system_clock::time_point t);
std::uint64_t unix_now();

}  // namespace moriv::engine::install
