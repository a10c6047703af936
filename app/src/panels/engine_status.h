#pragma once
// The engine's state in words: the short text beside the engine status in the menu bar, and
// what the tooltip under it explains.
//
// Thread contract: pure functions of their arguments; UI thread (they read the catalogue).
#include <optional>
#include <string>

#include "app/engine_state.h"

namespace moriv::app::panels::engine_status {

enum class Progress : std::uint8_t { None, Spinner };
enum class Tone : std::uint8_t { Ready, Working, Problem };

struct IndicatorText {
    std::optional<std::string> text;  // none when the engine is ready
    Progress progress = Progress::None;
    Tone tone = Tone::Ready;
};

IndicatorText indicator_text(const engine::IndicatorState& state);

// The caption always has words: the indicator's, or "Engine ready".
std::string caption(const engine::IndicatorState& state);

// The reason or failure text the state carries, for the caption's tooltip; none otherwise.
std::optional<std::string> reason(const engine::IndicatorState& state);

}  // namespace moriv::app::panels::engine_status
