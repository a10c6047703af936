#pragma once
// The followed player of the screenshot run: a games cache written into its data folder with
// one player and a page of finished games, refreshed just now, so that the Open from Server
// window shows them without asking any server.
//
// Thread contract: any thread, before start-up reads the cache.
#include <filesystem>
#include <string>

#include "moriv/base/result.h"

namespace moriv::app::server_tasks {

// Writes the demonstration cache under `data_dir`; the error's text when it could not.
Result<void, std::string> seed_demo_cache(const std::filesystem::path& data_dir);

}  // namespace moriv::app::server_tasks
