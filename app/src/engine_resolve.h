#pragma once
// Resolving the engine in use: the program and model the settings and the installed engines
// give, worked out on the blocking pool and posted to the UI as one event that carries its
// request number (the App keeps only the answer to its latest request).
//
// Thread contract: `resolve_engine` does blocking file-system work and keeps no state (any
// thread). `resolve_task` is called on the UI thread and only starts the work.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "events/engine_resolution.h"
#include "runtime.h"

namespace moriv::app::engine {

// The program: a configured path naming a regular file (installed when it is the program of an
// installed engine, else custom); else the best installed engine's program; else the KataGo
// program on the search path `path_text` (when one is known); else none. The model: the
// configured one when it exists, else one found in the data folder's "models"; in that folder
// when its parent folder is it, elsewhere otherwise.
EngineResolution resolve_engine(const EngineChoice& choice,
                                const std::filesystem::path& data_dir,
                                const std::optional<std::string>& path_text);

// Runs resolve_engine on the blocking pool and posts event::EngineResolved with `request`. A
// run that cannot be joined posts nothing and logs why at warning level.
void resolve_task(const runtime::Handle& rt,
                  runtime::EventSender events,
                  std::uint64_t request,
                  EngineChoice choice,
                  std::filesystem::path data_dir,
                  std::optional<std::string> path_text);

}  // namespace moriv::app::engine
