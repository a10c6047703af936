#pragma once
// The Start chapter's figures: a tour of the window in its standard layout that lights one area
// a step, a first review of the sample game (opened, analysed, its finding visited, the engine's
// move shown and played out, saved), and the engine status icon's four states side by side. The
// tour is painted from the very layout a new player gets; the review and the states run the
// program's own board painter and status icon.
//
// Thread contract: UI thread only (the figures draw; the texts read the catalogue).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <imgui.h>

#include "editor.h"
#include "help/examples/figures.h"
#include "help/examples/store.h"
#include "panels/engine_status/texts.h"

namespace moriv::app::help::examples::start {

enum class StartFigure : std::uint8_t { Tour = 0, FirstReview = 1, EngineStatus = 2 };

inline constexpr float TOUR_HEIGHT = 250;
inline constexpr float REVIEW_HEIGHT = 300;
inline constexpr float STATUS_HEIGHT = 84;

// Draws the figure of that index at the full available width; any index past the first two
// draws the engine states.
void draw(std::uint8_t index, const FigureEnv& env, DemoStore& store);

// The search index's texts of the figure: the tour's texts without their area names, the
// review's three captions that name no key, the four state labels as a build with `engine`
// shows them.
std::vector<std::string> captions(std::uint8_t index, const EngineFacts& engine);

// The texts the figure's strip shows, in step order, with the reader's keys (none for the
// still figure of the states).
std::vector<std::string> shown_captions(std::uint8_t index, const FigureEnv& env);

// One step of the tour: the area it lights and what that area is for.
struct TourItem {
    areas::Editor editor;
    std::string text;
};

std::vector<TourItem> tour_items();

// The areas of the tour's layout laid out in the rectangle, in layout order.
struct TourArea {
    areas::Editor editor;
    ImVec2 min;
    ImVec2 max;
};

std::vector<TourArea> tour_areas(ImVec2 min, ImVec2 max);

// The review's script at step s and fraction t: the main-line position shown, whether the
// engine's layers and the finding line show, how much of the chart's curve is drawn (0 to 1),
// and the command whose key cap shows.
struct ReviewFrame {
    std::size_t node = 0;
    bool layers = false;
    float curve = 0;
    bool line = false;  // the best candidate's line played out
    std::optional<input::actions::Action> key;
    bool pressed = false;
    bool operator==(const ReviewFrame&) const = default;
};

ReviewFrame review_frame(std::size_t step, float t, std::size_t last);

// The four states of the engine status icon with their labels, in order: ready, starting,
// downloading a model (42 % done) or, in a build that downloads nothing, no engine, and
// failed.
struct IndicatorState {
    app::panels::engine_status::IndicatorText indicator;
    std::string label;
};

std::vector<IndicatorState> indicator_states(const EngineFacts& engine);

}  // namespace moriv::app::help::examples::start
