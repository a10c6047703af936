#pragma once
// The Panels chapter's live figures that run a real panel on the figure's own data and lend it
// nothing of the program's: the Engine Stats grid on an engine made up for the example, the
// tool shelf with a tool in hand of its own, the board with a view of its own (corner buttons
// and right-click layers), and the Darodavuz graph over the sample game's candidates beside a
// board that plays the line under the pointer.
//
// Thread contract: `advance_stats`, `apply_shelf` and `graph_tree` are plain functions of their
// arguments (the texts come from the catalogue, UI thread); the figures draw, UI thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "area_options.h"
#include "board/figure.h"
#include "board/tool.h"
#include "board/view.h"
#include "editor.h"
#include "engine_stats.h"
#include "help/examples/demo.h"
#include "help/examples/figures.h"
#include "help/examples/store.h"
#include "panels/engine_stats/view.h"
#include "panels/graph/view.h"
#include "panels/tool_shelf/colour.h"
#include "panels/tool_shelf/shelf.h"
#include "settings/settings.h"

namespace moriv::app::help::examples::panels {

namespace record {

// ---- Engine Stats: the real grid on an engine at work, invented four times a second.

inline constexpr float STATS_HEIGHT = 340;
inline constexpr double STATS_PERIOD = 0.25;  // seconds between invented samples

// The figure's engine: 30 seconds of history from the start, the next sample's number, and
// when the last one was added (on the toolkit's clock; none before the first frame).
struct StatsLive {
    app::engine_stats::StatsHistory stats = app::engine_stats::demo_history().history;
    std::uint64_t counter = app::engine_stats::HISTORY_SIZE;
    std::optional<double> last_sample;
};

// One frame at `now`: the first frame only starts the clock; later, once a period has passed
// since the last sample, one new sample (never more in a frame, so a pause does not make the
// invented times jump). The counter stops at its limit rather than wrap.
void advance_stats(StatsLive& state, double now);

// What the grid reads besides the samples: a ready engine of a made-up version and model.
app::engine_status_ui::EngineStatsView stats_view();

// ---- Tools: the real shelf with the figure's own tool, label and colours.

inline constexpr float TOOLS_HEIGHT = 384;
inline constexpr float SHELF_WIDTH = 232;

// A name and what it does, shown beside the shelf.
struct Explanation {
    std::string name;
    std::string text;
    bool operator==(const Explanation&) const = default;
};

struct ShelfLive {
    bool built = false;
    app::board::Tool tool = app::board::tool::Play{};
    app::board::Tool previous = app::board::tool::Play{};
    std::string label_text;
    app::settings::LabelSequence label_sequence = app::settings::LabelSequence::Upper;
    std::vector<app::tool_shelf::Swatch> palette;
    std::vector<app::tool_shelf::Swatch> recent;
    game::Rgb drawing_colour{};
    app::board::DrawingKind last_drawing_kind = app::board::DrawingKind::Pen;
    // A button that acts at once: its command's texts in place of the tool's.
    std::optional<Explanation> explanation;
};

// The shelf as the reader's settings would start it: their label sequence and colours.
ShelfLive shelf_start(const app::settings::Settings& settings);

// What the shelf answered, against the tool and sequence it was drawn with: another tool in
// hand drops the explanation; another sequence starts its labels again; Region and Exclude
// Region take up their tools; any other command, a transform or Reset Colors is explained,
// never run.
void apply_shelf(ShelfLive& state,
                 const app::board::Tool& tool_before,
                 app::settings::LabelSequence sequence_before,
                 const app::tool_shelf::ShelfResult& result);

// The name and text beside the shelf: the explanation, else the tool in hand's.
Explanation shelf_texts(const ShelfLive& state);

void engine_stats_figure(const FigureEnv& env, DemoStore& store);
void tools_figure(const FigureEnv& env, DemoStore& store);

}  // namespace record

namespace analysis {

// ---- Board: the real board painter with a view of the figure's own.

inline constexpr float BOARD_HEIGHT = 330;

struct BoardLive {
    app::board::ViewOptions view;
    // The menu's candidate count, the figure's own; none: the reader's setting.
    std::optional<std::uint32_t> candidate_count;
};

// What the pointer over a point of the board would do: show a stone of the side to play on an
// empty point (an outline when a candidate's full marker is drawn there in `look`, as the
// program's board outlines), or, with the line preview on, play that candidate's line; nothing
// over a stone or off the board.
struct BoardHover {
    std::optional<game::Point> stone;
    bool candidate = false;
    std::vector<game::Vertex> line;
};

BoardHover board_hover(const demo::Demo& demo,
                       game::NodeKey node,
                       const app::board::ViewOptions& view,
                       const app::board::FigureStyle& look,
                       std::optional<game::Point> at);

// ---- Graph: the Darodavuz panel over the candidates after move 14, beside a board.

inline constexpr float GRAPH_HEIGHT = 300;
inline constexpr float GRAPH_BOARD = 220;

struct GraphLive {
    app::panels::graph::ForceState panel;
    areas::ForceView view;
    areas::GraphLayout layout = areas::GraphLayout::Layered;
    // The map and what it was built for: the view and the sample game's language.
    std::optional<app::panels::graph::GraphTree> tree;
    areas::ForceView built_for;
    std::string language;
};

// The map of the node's candidates under the view, the lines below it read from the game's own
// analysed moves (a figure asks no engine).
app::panels::graph::GraphTree graph_tree(const demo::Demo& demo,
                                         game::NodeKey node,
                                         const areas::ForceView& view,
                                         const moriv::review::MistakeClasses& classes);

// The editor that names an arrangement.
areas::Editor graph_editor(areas::GraphLayout layout);

void board_figure(const FigureEnv& env, DemoStore& store);
void graph_figure(const FigureEnv& env, DemoStore& store);

}  // namespace analysis

}  // namespace moriv::app::help::examples::panels
