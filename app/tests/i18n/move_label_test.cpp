#include "i18n/move_label.h"

#include <gtest/gtest.h>

namespace moriv::app::i18n {
namespace {

constexpr double THRESHOLDS[] = {12.0, 6.0, 3.0, 1.5, 0.5, 0.0};
const game::Vertex Q16 = game::Vertex::at({15, 3});
const game::Vertex D4 = game::Vertex::at({3, 15});

review::Candidate candidate(game::Vertex mv,
                            std::uint32_t order,
                            std::uint32_t visits,
                            double lead) {
    review::Candidate c;
    c.mv = mv;
    c.order = order;
    c.visits = visits;
    c.score_lead = lead;
    return c;
}

// Black to play, 2 points ahead: Q16 keeps the lead, D4 gives 4 points away.
review::NodeAnalysis before_position() {
    review::NodeAnalysis a;
    a.root = review::RootInfo{};
    a.root->score_lead = 2.0;
    a.candidates[Q16] = candidate(Q16, 0, 300, 2.0);
    a.candidates[D4] = candidate(D4, 1, 100, -2.0);
    return a;
}

review::NodeAnalysis root_only(double lead) {
    review::NodeAnalysis a;
    a.root = review::RootInfo{};
    a.root->score_lead = lead;
    return a;
}

TEST(MoveLabel, FromTheCandidatesBeforeTheMove) {
    const auto before = before_position();
    auto label = move_label(&before, nullptr, {game::Color::Black, D4}, 19, THRESHOLDS);
    EXPECT_EQ(label.move_text, "D4");
    EXPECT_EQ(label.score_change_text, "\u22124.0");
    EXPECT_EQ(label.class_index, 2u);
    EXPECT_EQ(label.visit_share_text, "25.0%");
    EXPECT_EQ(label.best_move, Q16);
    EXPECT_EQ(label.best_move_text, "Q16");

    // The engine's own first choice names no better move and loses nothing.
    label = move_label(&before, nullptr, {game::Color::Black, Q16}, 19, THRESHOLDS);
    EXPECT_EQ(label.score_change_text, "0.0");
    EXPECT_EQ(label.class_index, 5u);
    EXPECT_EQ(label.visit_share_text, "75.0%");
    EXPECT_FALSE(label.best_move);
    EXPECT_FALSE(label.best_move_text);
}

TEST(MoveLabel, BothRootsGiveTheChangeFromTheMoversSide) {
    const auto before = before_position();
    const auto after = root_only(-1.0);
    auto label = move_label(&before, &after, {game::Color::Black, D4}, 19, THRESHOLDS);
    EXPECT_EQ(label.score_change_text, "\u22123.0");
    EXPECT_EQ(label.class_index, 2u);
    // White's gain is Black's lead falling.
    const auto white_before = root_only(2.0);
    const auto white_after = root_only(-0.5);
    label = move_label(&white_before, &white_after, {game::Color::White, D4}, 19, THRESHOLDS);
    EXPECT_EQ(label.score_change_text, "+2.5");
    EXPECT_EQ(label.class_index, 5u);
    EXPECT_FALSE(label.visit_share_text);  // the engine did not list the move
}

TEST(MoveLabel, APassWithoutAnalysisIsOnlyItsName) {
    const auto label =
        move_label(nullptr, nullptr, {game::Color::White, game::Vertex::pass()}, 19, THRESHOLDS);
    EXPECT_EQ(label.move_text, "pass");
    EXPECT_FALSE(label.score_change_text);
    EXPECT_FALSE(label.class_index);
    EXPECT_FALSE(label.visit_share_text);
    EXPECT_FALSE(label.best_move);
}

}  // namespace
}  // namespace moriv::app::i18n
