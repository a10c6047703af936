#pragma once
// The review chapter's figures: the sample game's numbers move by move, the reader's mistake
// classes as a scale with a marker to drag, the findings bar coming down a class at a time,
// the position of White's only move, the real Summary panel over the sample game's report and
// the accuracy curve with its two players. Every number comes from the sample game's stored
// analysis run through the review's own functions under the reader's classes and findings
// settings; what the reader changes (a move picked, the marker, a count clicked) stays in the
// figure store.
//
// Thread contract: the pure helpers (`move_losses` to `curve_players`) may run on any thread
// but read the catalogue where they name things; `draw` draws, UI thread only.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <imgui.h>

#include "moriv/game/point.h"
#include "moriv/review/classes.h"
#include "moriv/review/report.h"

#include "help/examples/demo.h"
#include "help/examples/figures.h"
#include "help/examples/store.h"
#include "panels/summary/player_text.h"

namespace moriv::app::help::examples::review {

// The chapter's figures, by the index a figure block carries.
enum class ReviewFigure : std::uint8_t {
    Numbers = 0,
    Scale = 1,
    Walk = 2,
    Only = 3,
    Summary = 4,
    Curve = 5,
};

inline constexpr std::uint8_t FIGURE_COUNT = 6;

// The figures' heights, before the rows under them.
inline constexpr float NUMBERS_HEIGHT = 266;
inline constexpr float SCALE_HEIGHT = 190;
inline constexpr float WALK_HEIGHT = 220;
inline constexpr float ONLY_HEIGHT = 320;
inline constexpr float SUMMARY_HEIGHT = 270;
inline constexpr float CURVE_HEIGHT = 210;

// The move the Numbers figure starts on, and the position of White's only move.
inline constexpr std::uint64_t NUMBERS_START = 11;
inline constexpr std::uint64_t ONLY_NODE = 21;

// The scale figure's marker at first, in points.
inline constexpr double SCALE_START = 4.0;

// Draws the figure of that index at the full available width; an index past the last figure
// draws nothing and takes no room.
void draw(std::uint8_t index, const FigureEnv& env, DemoStore& store);

// The figure's caption texts in the interface language, for the search index; none for an
// index past the last figure.
std::vector<std::string> captions(std::uint8_t index);

// One move of the sample game's main line with a known loss: its number (the node's place on
// the line, the root 0), the move, and the points its player lost (negative for a gain).
struct MoveLoss {
    std::uint64_t move_number = 0;
    game::Move move;
    double loss = 0;
};

// The main line's moves whose loss the review can tell, in line order.
std::vector<MoveLoss> move_losses(const demo::Demo& demo);

// A class's colour: the style's colour of that class, the last one past the end, grey when
// the style has none.
ImU32 class_colour(std::span<const ImU32> colours, std::uint64_t index);

// The colour a class's name is written in on its colour: dark when the colour's luma
// (0.299 red + 0.587 green + 0.114 blue, in bytes) is above `light_from`, else white.
ImU32 name_colour_on(ImU32 fill, float light_from);

// ---- The findings walk.

// One pass of the review's lowering of the findings bar: the class, its threshold (0 past the
// classes) and how many moves lost at least that much.
struct WalkPass {
    std::uint64_t class_index = 0;
    double level = 0;
    std::uint64_t count = 0;
    bool operator==(const WalkPass&) const = default;
};

// The passes from the worst class down, ending at the first that keeps `wanted` moves or at
// the lowest class considered, whichever comes first; never empty.
std::vector<WalkPass> walk_passes(std::span<const MoveLoss> losses,
                                  std::span<const double> thresholds,
                                  std::uint64_t wanted,
                                  std::uint64_t floor_class);

// One sentence per pass: a pass the bar goes on from, the last one at the floor with too few
// moves, or the last one that keeps enough.
std::vector<std::string> walk_texts(std::span<const WalkPass> passes,
                                    const moriv::review::MistakeClasses& classes,
                                    std::uint64_t wanted);

// Where the bar stands at a step of the walk and its fraction: it glides from the last pass's
// level (the scale's top at the first step) to this step's in the first 30 % of the step.
double bar_level(std::span<const WalkPass> passes, double top, std::size_t step, float fraction);

// ---- The class scale.

// One class on the scale, best class first: its lower and upper bound in points.
struct ClassSegment {
    std::uint64_t class_index = 0;
    double lower = 0;
    double upper = 0;
    bool operator==(const ClassSegment&) const = default;
};

// The segments of the thresholds (worst first), best class first; the worst class reaches half
// again its threshold, and every segment is at least 0.01 points wide.
std::vector<ClassSegment> class_segments(std::span<const double> thresholds);

// The x of a loss on the scale drawn from x0 to x1, each segment an equal width.
float loss_position(std::span<const ClassSegment> segments, double loss, float x0, float x1);

// The loss at x on that scale (the marker dragged there); none without segments.
std::optional<double> position_loss(std::span<const ClassSegment> segments,
                                    float x,
                                    float x0,
                                    float x1);

// ---- The summary and the curve.

// The sample game's two players as the report names them: Black, then White, no ranks.
std::pair<report::PlayerLabel, report::PlayerLabel> demo_players(const demo::Demo& demo);

// A report kept between frames and the thresholds it was built for.
struct KeptReport {
    std::optional<moriv::review::ReviewReport> report;
    std::vector<double> thresholds;
    // The Summary figure's count filter; none until the reader first clicks a count.
    std::optional<moriv::review::FindingsFilter> filter;
};

// The report for the reader's classes: rebuilt when there is none or the thresholds changed.
const moriv::review::ReviewReport& refresh_report(KeptReport& kept,
                                                  const demo::Demo& demo,
                                                  const moriv::review::MistakeClasses& classes);

// The real Summary panel over the sample game's report in a figure frame of `height`, at most
// 380 wide in its middle; the count the reader clicks is kept in `kept`, `initial` until then.
void summary_scene(const FigureEnv& env,
                   KeptReport& kept,
                   const demo::Demo& demo,
                   float height,
                   const moriv::review::FindingsFilter& initial);

// The Summary panel's filter when none is set: every move, either player.
moriv::review::FindingsFilter initial_filter();

// How many moves a class filter keeps in the report: the player's count of that class, or
// both players' for either. None for a filter on no class, and none for a class the report
// does not hold (a stored filter of a class that no longer exists, which the figure then
// drops).
std::optional<std::uint64_t> kept_count(const moriv::review::ReviewReport& report,
                                        const moriv::review::FindingsFilter& filter);

// One player on the accuracy curve.
struct CurvePlayer {
    std::string text;
    std::uint8_t colour = 0;  // 0 Black, 1 White
    double weighted_loss = 0;
};

// Black's and then White's row, for each player the report has figures of.
std::vector<CurvePlayer> curve_players(const moriv::review::ReviewReport& report,
                                       const report::PlayerLabel& black,
                                       const report::PlayerLabel& white);

// The accuracy curve in the plot rectangle: 121 points for losses of 0 to 6 points in equal
// steps, the accuracy 100 × 0.75^loss percent, loss along x from left to right and accuracy up
// from the bottom (100 % at the top). The curve runs from the top-left corner down to about
// 17.8 % at the right edge.
std::vector<ImVec2> accuracy_curve(float left, float top, float right, float bottom);

// A player's dot on the curve in that rectangle: the loss capped at 6 along x, the accuracy of
// the true loss up.
ImVec2 curve_dot(double weighted_loss, float left, float top, float right, float bottom);

}  // namespace moriv::app::help::examples::review
