#pragma once
// What a KataGo model says about itself: its name, by the training runs' convention
// (kata1-b18c384nbt-s9996604416-d4316597426: run, size in blocks and channels, training steps,
// training rows), and the header lines at the start of the gzip-compressed model file.
//
// Thread contract: pure functions; read_model_file reads the file (blocking). Any thread.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "moriv/base/result.h"

namespace moriv::engine::model_info {

struct ModelInfo {
    std::optional<std::string> family;  // the run, before the size part ("kata1")
    std::optional<std::string> size;    // the size part as written ("b18c384nbt")
    std::optional<std::uint64_t> steps;
    std::optional<std::uint64_t> rows;
    bool operator==(const ModelInfo&) const = default;
};

struct ModelFileInfo {
    ModelInfo info;  // from the name line, completed by the file's name
    std::string name;
    std::uint32_t version = 0;
    std::uint32_t blocks = 0;
    std::uint32_t channels = 0;
    bool operator==(const ModelFileInfo&) const = default;
};

// Why a model file did not read: the system's text when it could not be opened, none when it
// is not a readable model.
struct ReadFailure {
    std::optional<std::string> system_text;
    bool operator==(const ReadFailure&) const = default;
};

// Never fails; what does not read stays absent.
ModelInfo read(std::string_view name);
// (blocks, channels) of the size part, or none.
std::optional<std::pair<std::uint32_t, std::uint32_t>> size(const ModelInfo& info);
// blocks × channels × channels, or none.
std::optional<double> cost(const ModelInfo& info);

// The header of decompressed model bytes (at most the first 4096 count), with the file's name
// completing what the name line leaves out.
Result<ModelFileInfo, ReadFailure> read_header(std::string_view decompressed,
                                               std::string_view file_name);
// Opens the file, inflates at most its first 4096 bytes and reads the header. A file that is
// not gzip (an uncompressed model too) does not read.
Result<ModelFileInfo, ReadFailure> read_model_file(const std::filesystem::path& path);

}  // namespace moriv::engine::model_info
