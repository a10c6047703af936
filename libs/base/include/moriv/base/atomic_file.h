#pragma once
// Writing stored files whole or not at all (a temporary file beside the target, fsync, then
// rename over the target), and reading stored or opened files whole with a size limit.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "moriv/base/result.h"

namespace moriv::files {

struct WriteError {
    // Refused: the target is a file its owner made read-only; nothing was written.
    enum class Step : std::uint8_t { Create, Write, Sync, Rename, Refused };
    Step step;
    int errno_value;   // the system's error number (EACCES for Refused)
    std::string path;  // the file the step was working on

    bool operator==(const WriteError&) const = default;
};

std::string display(const WriteError& e);

// Writes `bytes` to `target` through a temporary file named after the target with the
// process number and a counter ("name.ext.tmp-<pid>-<n>"), flushed to disk and then renamed
// into place. On failure the temporary file is removed and the target is untouched.
//
// - A target reached through symbolic links is written where the links lead: the links stay
//   links. A second hard link of the target keeps the old content, since the rename gives
//   the name a new file (in-place writing would keep the names together but could tear the
//   file on a crash).
// - The new file keeps the old one's permission bits (and, where the system lets us, its
//   owner); a new target gets 0666 less the umask.
// - A target without any write permission bit is refused (Step::Refused), even for root.
// - Temporary files of this target left by a process that no longer runs (a save killed
//   before its rename) are removed first.
// Safe to call from any thread.
Result<void, WriteError> write_atomic(const std::filesystem::path& target, std::string_view bytes);

struct ReadError {
    // System: errno_value says why. NotAFile: a folder, device, pipe or socket (errno_value
    // 0). TooLarge: more than `limit` bytes (EFBIG). OutOfMemory: the buffer could not be
    // had (ENOMEM).
    enum class Reason : std::uint8_t { System, NotAFile, TooLarge, OutOfMemory };
    int errno_value = 0;
    std::string path;
    Reason reason = Reason::System;
    std::uint64_t limit = 0;  // for TooLarge
    bool operator==(const ReadError&) const = default;
};

// "cannot read <path>: <reason_text>".
std::string display(const ReadError& e);
// The reason alone: the system's words, "not a regular file", "larger than 4194304 bytes",
// "not enough memory".
std::string reason_text(const ReadError& e);

// Reads a whole regular file of at most `limit` bytes. The file is opened without blocking,
// so a pipe or device in its place is refused (NotAFile) instead of stalling the caller or
// reading without end; a file over the limit is refused before reading, or as soon as it has
// grown past it. Each kind of file passes its own limit. Safe to call from any thread.
Result<std::string, ReadError> read_file(const std::filesystem::path& path,
                                         std::uint64_t limit = UINT64_MAX);

}  // namespace moriv::files
