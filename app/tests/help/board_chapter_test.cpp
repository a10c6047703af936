// The board chapter's figures as a reader meets them on a help page: each drawn by its index
// through the figure block's own entry, on the injected clock, next to a live program whose
// record, review, settings, keys, clipboard and data folder they must never touch (the table
// runs of chapter_figures.h), and the pieces its scripted figures are made of.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "moriv/game/board.h"
#include "moriv/review/analysis.h"

#include "board/figure.h"
#include "help/chapter_figures.h"
#include "help/examples/board.h"
#include "help/examples/boards.h"
#include "help/examples/demo.h"
#include "i18n/i18n.h"

namespace moriv::app::help::examples::board_chapter_tests {
namespace {

using board::BoardFigure;
using chapter_figures::Case;

// Both enum values are narrowed to bytes. The second is what the caption lookups below receive as
// `f.index`, so a figure's enum value doubles as its index in the chapter.
HelpFigure board_figure(BoardFigure figure) {
    return {static_cast<std::uint8_t>(Family::Board), static_cast<std::uint8_t>(figure)};
}

// Each row gives a figure, its height in points and, for three of them, a further count. For the
// wheel steps that 3 agrees with steps 0 to 2 traced further down. A figure that changes height
// needs its row changed too, and a new figure joins both table runs by getting a row here.
const Case CASES[] = {
    {board_figure(BoardFigure::Reading), 320},
    {board_figure(BoardFigure::WheelSteps), 300, 3},
    {board_figure(BoardFigure::MarkerAnatomy), 360},
    {board_figure(BoardFigure::MarkerText), 300},
    {board_figure(BoardFigure::LinePreview), 320, 3},
    {board_figure(BoardFigure::Ownership), 380},
    {board_figure(BoardFigure::Policy), 380},
    {board_figure(BoardFigure::EvalDots), 410},
    {board_figure(BoardFigure::Letters), 300, 4},
    {board_figure(BoardFigure::Buttons), 300},
    {board_figure(BoardFigure::BoardThemes), 290},
    {board_figure(BoardFigure::StoneThemes), 170},
    {board_figure(BoardFigure::LastMoveMarks), 170},
};

// Adds nothing of its own: the set-up and both table runs come from the shared fixture, and the
// subclass just gives this chapter's tests their own suite name.
class BoardChapter : public chapter_figures::ChapterFigures {};

TEST_F(BoardChapter, EachFigureDrawsInItsHeightWithItsCaptionsAndScriptedOnesKeepTheirClock) {
    // The shared run knows no chapter's texts, so the caption lookup is handed in as a function of
    // the figure.
    each_figure_draws_in_its_height_and_keeps_its_clock(
        CASES, [](HelpFigure f) { return board::captions(f.index); });
}

TEST_F(BoardChapter, ClicksAllOverTheFiguresLeaveTheProgramAsItWas) {
    clicks_all_over_leave_the_program_as_it_was(CASES);
}

TEST(BoardChapterCaptions, TheChaptersTextsInTheirOrder) {
    // Captions come out in the current locale, and the expected texts below are English.
    i18n::set_locales({"en"});
    using V = std::vector<std::string>;
    EXPECT_EQ(board::captions(static_cast<std::uint8_t>(BoardFigure::Policy)), V{"Move"});
    // Compared with the labels built from the button list itself, so adding or reordering layer
    // buttons needs no change here. The next check then pins how such labels are made: the first
    // text of each action, in the order given.
    EXPECT_EQ(board::captions(static_cast<std::uint8_t>(BoardFigure::Buttons)),
              board::button_labels({board::LAYER_BUTTONS.begin(), board::LAYER_BUTTONS.end()}));
    EXPECT_EQ(board::button_labels(
                  {input::actions::Action::TogglePolicy, input::actions::Action::ToggleCandidates}),
              (V{input::actions::texts(input::actions::Action::TogglePolicy).first,
                 input::actions::texts(input::actions::Action::ToggleCandidates).first}));
    EXPECT_EQ(board::captions(static_cast<std::uint8_t>(BoardFigure::BoardThemes)),
              (V{"Kaya", "Light wood", "Walnut", "Slate", "Paper", "Night"}));
    EXPECT_EQ(board::captions(static_cast<std::uint8_t>(BoardFigure::StoneThemes)),
              (V{"Flat", "Worn", "Glossy", "Night"}));
    EXPECT_EQ(board::captions(static_cast<std::uint8_t>(BoardFigure::LastMoveMarks)),
              (V{"Ring", "Corner flag", "Move number", "None"}));
    EXPECT_EQ(board::captions(static_cast<std::uint8_t>(BoardFigure::MarkerAnatomy)).size(), 7u);
    EXPECT_EQ(board::wheel_steps().back(),
              "Shift and a click on a stone go to the move that placed it.");
    // The count is one past the last valid index. An index out of range yields an empty list,
    // which is why the loop below can treat an empty list as a figure without captions.
    EXPECT_TRUE(board::captions(board::FIGURE_COUNT).empty());
    // Every figure of the chapter has its captions.
    for (std::uint8_t i = 0; i < board::FIGURE_COUNT; ++i)
        EXPECT_FALSE(board::captions(i).empty()) << static_cast<int>(i);
}

// The move shown depends on nothing but the step and the time within it, so rows can be checked in
// any order without drawing a frame.
TEST(BoardChapterCaptions, TheWheelStepsFigureStepsThreeNotchesEachWayThenJumpsToMoveThree) {
    struct Row {
        std::size_t step;
        float t;
        std::size_t move;
    };

    // Steps 0 and 1 change the move at 0.15, 0.4 and 0.65, and the boundary itself already counts:
    // 0.149 still shows move 10, 0.15 shows 11. Step 0 climbs from 10 to 13, step 1 starts where
    // it ended and returns to 10, and step 2 holds 10 until 0.5, then jumps to 3.
    for (const Row r : {Row{0, 0.0F, 10}, Row{0, 0.149F, 10}, Row{0, 0.15F, 11}, Row{0, 0.4F, 12},
                        Row{0, 0.65F, 13}, Row{0, 0.99F, 13}, Row{1, 0.0F, 13}, Row{1, 0.15F, 12},
                        Row{1, 0.4F, 11}, Row{1, 0.65F, 10}, Row{2, 0.49F, 10}, Row{2, 0.5F, 3}}) {
        // The checks share one line in a loop, so a failure is told apart by the step and time
        // added here.
        SCOPED_TRACE(::testing::PrintToString(r.step) + " " + ::testing::PrintToString(r.t));
        EXPECT_EQ(board::wheel_steps_move({r.step, r.t}), r.move);
    }
}

// A candidate of a made-up list: its move, visits and engine order.
moriv::review::ClassifiedCandidate candidate(const char* point,
                                             std::uint32_t visits,
                                             std::uint32_t order) {
    moriv::review::ClassifiedCandidate c;
    c.mv = game::Vertex::at(kit::sgf_point(point));
    c.visits = visits;
    c.order = order;
    // Loss grows with rank, 0, 0.5, 1.0 and so on, so the last candidate of a list has a loss that
    // can be recognised when it is copied.
    c.loss = 0.5 * order;
    return c;
}

TEST(BoardChapterAnatomy, PretendLowVisitMarkersTakeFreePointsAndOthersLeaveBestAndNextOut) {
    game::Board board(9, 9);
    board.put(kit::sgf_point("bh"), 1);
    // The visits are chosen around the cutoff of 10: "dd" sits exactly on it, the others well
    // above.
    const std::vector<moriv::review::ClassifiedCandidate> list{
        candidate("cc", 500, 0), candidate("dd", 10, 1), candidate("ee", 40, 2)};
    // One pair for each case: "fh" and "ah" are free, "bh" is occupied, and "ee" is already in the
    // list.
    const kit::ValuedText pairs[] = {{"fh", 6}, {"bh", 8}, {"ee", 3}, {"ah", 9}};
    const auto added = board::low_visit_markers(pairs, board, list);
    // "bh" holds a stone and "ee" is a candidate's: the other two, ranked after the last.
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(added[0].mv, game::Vertex::at(kit::sgf_point("fh")));
    EXPECT_EQ(added[0].visits, 6u);
    // Ranks continue from the list's last order, 2, and skipped pairs use up none: "fh" gets 3 and
    // "ah" gets 4.
    EXPECT_EQ(added[0].order, 3u);
    EXPECT_EQ(added[1].mv, game::Vertex::at(kit::sgf_point("ah")));
    EXPECT_EQ(added[1].order, 4u);
    // The loss is taken over from the last candidate, here 1.0, and does not keep growing with the
    // new ranks.
    EXPECT_EQ(added[1].loss, list.back().loss);
    // With no candidates there is nothing to rank after, so no markers are made up even though
    // free points remain.
    EXPECT_TRUE(board::low_visit_markers(pairs, board, {}).empty());

    // Exactly 10 visits counts; the best and the next move never do; none excludes nothing.
    const auto others = board::other_candidates(list, list[0].mv, list[2].mv);
    ASSERT_EQ(others.size(), 1u);
    EXPECT_EQ(others[0].mv, list[1].mv);
    EXPECT_EQ(board::other_candidates(list, std::nullopt, std::nullopt).size(), 3u);
    // The added markers have 6 and 9 visits, both under 10, so the visit cutoff alone removes
    // them.
    EXPECT_TRUE(board::other_candidates(added, std::nullopt, std::nullopt).empty());
}

TEST(BoardChapterAnatomy, TheSampleGamesMoveFourteenGivesEveryPartItsOwnPoint) {
    i18n::set_locales({"en"});
    settings::Settings s;
    FigureEnv env;
    // The environment holds a pointer to the local settings, which therefore have to outlive each
    // call that uses it.
    env.settings = &s;
    demo::Demo d = demo::Demo::create();
    const game::NodeKey node = d.node_at(14);
    const board::AnatomyPoints p = board::anatomy_points(d, node, env);
    // Stops the test here if a part has no point, since the checks below dereference these
    // optionals.
    ASSERT_TRUE(p.best && p.next && p.other && p.halo && p.low);
    EXPECT_NE(*p.best, *p.next);
    EXPECT_NE(*p.other, *p.best);
    // The next move is the one played in the game, read from the node's first child, and not an
    // engine suggestion.
    EXPECT_EQ(p.next, d.game.node_move(d.game.entry(node).children().front())->point());
    for (const auto& c : p.candidates)
        if (c.mv.point() == p.low) {
            EXPECT_LT(c.visits, 10u);
        }
    // Without an analysis: no markers at all, but still the next move.
    d.analyses.clear();
    const board::AnatomyPoints none = board::anatomy_points(d, node, env);
    EXPECT_TRUE(none.candidates.empty());
    // These four are derived from the candidates, so they vanish with the analysis. The next move
    // comes from the game tree and stays the same.
    EXPECT_FALSE(none.best || none.other || none.halo || none.low);
    EXPECT_EQ(none.next, p.next);
}

TEST(BoardChapterMenu, TheMenuOffersTheCandidatesLineOrTheStonesMoveWithTheLayersTicked) {
    i18n::set_locales({"en"});
    using board::MenuRowKind;
    const auto over_candidate = board::board_menu_rows(0, "E5", "F7", false);
    const auto over_stone = board::board_menu_rows(2, "E5", "F7", true);
    // The stone's menu is one row longer because of its "Go to Move" row at index 1.
    EXPECT_EQ(over_candidate.size(), 24u);
    ASSERT_EQ(over_stone.size(), 25u);
    EXPECT_EQ(over_candidate[0].label, "Add E5's Variation");
    EXPECT_TRUE(over_candidate[0].on);
    EXPECT_EQ(over_stone[0].label, "Add Variation");
    EXPECT_FALSE(over_stone[0].on);
    EXPECT_EQ(over_stone[1].label, "Go to Move 5 (F7)");
    EXPECT_TRUE(over_stone[1].on);
    // The sliders show the display defaults; the Ownership check follows the layer.
    const auto row = [](const std::vector<board::MenuRow>& rows, const std::string& label) {
        const auto it = std::find_if(rows.begin(), rows.end(),
                                     [&](const board::MenuRow& r) { return r.label == label; });
        // A fatal assertion cannot be used in a lambda that returns a value. A missing label is
        // therefore reported here, and an empty row is returned so that the end iterator is never
        // dereferenced.
        EXPECT_NE(it, rows.end()) << label;
        return it == rows.end() ? board::MenuRow{} : *it;
    };
    EXPECT_EQ(row(over_candidate, "Candidate threshold").value, "1.2");
    // The fraction is the slider's filled share: 1.2 of a span of 10.1, about 0.119.
    EXPECT_NEAR(row(over_candidate, "Candidate threshold").fraction, 1.2 / 10.1, 1e-6);
    EXPECT_EQ(row(over_candidate, "Minimum visits").value, "2%");
    const std::string ownership =
        input::actions::texts(input::actions::Action::ToggleOwnership).first;
    // The two menus were built with false and true as their last argument, and the tick follows
    // it.
    EXPECT_FALSE(row(over_candidate, ownership).on);
    EXPECT_TRUE(row(over_stone, ownership).on);
    EXPECT_EQ(row(over_stone, ownership).kind, MenuRowKind::Check);

    // Rows of 17 and separators of 6 under a 4-point edge, 8 in all.
    const float separators = static_cast<float>(
        std::count_if(over_stone.begin(), over_stone.end(),
                      [](const board::MenuRow& r) { return r.kind == MenuRowKind::Separator; }));
    // Each separator makes the menu 11 points shorter than an ordinary row would: 25 ordinary rows
    // would come to 433.
    EXPECT_FLOAT_EQ(board::menu_height(over_stone), 8 + 17 * (25 - separators) + 6 * separators);
    // With the corner at (10, 20), the 4-point edge puts the first row at (14, 24). Its right side
    // at 242 makes it 228 wide, and the last row ends 4 above the menu's bottom.
    const auto rects = board::menu_row_rects(over_stone, 10, 20);
    EXPECT_EQ(rects.front().first.x, 14);
    EXPECT_EQ(rects.front().first.y, 24);
    EXPECT_EQ(rects.front().second.x, 242);
    EXPECT_EQ(rects.back().second.y, 20 + board::menu_height(over_stone) - 4);
    // Rows must adjoin exactly, without gaps or overlaps, so each top is compared with the bottom
    // before it.
    for (std::size_t i = 1; i < rects.size(); ++i)
        EXPECT_EQ(rects[i].first.y, rects[i - 1].second.y);
}

TEST(BoardChapterAnatomy, TheLinePreviewPlaysALegalLineFromTheEnginesChoice) {
    i18n::set_locales({"en"});
    const demo::Demo d = demo::Demo::create();
    const game::NodeKey node = d.node_at(14);
    const auto* a = moriv::review::analysis_of(d.analyses, node);
    ASSERT_NE(a, nullptr);
    const auto* best = moriv::review::best_candidate(*a);
    ASSERT_NE(best, nullptr);
    // A line of one move would show nothing beyond the candidate itself.
    ASSERT_GE(best->pv.size(), 2u);
    EXPECT_EQ(best->pv.front(), best->mv);
    // Every move of the line lands: none plays a point twice or a point the position refuses.
    std::vector<app::board::FigureMove> moves;
    for (const game::Vertex& v : best->pv)
        moves.push_back({1, v.point()->x, v.point()->y});
    const auto played = app::board::position_after_moves(d.game, node, moves, moves.size());
    // The position numbers the moves that landed, so equal counts mean that none was dropped on
    // the way.
    EXPECT_EQ(played.numbered.size(), moves.size());
}

}  // namespace
}  // namespace moriv::app::help::examples::board_chapter_tests
