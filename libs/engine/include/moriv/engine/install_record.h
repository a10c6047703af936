#pragma once
// The records of what is installed: an engine's install.json and a model's record, their
// writers (two-space indented JSON, every key in a fixed order, no final line break), and
// the clock they are stamped with.
//
// Pure functions apart from unix_now; safe on any thread.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "moriv/base/result.h"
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

// Whole seconds since 1970-01-01 00:00:00 UTC; 0 for a clock before then.
std::uint64_t unix_seconds(std::chrono::system_clock::time_point t);
std::uint64_t unix_now();

}  // namespace moriv::engine::install
