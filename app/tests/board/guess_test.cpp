// Guess mode: scoring a judged guess into the tally, and the two lines the panels show.
#include "board/guess.h"

#include <gtest/gtest.h>

namespace moriv::app::board {
namespace {

review::GuessVerdict verdict(game::Vertex guess, game::Vertex best, double behind) {
    review::GuessVerdict v;
    v.guess = guess;
    v.best = best;
    v.guess_behind = behind;
    v.guess_class = 4;
    return v;
}

const game::Vertex Q16 = game::Vertex::at({15, 3});
const game::Vertex D4 = game::Vertex::at({3, 15});

TEST(GuessScoring, WithinFiveHundredthsOfAPointCountsAsTheBestMove) {
    struct Case {
        const char* name;
        game::Vertex guess;
        double behind;
        std::uint32_t best;
    };

    const Case cases[] = {
        {"0.04 worse finds it", D4, 0.04, 1},
        {"0.05 worse does not", D4, 0.05, 0},
        {"the best move itself, whatever the figure", Q16, 0.3, 1},
        {"a pass against a point", game::Vertex::pass(), 3.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GuessState state;
        state.on = true;
        const auto now = std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
        score_guess(state, verdict(c.guess, Q16, c.behind), true, now);
        EXPECT_EQ(state.tally.guesses, 1u);
        EXPECT_EQ(state.tally.best_guesses, c.best);
        EXPECT_DOUBLE_EQ(state.tally.loss_total, c.behind);
        EXPECT_EQ(state.state,
                  c.guess.is_pass() ? GuessState::SCORED_PASS : GuessState::SCORED_POINT);
        EXPECT_EQ(state.advance_deadline, now + GUESS_ADVANCE_DELAY);
        EXPECT_FALSE(state.hides_analysis());
    }
}

TEST(GuessLines, TheTallyAndTheOutcomeInWords) {
    EXPECT_EQ(quiz_tally({}), "Guess mode: no guesses yet");
    EXPECT_EQ(quiz_tally({4.5, 3, 1}), "3 guesses, 1 best, mean \u22121.5");
    EXPECT_EQ(quiz_tally({0.0, 1, 1}), "One guess, 1 best, mean 0");

    const review::MistakeClasses classes = review::classes::defaults();
    GuessOutcome outcome;
    outcome.guess = D4;
    outcome.best = Q16;
    outcome.guess_loss = 2.1;
    outcome.class_index = 2;
    EXPECT_EQ(guess_body(outcome, classes, 19), "Your guess D4: \u22122.1 (inaccuracy); best Q16");
    outcome.game_move = game::Vertex::pass();
    outcome.game_loss = 0.5;
    outcome.guess = game::Vertex::pass();
    EXPECT_EQ(guess_body(outcome, classes, 19),
              "Your guess pass: \u22122.1 (inaccuracy); game move pass: \u22120.5; best Q16");
    review::MistakeClasses named = classes;
    named.names[2] = "Wobbly";
    outcome.best = game::Vertex::pass();
    EXPECT_EQ(guess_body(outcome, named, 19),
              "Your guess pass: \u22122.1 (Wobbly); game move pass: \u22120.5; best pass");
}

}  // namespace
}  // namespace moriv::app::board
