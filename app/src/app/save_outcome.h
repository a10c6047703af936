#pragma once
// What became of a save, as the quit guard and the save notice see it.
#include <cstdint>

namespace moriv::app {

enum class SaveOutcome : std::uint8_t {
    Saved,           // the file holds the game as it is now
    EditsMissed,     // edits made while the save ran are not in the file
    AnalysisMissed,  // analysis that arrived while the save ran is not in the file
    Superseded,      // the save of a game that has since been replaced
    Failed,          // nothing was written
};

}  // namespace moriv::app
