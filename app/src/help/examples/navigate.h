#pragma once
// The navigate chapter's figures: the seven examples of its pages (stepping, the remembered
// line, the variation keys, the live tree, the findings walk, autoplay and the live find bar),
// drawn by index every frame the page shows, with the caption texts the search index takes of
// each. Every figure shows the sample game through the program's own board painter, Tree panel,
// chart and Move Controls row; what a reader changes (the node of a live figure, a query) is
// kept in the figure store, never in the open record, the settings or the key map.
//
// Thread contract: UI thread only (the figures draw; the captions read the catalogue). The
// schedule, walk and summary helpers are pure.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <imgui.h>

#include "moriv/game/game.h"
#include "moriv/review/classes.h"

#include "help/examples/demo.h"
#include "help/examples/figures.h"
#include "help/examples/store.h"
#include "input/actions.h"
#include "panels/chart/series.h"
#include "panels/find_bar/search.h"
#include "panels/move_controls/panel.h"
#include "panels/tree/cache.h"
#include "settings/settings.h"

namespace moriv::app::help::examples::navigate {

// The chapter's figures, by the index a figure block carries.
enum class NavigateFigure : std::uint8_t {
    Stepping = 0,
    Line = 1,
    Keys = 2,
    Try = 3,
    Walk = 4,
    Autoplay = 5,
    Find = 6,
};

inline constexpr std::uint8_t FIGURE_COUNT = 7;

// The frames' heights (the scripted ones without their play strip).
inline constexpr float STEPPING_HEIGHT = 290;
inline constexpr float SCENE_HEIGHT = 300;  // the Line and Keys figures
inline constexpr float TRY_HEIGHT = 280;
inline constexpr float WALK_HEIGHT = 380;
inline constexpr float AUTOPLAY_HEIGHT = 290;
inline constexpr float FIND_HEIGHT = 318;

// Draws the figure of that index at the full available width and its own height; an index past
// the last figure draws the frame of a figure to come.
void draw(std::uint8_t index, const FigureEnv& env, DemoStore& store);

// The figure's caption texts for the search index, in the interface language and in the order
// the figure shows them. Commands are named by their menu names, never by a key, so that the
// index reads the same whatever the reader's bindings; the walk's per-stop captions and the
// autoplay figure's first one (which name the reader's findings and interval) are left out.
// None for an index past the last figure.
std::vector<std::string> captions(std::uint8_t index);

// The texts the figure shows as the reader meets it, in the reader's keys: a scripted figure's
// step captions in step order, a live figure's caption under it.
std::vector<std::string> shown_captions(std::uint8_t index, const FigureEnv& env, DemoStore& store);

// ---- The scripts.

// One scripted step: the positions the board visits in order (the first shown as the step
// begins) and the command whose key moves it from each to the next (none: another gesture).
struct FigureStep {
    std::vector<game::NodeKey> nodes;
    std::optional<input::actions::Action> action;
};

// Where a step of the script stands at fraction t: its presses fall at 0.18 + 0.55·i/(n − 1)
// for the n − 1 presses of n nodes, the board shows the node after the presses done, and the
// key is drawn down from 0.05 before a press to 0.04 after it. A step of one node never
// presses. An empty list is a programming error.
struct Press {
    game::NodeKey node;
    bool down = false;
    std::size_t done = 0;  // presses made so far
    bool operator==(const Press&) const = default;
};

Press press_schedule(std::span<const game::NodeKey> nodes, float t);

// The key and up to three more positions along first children (fewer where the line ends).
std::vector<game::NodeKey> forward_walk(const game::Game& game, game::NodeKey from);
// The key and the node at most ten first children (forward) or parents further: always two.
std::vector<game::NodeKey> ten_walk(const game::Game& game, game::NodeKey from, bool forward);

// The seven steps and captions of the Stepping figure (keys as the reader's bindings name them).
std::vector<FigureStep> stepping_steps(const demo::Demo& demo);
std::vector<std::string> stepping_captions(const FigureEnv& env);

// The Line figure: back out of the side line, forward into it again, to the start and to the
// end of the line the board came from.
std::vector<FigureStep> line_steps(const demo::Demo& demo);
// Its five captions, each command named by `key_text`.
std::vector<std::string> line_captions(
    const std::function<std::string(input::actions::Action)>& key_text);

// The Keys figure: the commands that move between variations and branches.
std::vector<FigureStep> keys_steps(const demo::Demo& demo,
                                   std::span<const app::panels::tree::TreeCell> cells);
std::vector<std::string> keys_captions(const FigureEnv& env);

// ---- The tree and chart the figures keep.

// The Tree panel's picture of the sample game, laid out once with nothing folded (the game's
// shape is the same in every language); only the line set follows the node shown.
struct TreeLayoutCache {
    app::panels::tree::TreeCache tree;
    std::map<game::NodeKey, std::pair<std::uint32_t, std::uint32_t>> cells;
};

// The layout with its line set through `current`; built on the first call.
const app::panels::tree::TreeLayout& tree_layout(TreeLayoutCache& cache,
                                                 const demo::Demo& demo,
                                                 game::NodeKey current);

// The chart series of the sample game's main line, collected again only when what it was
// collected from changed: the mistake classes, the four findings settings and the ownership
// threshold. Their numbers are compared bit for bit, so a value that is not a number (which
// never equals itself) still counts as the same, and nothing is collected every frame.
struct SeriesCache {
    std::optional<app::panels::chart::ChartSeries> series;
    app::panels::chart::ChartOptions inputs;
    std::uint64_t collections = 0;
};

// The collection options of the figures for the reader's classes and settings.
app::panels::chart::ChartOptions series_options(const moriv::review::MistakeClasses& classes,
                                                const app::settings::Settings& settings);

// Whether two collections' options are the same, their floating-point values bit for bit.
bool same_inputs(const app::panels::chart::ChartOptions& a,
                 const app::panels::chart::ChartOptions& b);

// The series for that findings filter (the chart areas' first filter unless given).
const app::panels::chart::ChartSeries& chart_series(
    SeriesCache& cache,
    const demo::Demo& demo,
    const moriv::review::MistakeClasses& classes,
    const app::settings::Settings& settings,
    const moriv::review::FindingsFilter& filter = {});

// What the findings box of the Move Controls row shows at main-line position h: the finding the
// board stands before (move h + 1) or on (move h), counted from 1 along the line, of all the
// series' findings.
struct FindingsSummary {
    std::optional<std::uint32_t> current;
    std::uint32_t total = 0;
    std::uint32_t flagged = 0;  // the highlights among them
    bool analysed = true;       // every position of the series has a score
    bool operator==(const FindingsSummary&) const = default;
};

FindingsSummary findings_summary(const app::panels::chart::ChartSeries& series, std::size_t h);

// The real Move Controls row in the rectangle for the sample game's node `shown` with the
// findings box of `summary`; its filter button edits `filter`. Answers what the reader asked of
// the row; nothing is done with it here.
app::panels::move_controls::MoveControlsRequests controls_row(
    ImVec2 min,
    ImVec2 max,
    ImGuiID id,
    const FigureEnv& env,
    const demo::Demo& demo,
    game::NodeKey shown,
    const FindingsSummary& summary,
    bool autoplay,
    moriv::review::FindingsFilter& filter);

// ---- The findings walk.

struct WalkSegment {
    std::size_t from = 0;
    input::actions::Action action = input::actions::Action::NextMistake;
    std::size_t to = 0;
    bool operator==(const WalkSegment&) const = default;
};

// The series entries in [first, last) that carry a finding, ascending.
std::vector<std::size_t> finding_moves(const app::panels::chart::ChartSeries& series,
                                       std::size_t first,
                                       std::size_t last);

// What Next Finding does from the empty board, stop after stop (each the position a finding
// was played from, a finding one move ahead skipped), then Previous Finding once and Next Move
// onto that finding.
std::vector<WalkSegment> walk_script(std::span<const std::size_t> findings);

// The caption of a stop at main-line position `index` reached with the command's key: which
// finding the next move is, or that there is none.
std::string walk_steps(const FigureEnv& env,
                       const app::panels::chart::ChartSeries& series,
                       input::actions::Action action,
                       std::size_t index);

// The walk figure's captions: the introduction, then one per segment (or the no-findings text).
std::vector<std::string> walk_captions(const FigureEnv& env,
                                       const app::panels::chart::ChartSeries& series,
                                       std::span<const WalkSegment> segments);

// ---- Autoplay.

struct AutoplayFrame {
    std::size_t index = 0;  // the main-line position shown
    bool lit = false;       // the Autoplay button
    std::optional<input::actions::Action> key;
    bool down = false;
    bool operator==(const AutoplayFrame&) const = default;
};

// The autoplay figure at step s, fraction t; `autoplay_key` says whether Autoplay has a key
// (without one, the start shows no key cap). `last` is the main line's last index.
AutoplayFrame autoplay_frame(std::size_t s, float t, bool autoplay_key, std::size_t last);

std::vector<std::string> autoplay_captions(const FigureEnv& env);

// ---- The live figures' states.

// The Try figure: the node the board shows (move 16 at first).
struct TryState {
    TreeLayoutCache layout;
    std::optional<game::NodeKey> node;
};

// The Find figure: its own search (the query "15" at first), its tree and the node shown (the
// game's last move at first).
struct FindState {
    app::search::SearchState search = [] {
        app::search::SearchState s;
        s.query = "15";
        s.open = true;
        return s;
    }();
    TreeLayoutCache layout;
    std::optional<game::NodeKey> node;
};

// ---- Scene parts.

// The command's key cap centred on (x, y), its menu name under it in the weak text colour.
void action_key(ImDrawList& painter,
                float x,
                float y,
                const FigureEnv& env,
                input::actions::Action action,
                bool pressed);

// "Move N" at the board rectangle's top left.
void move_label(ImDrawList& painter, ImVec2 board_min, const game::Game& game, game::NodeKey node);

// What the tree strip marks besides the game.
struct TreeHighlight {
    game::NodeKey current;
    std::span<const game::NodeKey> matches;
    std::optional<game::NodeKey> current_match;
};

// The Tree panel of the sample game framed inside the rectangle: centred when smaller, clipped
// when larger. Answers the node the reader clicked or dragged onto; the panel's menu commands
// are dropped.
std::optional<game::NodeKey> tree_strip(ImVec2 min,
                                        ImVec2 max,
                                        ImGuiID id,
                                        const demo::Demo& demo,
                                        const FigureEnv& env,
                                        TreeLayoutCache& layout,
                                        const TreeHighlight& highlight);

}  // namespace moriv::app::help::examples::navigate
