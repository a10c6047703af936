#pragma once
// How far an engine's start has come. Kept apart from backend.h so that light headers (the
// program's picture of the engine) can name it without the runtime's headers.
//
// Thread contract: a value; any thread.
#include <cstdint>

namespace moriv::engine::status {

// Its number is what display() writes ("starting (phase 1)").
enum class Phase : std::uint8_t {
    Launching = 0,     // the process is starting
    LoadingModel = 1,  // loading its model
    Tuning = 2,        // tuning itself to the graphics card
};

}  // namespace moriv::engine::status
