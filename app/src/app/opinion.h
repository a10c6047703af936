#pragma once
// Whether the engine's opinion of the game may show now. Every surface that shows how the
// engine judges the game (its figures, its choices, its verdicts, its marks) asks this one
// rule instead of keeping its own, so that a game against the engine or an open guess gives
// nothing away anywhere, and everything comes back together when the game or the guess ends.
// The engine's own work goes on meanwhile: only what is shown is held back.
//
// Thread contract: UI thread only (reads the App).
#include <cstdint>
#include <optional>
#include <string>

namespace moriv::app {

struct App;

namespace opinion {

// Why the engine's opinion is held back: a game against the engine is in progress (which
// wins over a guess), else a guess waits for its answer or its judgement; Visible when
// neither.
enum class Hidden : std::uint8_t { Visible, Guess, Play };

Hidden hidden(const App& app);

// "Hidden while you play" or "Hidden while you guess"; none while the opinion shows.
std::optional<std::string> hidden_text(Hidden why);
std::optional<std::string> hidden_text(const App& app);

}  // namespace opinion
}  // namespace moriv::app
