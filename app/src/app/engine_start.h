#pragma once

// Starting the engine of the settings without asking it anything: start-up sends its own first
// questions once the App is built, and a relaunch asks again by itself.
//
// Thread contract: UI thread only.
namespace moriv::app {
struct App;
}

namespace moriv::app::engine {

// Starts or restarts the engine from the current settings; the stand-by engine takes over
// when none can start, and the replaced engine is shut down. True when the model in use
// changed (the old model's analyses are dropped).
bool start_engine(App& app);

}  // namespace moriv::app::engine
