/*
 * Checks the strings the chart shows: numbers, hover box, axis labels and the note on a marked
 * move. The hover tests fill chosen nodes of a blank series and compare whole strings, so spacing,
 * separators and signs count. Values are held from Black's side, and the texts turn them into a B
 * or W reading.
 */
#include "panels/chart/texts.h"

#include <gtest/gtest.h>

#include "i18n/class_label.h"
#include "panels/chart/series.h"

namespace moriv::app::panels::chart {
namespace {

// A multi-byte minus, not the ASCII hyphen, so expected texts splice it in; typing "-" would fail
// the comparison.
const std::string MINUS = "\xE2\x88\x92";

// A series of `n` nodes with nothing known about them.
ChartSeries blank(std::size_t n) {
    // The key list fixes the length of the series, so tests may write by index only below `n`.
    ChartSeries s = series::empty_series(std::vector<game::NodeKey>(n));
    s.hidden.assign(n, false);
    s.komi = 6.5F;
    s.points = 361;
    return s;
}

TEST(ChartNumbers, LeadsSpreadsAndSignedScores) {
    EXPECT_EQ(format_lead_stdev(3.5, 7.2), "B+3.5 ±7.2");
    // The lead is rounded before the colour is chosen: 0.01 becomes 0.0 and reads as Even.
    EXPECT_EQ(format_lead_stdev(0.01, 4.0), "Even ±4.0");
    EXPECT_EQ(format_lead_stdev(-2.25, std::nullopt), "W+2.2");  // half-even, as the language
    // A spread of zero is dropped just like an absent one.
    EXPECT_EQ(format_lead_stdev(3.5, 0.0), "B+3.5");
    EXPECT_EQ(format_signed_score(-2.5), MINUS + "2.5");
    // −0.04 rounds to zero, and a zero carries neither sign.
    EXPECT_EQ(format_signed_score(-0.04), "0.0");
    EXPECT_EQ(format_signed_score(1.26), "+1.3");
    EXPECT_EQ(points_text(6.5), "6.5");
    EXPECT_EQ(points_text(7), "7");
    EXPECT_EQ(points_text(0.25), "0.25");
    EXPECT_EQ(format_number(1234.5, 0), "1,234");  // grouping of the active language
}

TEST(ChartHoverTexts, TitlesOfEachKindOfNode) {
    ChartSeries s = blank(40);
    // Columns and rows count from 0 at the top left and the letters skip I: column 15 is Q, and
    // row 3 is 19 − 3 = 16.
    s.vertices[37] = game::Vertex::at({15, 3});  // Q16
    s.colors[37] = PLAYER_BLACK;
    s.vertices[38] = game::Vertex::pass();
    s.colors[38] = PLAYER_WHITE;
    s.vertices[36] = game::Vertex::at({3, 15});  // D4
    s.colors[36] = PLAYER_WHITE;
    s.hidden[36] = true;
    EXPECT_EQ(render::hover_texts(s, 0).title, "Start");
    EXPECT_EQ(render::hover_texts(s, 12).title, "Move 12");  // a setup node
    EXPECT_EQ(render::hover_texts(s, 37).title, "Move 37 · B Q16");
    EXPECT_EQ(render::hover_texts(s, 38).title, "Move 38 · W pass");
    EXPECT_EQ(render::hover_texts(s, 36).title, "Move 36 · —");
    EXPECT_EQ(render::hover_texts(s, 1200).title, "Move 1200");  // past the lists: no grouping
    const HoverTexts past = render::hover_texts(s, 1200);
    EXPECT_EQ(past.score, "—");
    EXPECT_EQ(past.winrate, "—");
    EXPECT_EQ(past.area, "—");
}

TEST(ChartHoverTexts, FiguresAndTheChange) {
    ChartSeries s = blank(40);
    s.score[5] = 3.5F;
    s.score_stdev[5] = 7.2F;
    s.winrate[5] = 0.5F;
    // Black's 49.9% is shown as White's 50.1%, while an exact 50% goes to Black.
    s.winrate[6] = 0.499F;
    s.losses[5] = 2.5F;
    s.classes[5] = 3;
    // White's count includes komi, which the text splits off again: 187.5 − 6.5 = 181.
    s.areas[5] = AreaCount{180, 187.5F};
    const HoverTexts t = render::hover_texts(s, 5);
    EXPECT_EQ(t.score, "B+3.5 ±7.2");
    EXPECT_EQ(t.winrate, "B 50.0%");
    EXPECT_EQ(render::hover_texts(s, 6).winrate, "W 50.1%");
    EXPECT_EQ(t.area, "B 180 · W 181 + 6.5");
    ASSERT_TRUE(t.change);
    EXPECT_EQ(*t.change, std::make_pair(MINUS + "2.5", std::uint8_t{3}));
    EXPECT_EQ(render::point_caption(s, 5), std::make_pair(t.score, t.winrate));

    // At the guessed move the figures stay but the change goes.
    s.hidden[5] = true;
    const HoverTexts hidden = render::hover_texts(s, 5);
    EXPECT_EQ(hidden.change, std::nullopt);
    EXPECT_EQ(hidden.score, t.score);

    s.komi = 0;
    s.areas[7] = AreaCount{180, 181};
    EXPECT_EQ(render::hover_texts(s, 7).area, "B 180 · W 181");
    // Negative komi is taken off the same way, 175.5 + 5.5 = 181, and shown with a minus; zero
    // komi drops the term.
    s.komi = -5.5F;
    s.areas[7] = AreaCount{180, 175.5F};
    EXPECT_EQ(render::hover_texts(s, 7).area, "B 180 · W 181 " + MINUS + " 5.5");
}

TEST(ChartHoverTexts, TheDecidedStretch) {
    ChartSeries s = blank(200);
    // Each stretch is first move, last move and colour, with both ends included: 199 still reads,
    // while 165 falls between the two.
    s.decided = {{120, 161, 0}, {170, 199, 1}};
    EXPECT_EQ(render::hover_texts(s, 140).decided,
              std::optional<std::string>("Black held ≥95% from move 120 to move 161"));
    EXPECT_EQ(render::hover_texts(s, 165).decided, std::nullopt);
    EXPECT_EQ(render::hover_texts(s, 199).decided,
              std::optional<std::string>("White held ≥95% from move 170 to move 199"));
}

TEST(ChartAxisLabels, EachMeasure) {
    using Labels = std::vector<std::pair<float, std::string>>;
    EXPECT_EQ(render::axis_labels(Measure::Points, render::score_scale({}), 361),
              (Labels{{0, "0"}, {10, "B+10"}, {-10, "W+10"}}));
    EXPECT_EQ(render::axis_labels(Measure::Winrate, 11, 361),
              (Labels{{0.75F, "B 75%"}, {0.5F, "50%"}, {0.25F, "W 75%"}}));
    // The labels sit at quarters of 361 and count from the nearer edge, so 270.75 reads as 361 −
    // 270.75 = 90.25, shown as 90.
    EXPECT_EQ(render::axis_labels(Measure::Territory, 11, 361),
              (Labels{{0, "0"}, {90.25F, "90"}, {180.5F, "half"}, {270.75F, "90"}, {361, "0"}}));
}

TEST(ChartStripNote, KindsClassesAndConfidence) {
    const review::MistakeClasses defaults = review::classes::defaults();
    EXPECT_EQ(render::strip_note(ChartMark{12.3F, 0, MARK_LOSS, false, 0}, defaults),
              "Blunder · " + MINUS + "12.3 pts");
    EXPECT_EQ(render::strip_note(ChartMark{3.2F, 2, MARK_LOSS, true, 1}, defaults),
              "Inaccuracy · " + MINUS + "3.2 pts · low confidence");
    // A negative loss is a gain, so −1.0 prints as +1.0.
    EXPECT_EQ(render::strip_note(ChartMark{-1.0F, 4, MARK_HIGHLIGHT, false, 0}, defaults),
              "Highlight · +1.0 pts");

    review::MistakeClasses named = defaults;
    named.names[1] = "Oops";
    // Changing the name alone moves class 1 from "mistake" to "custom". With three thresholds,
    // index 2 is the last class and becomes "best".
    EXPECT_EQ(engine::class_label(named, 1).key, "custom");
    EXPECT_EQ(engine::class_label(defaults, 1).key, "mistake");
    EXPECT_EQ(engine::class_label(defaults, 7).key, "extra");
    EXPECT_EQ(engine::class_label(review::classes::from_thresholds({12, 3, 0}), 2).key, "best");
}

}  // namespace
}  // namespace moriv::app::panels::chart
