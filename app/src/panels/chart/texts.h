#pragma once
// The chart's words: the hover card's texts for a line index, the value-axis labels of each
// measure, the findings strip's note of a mark, and the number texts they are made of (in the
// active language's number format). A missing figure is an em dash, never a zero.
//
// Thread contract: pure functions of their arguments and the catalogue; any thread.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "moriv/review/classes.h"

#include "panels/chart/scale.h"
#include "panels/chart/series.h"

namespace moriv::app::panels::chart {

// U+2014, what an absent value shows.
inline constexpr std::string_view DASH = "\xE2\x80\x94";

// ---- numbers ----

// x with exactly `decimals` (0 to 2) fraction digits in the active language.
std::string format_number(double x, int decimals);
// Black's lead from the leader's side with one decimal: B+3.5, W+0.8, Even.
std::string format_lead(double lead);
// The lead and, when the spread is a positive finite number, " ±" and the spread.
std::string format_lead_stdev(double lead, std::optional<double> stdev);
// A change with a true minus and one decimal: −2.5, +1.0, 0.0.
std::string format_signed_score(double v);
// Points with no decimals when whole, one when a half, two otherwise.
std::string points_text(double points);

// ---- the card ----

struct HoverTexts {
    std::string title;
    std::string score;
    std::string winrate;
    std::string area;
    std::optional<std::pair<std::string, std::uint8_t>> change;  // text, class index
    std::optional<std::string> decided;

    friend bool operator==(const HoverTexts&, const HoverTexts&) = default;
};

namespace render {

// The card's texts for line index i (past the lists: the plain title and dashes).
HoverTexts hover_texts(const ChartSeries& series, std::size_t i);
// The card's score and win-rate texts for line index i.
std::pair<std::string, std::string> point_caption(const ChartSeries& series, std::size_t i);

// ---- the axes ----

std::string score_axis_label(float value);
std::vector<std::pair<float, std::string>> winrate_axis_labels();
// The value ticks of the measure, with their labels, in the measure's own units.
std::vector<std::pair<float, std::string>> axis_labels(Measure measure, float scale, float points);

// ---- the strip ----

// The mark's line on the hover card: Blunder · −12.3 pts, with "low confidence" when hollow.
std::string strip_note(const ChartMark& mark, const review::MistakeClasses& classes);

}  // namespace render
}  // namespace moriv::app::panels::chart
