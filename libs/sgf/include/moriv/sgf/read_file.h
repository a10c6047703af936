#pragma once
// Reading a record's file for the reader, with the room for its tree made ready meanwhile.
#include <cstdint>
#include <filesystem>
#include <string>

#include "moriv/base/atomic_file.h"
#include "moriv/base/result.h"

namespace moriv::sgf {

// files::read_file(path, limit), while a thread of its own faults in the room the reader will
// surely take for the tree of a large file (several megabytes), so that the system clears that
// room while the file comes from the disk instead of while the tree is built. A small file is
// read as files::read_file reads it. Any thread.
Result<std::string, files::ReadError> read_file(const std::filesystem::path& path,
                                                std::uint64_t limit = UINT64_MAX);

}  // namespace moriv::sgf
