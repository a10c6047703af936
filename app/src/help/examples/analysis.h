#pragma once
// The analysis chapter's figures: the whole-game rounds raising every move of the line to the
// full search, a region and an exclusion drawn on the sample game with the candidates they
// give, the notice that a file was analyzed with another model, a guess judged in guess mode, the
// engine icon in each of its states and the popover of an engine that failed. Each plays on the
// reader's own visits budgets, keys, board style and progress-bar look; what a figure builds (its
// analyses, its transformed diagrams) stays in the figure store, and the buttons drawn in a figure
// change nothing outside it.
//
// Thread contract: the pure helpers (`stagger` to `indicator_grid_height`) may run on any thread,
// but those that name things read the catalogue; `draw` and `progress_strip` draw, UI thread only.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <imgui.h>

#include "moriv/game/geometry.h"
#include "moriv/review/analyses.h"

#include "board/guess.h"
#include "board/region_transform.h"
#include "help/examples/demo.h"
#include "help/examples/figures.h"
#include "help/examples/store.h"
#include "input/actions.h"
#include "panels/chart/series.h"
#include "panels/engine_status/texts.h"
#include "settings/settings.h"
#include "ui/icons.h"
#include "windows/reanalyze/window.h"

namespace moriv::app::help::examples::analysis {

// The chapter's figures, by the index a figure block carries.
enum class AnalysisFigure : std::uint8_t {
    Spread = 0,
    Modes = 1,
    Sweep = 2,
    Verify = 3,
    Reanalyze = 4,
    ModelNotice = 5,
    Regions = 6,
    Transforms = 7,
    Guess = 8,
    Indicators = 9,
    FailedPopover = 10,
};

inline constexpr std::uint8_t FIGURE_COUNT = 11;

// The heights of the built figures' frames, before the strip under them.
inline constexpr float SPREAD_HEIGHT = 288;
inline constexpr float MODES_HEIGHT = 262;
inline constexpr float SWEEP_HEIGHT = 228;
inline constexpr float VERIFY_HEIGHT = 200;
inline constexpr float REANALYZE_HEIGHT = 262;
inline constexpr float REGIONS_HEIGHT = 300;
// Tall enough for the popover of the sample failure to show its buttons and its link whole.
inline constexpr float GUESS_HEIGHT = 280;
inline constexpr float TRANSFORMS_HEIGHT = 250;
inline constexpr float MODEL_NOTICE_HEIGHT = 124;
inline constexpr float FAILED_POPOVER_HEIGHT = 316;
// The indicator grid: rows of this height, five cells a row.
inline constexpr float INDICATOR_ROW_HEIGHT = 78;
inline constexpr std::size_t INDICATOR_COLUMNS = 5;

// Draws the figure of that index at the full available width; an index past the last figure
// draws nothing and takes no room. A figure not built yet draws the frame saying it comes
// later.
void draw(std::uint8_t index, const FigureEnv& env, DemoStore& store);

// The figure's caption texts in the interface language as a build with `engine` shows them,
// for the search index; none for an index past the last figure or a figure not built yet.
std::vector<std::string> captions(std::uint8_t index, const EngineFacts& engine);

// ---- Shared pieces.

// A scattered but repeatable number 0..999 of a seed: the seed turned left by 13 bits, XOR
// 0x9E3779B9, modulo 1000.
std::uint32_t stagger(std::uint32_t seed);

// The smoothstep of x clamped to [0, 1]; a NaN gives 0.
float ease(float x);

// The thin strip under the menu bar as the reader's settings draw it: the track over the whole
// rectangle and, while running with a fraction above 0, the share done in the progress bar's
// wash. The wash moves, and asks the store for the next frame, when a store is given and
// Animations is on with a look that moves; without a store (a figure held still) it stands.
void progress_strip(ImVec2 min,
                    ImVec2 max,
                    bool running,
                    float fraction,
                    const settings::Settings& settings,
                    DemoStore* store);

// The box a rectangle of points covers on the board: the corner points' centres, grown by half
// a cell on every side. Corners may come in any order.
std::pair<ImVec2, ImVec2> region_rect(const game::BoardGeometry& geometry,
                                      std::array<std::uint8_t, 4> points);

// A copy of the node's analysis in the sample game as the one entry of a fresh table; the
// table is empty when the sample has no analysis of the node.
moriv::review::Analyses single_node(const demo::Demo& demo, game::NodeKey node);

// A count of visits rounded and held within 0 … 4,294,967,295; a NaN gives 0.
std::uint32_t held_visits(double visits);

// round(factor × visits), held the same way.
std::uint32_t scaled_visits(double factor, std::uint32_t visits);

// ---- Whole-game rounds.

// The visits of the quick pass (at least 1) and of the full search (at least the quick pass).
struct Budgets {
    std::uint32_t fast = 1;
    std::uint32_t max = 1;
    bool operator==(const Budgets&) const = default;
};

Budgets budgets(const settings::EngineSection& engine);

// How many rounds of one quick pass each lift the line from the quick pass to the full
// search: (max − fast) / fast rounded up, at least 1.
std::uint32_t sweep_rounds(const Budgets& b);

// Where the rounds stand at figure time t (0 ≤ t < 4): running from 1.2 to 3.3, the current
// round (0-based, R once all are done) and how far it has gone.
struct SweepAt {
    bool running = false;
    std::uint32_t round = 0;
    float round_fraction = 0;
};

SweepAt sweep_at(float t, const Budgets& b);

// The 25 bars, one per position of the sample line, as visits at figure time t: the position
// on the board (9) always at the full search; the others at the quick pass before the rounds,
// then rising a round at a time, each bar a little later than its neighbour in the same
// scattered order every loop, all at the full search once the rounds are done.
std::vector<float> sweep_bar_heights(float t, const Budgets& b);

// The figure's four step captions, the second naming the reader's key for the command.
std::vector<std::string> sweep_captions(const FigureEnv& env);

// ---- Where the search goes.

// The four step captions: the position searched deeply, the line's quick passes, another move
// searched deeply, all done.
std::vector<std::string> spread_captions();

// The script at figure time t (0 ≤ t < 4): whether the reader has gone to move 14 (from 2.1),
// how far the first position's deep search has gone (from 0.05 to 1.55) and the second's
// (from 2.15 to 3.25), each on the ease curve.
struct SpreadAt {
    float t = 0;
    bool moved = false;
    float open = 0;
    float deep = 0;
};

SpreadAt spread_at(float t);

// The line's positions searched deeply: 9 first, 14 once the reader has moved there.
inline constexpr std::size_t SPREAD_FIRST = 9;
inline constexpr std::size_t SPREAD_SECOND = 14;

// The position the board shows: 9, or 14 once moved.
std::size_t spread_current(const SpreadAt& at);

// The visits of each of the `w` positions of the line: the first climbing to the full search,
// every other one its quick pass at its own scattered moment between 0.3 and 1.7, and the
// second from its quick pass to the full search once moved.
std::vector<float> spread_visits(const SpreadAt& at, const Budgets& b, std::size_t w);

// The searches done and the searches asked for: one per position of the line, one more once
// the reader has moved.
struct SearchCount {
    std::size_t done = 0;
    std::size_t total = 0;
    bool operator==(const SearchCount&) const = default;
};

SearchCount spread_searches(const SpreadAt& at, const std::vector<float>& visits);

// The line's positions being searched now (the chart washes them).
std::unordered_set<game::NodeKey> marked_moves(const SpreadAt& at,
                                               const std::vector<float>& visits,
                                               std::span<const game::NodeKey> line);

// The chart series as far as the searches have gone: a position not searched yet shows no
// values, a move whose position or the one before is not searched yet no loss, every loss
// found is judged on the quick pass (its mark hollow), and the decided stretches wait for the
// whole line.
app::panels::chart::ChartSeries spread_series(const app::panels::chart::ChartSeries& series,
                                              const std::vector<float>& visits);

// ---- The analysis modes.

// One step of the modes figure: the command clicked and its caption.
struct ModeStep {
    input::actions::Action action = input::actions::Action::Deeper;
    std::string caption;
};

// Analyze Deeper, Find Alternatives, Equalize Visits and Stop, with their captions.
std::vector<ModeStep> mode_steps();

// The commands of the figure's mode bar, left to right.
inline constexpr std::array<input::actions::Action, 5> MODE_BAR{
    input::actions::Action::Deeper, input::actions::Action::Alternatives,
    input::actions::Action::Equalize, input::actions::Action::Sweep,
    input::actions::Action::StopAll};

// What the modes figure shows at a step and its fraction: the lit command (none before the
// first click and at Stop), the visits factor, how many Find Alternatives passes have joined
// and how far Equalize Visits has spread the visits.
struct ModesAt {
    std::optional<input::actions::Action> lit;
    float factor = 1;
    std::uint32_t passes = 0;
    float share = 0;
    bool operator==(const ModesAt&) const = default;
};

ModesAt modes_at(std::size_t step, float fraction);

// The empty points off the edge lines that no candidate plays, row by row, in the scattered
// order of their stagger keys (stable).
std::vector<game::Point> free_points(const game::Board& position,
                                     const moriv::review::NodeAnalysis& analysis);

// The sample position after 14 moves as the modes have left it at `at`: its visits times the
// factor, a candidate of 70 visits for each alternative pass, one of a visit for each move
// Equalize Visits adds, the visits drawn towards an equal share, the root's visits their sum.
moriv::review::Analyses modes_analysis(const demo::Demo& demo, const ModesAt& at);

// ---- Verify findings.

// The four step captions, the second naming the reader's key for Verify Findings.
std::vector<std::string> verify_captions(const FigureEnv& env);

// The series' findings: the indices of the points that carry a mark.
std::vector<std::size_t> finding_indices(const app::panels::chart::ChartSeries& series);

// When finding j of n is verified: between t = 1.6 and 3.1, in order along the game.
float verified_at(std::size_t j, std::size_t n);

// The series at time t with the findings not yet verified hollow, and the moves being
// searched (each finding not verified yet and the move before it, from t = 1.25); the progress
// strip's state.
struct VerifyAt {
    app::panels::chart::ChartSeries series;
    std::unordered_set<game::NodeKey> searching;
    bool running = false;
    float fraction = 0;
};

VerifyAt verify_at(const app::panels::chart::ChartSeries& series, float t);

// ---- The Re-analyze Game window.

// The window's fields as the figure keeps them: the reader's Max visits the first time it is
// drawn, the whole game, every move; from then on what the reader set in the figure.
struct ReanalyzeFigure {
    windows::reanalyze::ReanalyzeState fields;
    bool built = false;
};

ReanalyzeFigure reanalyze_sample(const settings::EngineSection& engine);

// The sample game's last move number: the main line's length less one, 0 for a bare root.
std::uint32_t last_move_number(const demo::Demo& demo);

// The window's title and its fields' names and note, for the search.
std::vector<std::string> reanalyze_captions();

// ---- Region transforms.

// The diagram the transforms play on, and the region drawn on it: columns 1 to 4, rows 5 to 8.
inline constexpr std::string_view TRANSFORM_DIAGRAM =
    "\n    .........\n    .........\n    ......X..\n    ......O..\n    .........\n"
    "    .XX......\n    .O.X.O...\n    ..OO.....\n    ....X....\n";
inline constexpr std::array<std::uint8_t, 4> TRANSFORM_REGION{1, 5, 4, 8};

// One step of the figure: the Move tool's key, the transform, and the Tools panel's button for
// it (its name and icon).
struct TransformStep {
    std::string caption;
    std::string key;
    region_transform::RegionCommand transform = region_transform::RegionCommand::Rotate;
    std::string name;
    ui::Icon icon = ui::Icon::Rotate;
};

// Turn, mirror left to right, top to bottom, across the diagonal, swap the colours.
std::vector<TransformStep> transform_steps();

// One stone of the region on its way: its colour (0 black, 1 white) and point before and after.
struct StoneGlide {
    std::uint8_t colour_before = 0;
    std::uint8_t x0 = 0;
    std::uint8_t y0 = 0;
    std::uint8_t x1 = 0;
    std::uint8_t y1 = 0;
    std::uint8_t colour_after = 0;
    bool operator==(const StoneGlide&) const = default;
};

// What a step shows: the stones that glide, the diagram without them, the diagram after the
// transform and the region's rectangle after it.
struct TransformFrame {
    std::vector<StoneGlide> glides;
    game::Board lifted;
    game::Board after;
    std::array<std::uint8_t, 4> region_after{};
};

// The frame of a transform made by the Move tool's own region transform; none when it refuses
// (or the diagram does not read).
std::optional<TransformFrame> transform_frame(region_transform::RegionCommand transform);

// One frame per step, in step order.
std::vector<std::optional<TransformFrame>> transform_frames(
    const std::vector<TransformStep>& steps);

// ---- Regions.

// The figure's three analyses of the position after 14 moves: as the sample game has it, with
// the region's four candidates ranked first (the others moved behind them), and with the
// candidates inside the exclusion moved behind the rest.
struct RegionTables {
    moriv::review::Analyses before;
    moriv::review::Analyses region;
    moriv::review::Analyses excluded;
    game::NodeKey node{};
    bool built = false;
};

RegionTables region_tables(const demo::Demo& demo);

// The region (5, 5)–(8, 8) and the exclusion (2, 5)–(4, 8), as [x1, y1, x2, y2].
inline constexpr std::array<std::uint8_t, 4> REGION_POINTS{5, 5, 8, 8};
inline constexpr std::array<std::uint8_t, 4> EXCLUSION_POINTS{2, 5, 4, 8};

// What the regions figure shows at a step and its fraction: which table (0 before, 1 region,
// 2 exclusion), which rectangle stands on the board (0 none, 1 the region, 2 the exclusion)
// and which tool is in hand (0 Region, 1 Exclude Region).
struct RegionsAt {
    std::uint8_t table = 0;
    std::uint8_t overlay = 0;
    std::uint8_t tool = 0;
    bool operator==(const RegionsAt&) const = default;
};

RegionsAt regions_at(std::size_t step, float fraction);

std::vector<std::string> region_captions();

// ---- Engine indicator states.

// The states the grid shows, in cell order: downloading at 42 %, installing, testing,
// starting, loading the model, tuning, ready, restarting, failed, no engine; without the
// download in a build that downloads nothing, and without the install and its test too where
// no installer brought an engine either.
std::vector<app::panels::engine_status::IndicatorText> indicator_samples(const EngineFacts& engine);

// A sample's label: its text, or the ready text when it has none.
std::string indicator_label(const app::panels::engine_status::IndicatorText& sample);

// The grid's height for n samples: a row of 78 for every five, none for none.
float indicator_grid_height(std::size_t samples);

// ---- Analysis made with another model.

// The models of the sample notice: the one the file was analyzed with and the one running.
inline constexpr std::string_view SAMPLE_STORED_MODEL = "kata1-b18c384nbt-s9996604416";
inline constexpr std::string_view SAMPLE_RUNNING_MODEL = "kata1-b28c512nbt-s8209287936";

// The notice that the file's analysis came from another model, with the sample names.
std::string model_notice_text();

// ---- The failed engine's popover.

// The icon of an engine that failed.
app::panels::engine_status::IndicatorText failed_indicator();

// What the popover of the failed sample engine says: the failure, KataGo's last two lines and
// the remedies Try again and Use the CPU backend, or Choose… in a build that downloads nothing.
app::panels::engine_status::Banner failure_sample(const EngineFacts& engine);

// ---- Guess mode.

// The point the sample guess takes: F4 on the sample game's board.
inline constexpr game::Point GUESS_POINT{5, 5};

// The four step captions: hidden, judging, the reveal and the score.
std::vector<std::string> guess_steps();

// The guess figure's state: the position after nine moves, its analysis with the guessed move
// added, the judged guess and the running score before and after it.
struct GuessFigure {
    game::NodeKey node{};
    moriv::review::Analyses analyses;
    app::board::GuessOutcome outcome;
    app::board::QuizTally before;
    app::board::QuizTally after;
    bool built = false;
};

GuessFigure guess_figure_state(const demo::Demo& demo,
                               const moriv::review::MistakeClasses& classes);

}  // namespace moriv::app::help::examples::analysis
