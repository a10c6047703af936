#pragma once
// What the engine statistics show besides the samples, prepared by the application.
#include <cstdint>
#include <optional>
#include <string>

namespace moriv::app::engine_status_ui {

// What the statistics rows read besides the samples.
struct EngineStatsView {
    std::string state;
    std::optional<std::string> version;
    std::optional<std::string> model;
    double asked_for = 0;  // seconds between reports the scheduler asks for
    std::uint32_t restarts = 0;
    // The engine's opinion of the game is held back: this note stands in place of the
    // figures drawn from the record's analyses.
    std::optional<std::string> hidden;
};

}  // namespace moriv::app::engine_status_ui
