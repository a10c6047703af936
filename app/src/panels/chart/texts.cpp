/*
 * Turns a ChartSeries into the words the chart shows: the hover card for a line index, the axis
 * labels of a measure and the note of a findings mark. hover_texts does the main work, reading the
 * per-node lists through a bounds-checked lookup, so a short list or an absent value ends as a
 * dash or a plain title. The figures pass through the small number functions at the top, which
 * call the i18n library, and the sentences come from the message catalogue. No state is kept
 * between calls, but the active language decides the result.
 */
#include "panels/chart/texts.h"

#include <algorithm>
#include <cmath>

#include "i18n/class_label.h"
#include "i18n/i18n.h"
#include "i18n/numbers.h"
#include "i18n/units.h"

namespace moriv::app::panels::chart {

namespace {

using i18n::FluentArgs;

// Half away from zero; not a number gives 0.
double round_half_away(double v) {
    // std::round takes halves away from zero: 2.5 gives 3 and -2.5 gives -3. Infinities also give
    // 0.
    return std::isfinite(v) ? std::round(v) : 0.0;
}

// Bounds-checked access: null past the end, otherwise a pointer into the list, valid as long as
// the list isn't changed. Where the entries are optionals, callers test both the pointer and the
// value.
template <class T>
const T* entry(const std::vector<T>& list, std::size_t i) {
    return i < list.size() ? &list[i] : nullptr;
}

std::string digits(std::size_t i) {
    return std::to_string(i);
}

}  // namespace

// The chart's figures are the interface's own number and score texts in the active language.
std::string format_number(double x, int decimals) {
    // The clamp comes before the cast, so that -1 becomes 0 decimals and doesn't wrap to 255.
    return i18n::numbers::format_number(i18n::current_langid(), x,
                                        static_cast<std::uint8_t>(std::clamp(decimals, 0, 2)));
}

std::string format_lead(double lead) {
    return i18n::format_lead(lead);
}

std::string format_lead_stdev(double lead, std::optional<double> stdev) {
    return i18n::format_lead_stdev(lead, stdev);
}

std::string format_signed_score(double v) {
    return i18n::format_signed_score(v);
}

std::string points_text(double points) {
    return i18n::numbers::points_text(points);
}

namespace render {

// Fills the card field by field, each from its own list, so one missing figure leaves the others
// intact.
HoverTexts hover_texts(const ChartSeries& s, std::size_t i) {
    HoverTexts t;
    const auto* vertex = entry(s.vertices, i);
    const auto* colour = entry(s.colors, i);
    // std::vector<bool> holds packed bits and can't give a pointer to an element, so this list is
    // checked by hand and not through entry().
    const bool hidden = i < s.hidden.size() && s.hidden[i];
    // A move needs both a vertex and a colour to be named. Without them index 0 is the start
    // position, and other indices get their number alone.
    if (vertex != nullptr && *vertex && colour != nullptr && *colour != NO_PLAYER) {
        // While the guess is open the title gives the move number only, without colour or vertex.
        if (hidden) {
            t.title = i18n::tr("board-chart-move-hidden", {{"move", digits(i)}});
        } else {
            t.title =
                i18n::tr("board-chart-move-played",
                         {{"move", digits(i)},
                          {"player", std::string(*colour == PLAYER_BLACK ? "black" : "white")},
                          {"is_pass", std::string((*vertex)->is_pass() ? "yes" : "no")},
                          {"vertex", series::vertex_text(**vertex, s.height)}});
        }
    } else if (i == 0) {
        t.title = i18n::tr("board-chart-start");
    } else {
        t.title = i18n::tr("board-chart-move", {{"move", digits(i)}});
    }

    const auto* score = entry(s.score, i);
    if (score != nullptr && *score) {
        const auto* stdev = entry(s.score_stdev, i);
        std::optional<double> spread;
        if (stdev != nullptr && *stdev)
            spread = static_cast<double>(**stdev);
        t.score = format_lead_stdev(static_cast<double>(**score), spread);
    } else {
        t.score = std::string(DASH);
    }

    const auto* winrate = entry(s.winrate, i);
    if (winrate != nullptr && *winrate) {
        const double w = static_cast<double>(**winrate);
        // The rate is Black's chance, but the text is told from the leader's side: 0.3 becomes
        // White with 70.0. Exactly 0.5 counts as Black.
        const bool black = w >= 0.5;
        t.winrate = i18n::tr("board-position-winrate",
                             {{"leader", std::string(black ? "black" : "white")},
                              {"pct", format_number(100.0 * (black ? w : 1.0 - w), 1)}});
    } else {
        t.winrate = std::string(DASH);
    }

    const auto* area = entry(s.areas, i);
    if (area != nullptr && *area) {
        const double komi = static_cast<double>(s.komi);
        // A komi below 0.05 in size is reported to the message as none.
        const bool has_komi = std::fabs(komi) >= 0.05;
        const std::string sign = komi < 0 ? "\xE2\x88\x92" : "+";
        t.area = i18n::tr(
            "board-chart-territory",
            {{"black", format_number(round_half_away(static_cast<double>((*area)->black)), 0)},
             {"white",
              format_number(round_half_away(static_cast<double>((*area)->white) - komi), 0)},
             {"has_komi", std::string(has_komi ? "yes" : "no")},
             {"komi", sign + " " + points_text(std::fabs(komi))}});
    } else {
        t.area = std::string(DASH);
    }

    // The loss and class would say something about the move being guessed, so they stay unset
    // while it is hidden.
    if (!hidden) {
        const auto* loss = entry(s.losses, i);
        const auto* cls = entry(s.classes, i);
        if (loss != nullptr && *loss && cls != nullptr && *cls)
            t.change = std::make_pair(format_signed_score(-static_cast<double>(**loss)), **cls);
    }

    // Both ends of a stretch are inclusive, and the first one holding i is used.
    for (const DecidedRun& r : s.decided) {
        if (r.first <= i && i <= r.last) {
            t.decided = i18n::tr("board-chart-peak",
                                 {{"player", std::string(r.side == 0 ? "black" : "white")},
                                  {"pct", format_number(DECIDED_LEVEL * 100.0, 0)},
                                  {"from", std::to_string(r.first)},
                                  {"to", std::to_string(r.last)}});
            break;
        }
    }
    return t;
}

std::pair<std::string, std::string> point_caption(const ChartSeries& series, std::size_t i) {
    // Builds the whole card and keeps two of its texts, so the caption can't differ from the card.
    HoverTexts t = hover_texts(series, i);
    return {std::move(t.score), std::move(t.winrate)};
}

std::string score_axis_label(float value) {
    // Written as a negated >= so that a value that is not a number also gets the plain zero label.
    if (!(std::fabs(value) >= 0.001F))
        return format_number(0, 0);
    // The sign becomes the leader and the size is rounded to whole points: -20 is White with 20.
    return i18n::tr("board-chart-axis-score",
                    {{"leader", std::string(value > 0 ? "black" : "white")},
                     {"pts", format_number(std::round(std::fabs(static_cast<double>(value))), 0)}});
}

std::vector<std::pair<float, std::string>> winrate_axis_labels() {
    // Heights are on the scale of Black's chance, so White's label sits at 0.25.
    return {{0.75F, i18n::tr("board-chart-axis-winrate", {{"leader", std::string("black")}})},
            {0.5F, i18n::tr("board-chart-axis-winrate", {{"leader", std::string("even")}})},
            {0.25F, i18n::tr("board-chart-axis-winrate", {{"leader", std::string("white")}})}};
}

// scale matters to Points alone and points to Territory alone.
std::vector<std::pair<float, std::string>> axis_labels(Measure measure, float scale, float points) {
    std::vector<std::pair<float, std::string>> out;
    switch (measure) {
        case Measure::Points:
            for (const float v : score_axis_values(scale))
                out.emplace_back(v, score_axis_label(v));
            break;
        case Measure::Winrate:
            out = winrate_axis_labels();
            break;
        case Measure::Territory: {
            const std::string edge = format_number(0, 0);
            // Labels count from the nearer edge, so the ticks at one and three quarters share a
            // text: with 361 points both read 90 and both edges read 0.
            const std::string quarter = format_number(static_cast<double>(points) / 4.0, 0);
            out = {{0.0F, edge},
                   {points / 4.0F, quarter},
                   {points / 2.0F, i18n::tr("board-chart-axis-half")},
                   {points * 3.0F / 4.0F, quarter},
                   {points, edge}};
            break;
        }
    }
    return out;
}

std::string strip_note(const ChartMark& mark, const review::MistakeClasses& classes) {
    const engine::ClassLabel label = engine::class_label(classes, mark.class_index);
    return i18n::tr("review-strip-note",
                    {{"kind", std::string(mark.kind == MARK_HIGHLIGHT ? "highlight" : "mistake")},
                     {"class", label.key},
                     {"name", label.name},
                     {"n", label.n},
                     {"loss", format_signed_score(-static_cast<double>(mark.loss))},
                     {"low", std::string(mark.hollow ? "yes" : "no")}});
}

}  // namespace render
}  // namespace moriv::app::panels::chart
