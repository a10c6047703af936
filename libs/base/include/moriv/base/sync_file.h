#pragma once
// Making files written by stream (unpacked archives, downloads) as durable as the ones
// files::write_atomic writes whole: without a sync, the rename that names a file complete can
// reach the disk before its data, and a power cut leaves a whole-looking name over nothing.
#include <cstdio>
#include <filesystem>

namespace moriv::files {

// Flushes `f`'s buffer and the file's data to disk, then closes it. False, with errno set,
// when any step failed; `f` is closed either way. Safe to call from any thread.
bool close_synced(std::FILE* f);

// Makes the creations, removals and renames inside `folder` durable (the current folder for
// an empty path). Failures are ignored: a file system that cannot sync a folder still holds
// its entries. Safe to call from any thread.
void sync_folder(const std::filesystem::path& folder);

}  // namespace moriv::files
