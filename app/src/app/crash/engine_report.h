#pragma once
// The engine in use, as the crash reports describe it: noted each time the engine reports
// ready. The engine here is the one the settings name ("custom") or the one found on the
// search path ("on-path"); no installed build is matched, so no backend is named.
//
// Thread contract: UI thread (reads the App).
#include <filesystem>
#include <optional>
#include <string>

#include "crash/report.h"
#include "settings/settings.h"

namespace moriv::app {
struct App;
}

namespace moriv::app::crash {

system_report::EngineDescription describe_engine(const settings::EngineSection& section,
                                                 const std::optional<std::string>& version,
                                                 const std::optional<std::filesystem::path>& model);

// Records the running engine's description in the report scope; nothing without an engine.
void note_engine(const App& app);

}  // namespace moriv::app::crash
