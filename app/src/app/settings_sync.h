#pragma once
// How a change of the live settings reaches the running engine: what KataGo was started with
// (its executable, model, launch options and cache budget) needs a new process; the search
// limits and the query options are handed to the running scheduler.
//
// Thread contract: UI thread only (apply_engine touches the App); engine_change is pure.
#include <cstdint>

#include "settings.h"

namespace moriv::app {
struct App;
}

namespace moriv::app::settings_sync {

enum class EngineChange : std::uint8_t {
    None,      // nothing the engine sees changed
    Limits,    // the scheduler takes the search limits and the query table again
    Relaunch,  // KataGo is started again with the new launch configuration
};

EngineChange engine_change(const settings::EngineSection& before,
                           const settings::EngineSection& after);

// Brings the running engine in line with the live engine section, given the section as it
// was last applied.
void apply_engine(App& app, const settings::EngineSection& before);

}  // namespace moriv::app::settings_sync
