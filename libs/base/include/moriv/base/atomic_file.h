#pragma once
// Writing stored files whole or not at all: a temporary file beside the target,
// fsync, then rename over the target.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "moriv/base/result.h"

namespace moriv::files {

struct WriteError {
    enum class Step : std::uint8_t { Create, Write, Sync, Rename };
    Step step;
    int errno_value;   // the system's error number
    std::string path;  // the file the step was working on

    bool operator==(const WriteError&) const = default;
};

std::string display(const WriteError& e);

// Writes `bytes` to `target` through a temporary file named after the target with
// the process number and a counter ("name.ext.tmp-<pid>-<n>"), flushed to disk and then
// renamed into place. On failure the temporary file is removed and the target is untouched.
// Safe to call from any thread.
Result<void, WriteError> write_atomic(const std::filesystem::path& target, std::string_view bytes);

struct ReadError {
    int errno_value;
    std::string path;
    bool operator==(const ReadError&) const = default;
};

std::string display(const ReadError& e);

// Reads a whole file, at most `limit` bytes (EFBIG past that).
Result<std::string, ReadError> read_file(const std::filesystem::path& path,
                                         std::uint64_t limit = UINT64_MAX);

}  // namespace moriv::files
