#pragma once
// Two still figures of the Engine chapter drawn with the program's own panels: the popover of
// an engine that failed to start (the real engine icon and status detail on a sample failure,
// sized to what the detail holds) and four rows of the Advanced tab's KataGo options (the real
// option rows, on override maps of the figure's own).
//
// Thread contract: the sample builders read the catalogue (any thread that may); the figures
// draw, UI thread only.
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "help/examples/engine_chapter.h"
#include "help/examples/store.h"
#include "panels/engine_status/texts.h"

namespace moriv::app::help::examples::engine {

// ---- The failed engine's popover.

// The figure's height before its first frame, and what it adds around the popover's body:
// the frame's margins, the menu bar and the gap under it.
inline constexpr float POPOVER_FIRST_HEIGHT = 240;
inline constexpr float POPOVER_AROUND_BODY = 50;
inline constexpr float POPOVER_BODY_WIDTH = 336;

// The figure's state under the key "popover": the body's height measured last.
struct PopoverState {
    MeasuredHeight body;
};

// The icon of an engine that failed.
app::panels::engine_status::IndicatorText popover_indicator();

// What the sample failure says: KataGo died on a graphics card without the memory, its last
// three lines, and the remedies Try again and Use the CPU backend, or Choose… in a build that
// downloads nothing.
app::panels::engine_status::Banner popover_sample(const EngineFacts& engine);

// The figure's height for its state.
float popover_height(const PopoverState& state);

// The mock menu bar with the red engine icon and, under it, the icon's popover; Try again and
// the other buttons act on nothing. Asks the store for one more frame when the body's height
// changed.
void popover_figure(PopoverState& state, const EngineFacts& engine, DemoStore& store);

// ---- KataGo options.

inline constexpr float OPTIONS_HEIGHT = 284;

// The options the figure shows, in order.
inline constexpr std::array<std::string_view, 4> SAMPLE_OPTION_KEYS{
    "nnCacheSizePowerOfTwo", "cpuctExploration", "conservativePass", "maxVisits"};

// The figure's state under the key "options": the values set in the figure, by the map the
// option's catalogue entry names (read at launch, or sent with every query).
struct OptionsState {
    std::map<std::string, std::string> launch;
    std::map<std::string, std::string> query;
};

// For each shown option its name, its key and its summary: twelve texts.
std::vector<std::string> option_texts();

// The framed rows in a scroll area.
void options_figure(OptionsState& state);

}  // namespace moriv::app::help::examples::engine
