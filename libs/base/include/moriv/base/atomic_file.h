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
    // NoFileName: the path names no file ("/", "a/..", "a/."); nothing was created.
    enum class Step : std::uint8_t { Create, Write, Sync, Rename, Refused, NoFileName };
    Step step;
    int errno_value;   // the system's error number (EACCES for Refused)
    std::string path;  // the file the step was working on

    bool operator==(const WriteError&) const = default;
};

// "cannot <step> <path>: <reason>"; for NoFileName "<path> has no file name".
std::string display(const WriteError& e);

// The temporary file a write of `target` goes through: beside it, named after it with the
// process number and the next value of a process-wide counter ("game.sgf.4242.7.tmp"), so
// two writes of one file never share a name. A path without a file name (a root, or one
// ending in ".." or ".") is refused with Step::NoFileName. Safe to call from any thread.
Result<std::filesystem::path, WriteError> temp_path(const std::filesystem::path& target);

// Whose eyes the written file is for: KeepOld gives it the replaced file's permission bits
// (a new file 0666 less the umask); OwnerOnly makes it 0600 whatever the old file had, for
// copies of records that must stay private whatever their original's mode.
enum class Permissions : std::uint8_t { KeepOld, OwnerOnly };

// Writes `bytes` to `target` through its `temp_path`, flushed to disk and then renamed into
// place. On failure the temporary file is removed and the target is untouched.
//
// - A target without a file name is refused (Step::NoFileName) before anything is touched.
// - A target reached through symbolic links is written where the links lead: the links stay
//   links. A second hard link of the target keeps the old content, since the rename gives
//   the name a new file (in-place writing would keep the names together but could tear the
//   file on a crash).
// - With Permissions::KeepOld the new file keeps the old one's permission bits (and, where
//   the system lets us, its owner); a new target gets 0666 less the umask. With OwnerOnly it
//   is 0600 from its creation on, never readable by others even for a moment.
// - A target without any write permission bit is refused (Step::Refused), even for root.
// - Temporary files of this target left by a process that no longer runs (a save killed
//   before its rename) are removed first: those named as `temp_path` names them, and those
//   of earlier versions of the program ("name.ext.tmp-<pid>-<n>").
// Safe to call from any thread.
Result<void, WriteError> write_atomic(const std::filesystem::path& target,
                                      std::string_view bytes,
                                      Permissions permissions = Permissions::KeepOld);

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
// The reason alone: the system's words, "not a regular file", "larger than 4 MiB" (a limit of
// whole mebibytes; "larger than 4095 bytes" otherwise), "not enough memory".
std::string reason_text(const ReadError& e);

// Reads a whole regular file of at most `limit` bytes. The file is opened without blocking,
// so a pipe or device in its place is refused (NotAFile) instead of stalling the caller or
// reading without end; a file over the limit is refused before reading, or as soon as it has
// grown past it. Each kind of file passes its own limit. Safe to call from any thread.
Result<std::string, ReadError> read_file(const std::filesystem::path& path,
                                         std::uint64_t limit = UINT64_MAX);

}  // namespace moriv::files
