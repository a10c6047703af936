// Guess mode: scoring a judged guess into the tally, and the two lines the panels show.
#include "board/guess.h"

#include <gtest/gtest.h>

#include "i18n/class_label.h"
#include "i18n/scoped_languages.h"

namespace moriv::app::board {
namespace {

// The class is the same for all verdicts, so the scoring cases differ in the guess and in how far
// it is behind.
review::GuessVerdict verdict(game::Vertex guess, game::Vertex best, double behind) {
    review::GuessVerdict v;
    v.guess = guess;
    v.best = best;
    v.guess_behind = behind;
    v.guess_class = 4;
    return v;
}

// Columns count from the left and skip the letter I, rows count from the top: column 15 is Q, and
// row 3 is 19 - 3 = 16.
const game::Vertex Q16 = game::Vertex::at({15, 3});
const game::Vertex D4 = game::Vertex::at({3, 15});

// The limit is exclusive: 0.04 behind scores a best guess and 0.05 does not. A guess equal to the
// best move counts even at 0.3 behind.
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
        // A made-up time keeps the deadline check exact, with no real clock involved.
        const auto now = std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
        score_guess(state, verdict(c.guess, Q16, c.behind), true, now);
        EXPECT_EQ(state.tally.guesses, 1u);
        EXPECT_EQ(state.tally.best_guesses, c.best);
        // The loss is added unrounded, also when the guess counted as the best move.
        EXPECT_DOUBLE_EQ(state.tally.loss_total, c.behind);
        EXPECT_EQ(state.state,
                  c.guess.is_pass() ? GuessState::SCORED_PASS : GuessState::SCORED_POINT);
        EXPECT_EQ(state.advance_deadline, now + GUESS_ADVANCE_DELAY);
        EXPECT_FALSE(state.hides_analysis());
    }
}

// The tally is the loss total, the number of guesses and the number of best ones: 4.5 over 3
// guesses gives a mean of 1.5, written with a minus sign because it is a loss. A mean of zero has
// no sign, and an empty tally has a sentence without a mean.
TEST(GuessLines, TheTallyAndTheOutcomeInWords) {
    EXPECT_EQ(quiz_tally({}), "Guess mode: no guesses yet");
    EXPECT_EQ(quiz_tally({4.5, 3, 1}), "3 guesses, 1 best, mean \u22121.5");
    EXPECT_EQ(quiz_tally({0.0, 1, 1}), "One guess, 1 best, mean 0.0");

    const review::MistakeClasses classes = review::classes::defaults();
    GuessOutcome outcome;
    outcome.guess = D4;
    outcome.best = Q16;
    outcome.guess_loss = 2.1;
    outcome.class_index = 2;
    EXPECT_EQ(guess_body(outcome, classes, 19), "Your guess D4: \u22122.1 (inaccuracy); best Q16");
    // The game move was unset above and its part was left out of the line; setting it adds that
    // part between the guess and the best move.
    outcome.game_move = game::Vertex::pass();
    outcome.game_loss = 0.5;
    outcome.guess = game::Vertex::pass();
    EXPECT_EQ(guess_body(outcome, classes, 19),
              "Your guess pass: \u22122.1 (inaccuracy); game move pass: \u22120.5; best Q16");
    // A renamed class is shown as the user typed it, capital included, while the built-in name
    // above appears in lower case.
    review::MistakeClasses named = classes;
    named.names[2] = "Wobbly";
    outcome.best = game::Vertex::pass();
    EXPECT_EQ(guess_body(outcome, named, 19),
              "Your guess pass: \u22122.1 (Wobbly); game move pass: \u22120.5; best pass");
}

TEST(GuessLines, FiguresAreWrittenInTheLanguagesForm) {
    // These messages leave out the best count, the class and the best move, so the expected lines
    // lack them too. What remains shows the decimal comma.
    i18n::testing::ScopedLanguages de(
        {{"de",
          "review-quiz-tally = { $guesses } Tipps, im Mittel { $mean }\n"
          "review-guess-outcome = Dein Tipp { $guess }: { $loss }\n"}},
        {"de"});
    EXPECT_EQ(quiz_tally({4.5, 3, 1}), "3 Tipps, im Mittel \u22121,5");
    EXPECT_EQ(quiz_tally({0.0, 2, 2}), "2 Tipps, im Mittel 0,0");
    GuessOutcome outcome;
    outcome.guess = D4;
    outcome.best = Q16;
    // Rounded to one decimal, 0.26 becomes 0,3.
    outcome.guess_loss = 0.26;
    EXPECT_EQ(guess_body(outcome, review::classes::defaults(), 19), "Dein Tipp D4: \u22120,3");
}

// A stored outcome or a running judgement shows only while both the node and the document match
// those in the state. On any other position the prompt comes back, and with the mode off there is
// no line at all.
TEST(GuessLines, TheFirstLineFollowsTheStateAtThePositionShown) {
    GuessState guess;
    const game::NodeKey here{3, 1};
    const game::NodeKey elsewhere{4, 1};
    guess.node = here;
    guess.document = 7;
    GuessOutcome outcome;
    outcome.guess = D4;
    outcome.best = Q16;
    outcome.guess_loss = 2.1;
    outcome.class_index = 2;
    guess.outcome = outcome;
    const review::MistakeClasses classes = review::classes::defaults();

    struct Case {
        const char* name;
        bool on;
        std::uint8_t state;
        game::NodeKey at;
        std::uint64_t document;
        std::optional<std::string> line;
    };

    const std::string prompt = "Guess mode \u2014 click where you would play";
    const Case cases[] = {
        {"off", false, GuessState::SCORED_POINT, here, 7, std::nullopt},
        {"waiting", true, GuessState::WAITING, here, 7, prompt},
        {"judging", true, GuessState::JUDGING, here, 7, "Thinking\u2026"},
        {"scored", true, GuessState::SCORED_POINT, here, 7,
         "Your guess D4: \u22122.1 (inaccuracy); best Q16"},
        {"scored, another position shown", true, GuessState::SCORED_POINT, elsewhere, 7, prompt},
        {"judging, another record open", true, GuessState::JUDGING, here, 8, prompt},
    };
    // The same state object serves all cases and keeps its outcome, so the waiting case also
    // proves that a leftover outcome is not shown. Both changing fields are set in each round.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        guess.on = c.on;
        guess.state = c.state;
        EXPECT_EQ(guess_line(guess, c.at, c.document, classes, 19), c.line);
    }
}

TEST(ClassLabel, BuiltInNamesGetTheirKeysAndTheUsersOwnAreCustom) {
    review::MistakeClasses six = review::classes::defaults();
    review::MistakeClasses eight = six;
    // Eight limits in falling order, to go with the six default names and the two added below,
    // which land at indexes 6 and 7.
    eight.thresholds = {20, 12, 6, 3, 1.5, 0.5, 0.2, 0};
    eight.names.push_back("Class 7");
    eight.names.push_back("Tiny");
    review::MistakeClasses renamed = six;
    renamed.names[1] = "Oops";
    renamed.names[4] = "Mistake";  // a built-in word in the wrong place is the user's own

    struct Case {
        const char* name;
        // The last case binds this reference to a temporary. Brace initialization of the aggregate
        // keeps that temporary alive as long as the array; giving Case a constructor would leave
        // the reference dangling.
        const review::MistakeClasses& classes;
        std::uint64_t index;
        engine::ClassLabel label;
    };

    // A label holds the name, the index plus one as text, and a kind. A name has to match the
    // built-in one for its own index to get a built-in kind. In the three-class scale index 2 is
    // the last class and so is "Best", although index 2 of the default six is the inaccuracy.
    const Case cases[] = {
        {"the worst", six, 0, {"Blunder", "1", "blunder"}},
        {"minor is slight", six, 3, {"Minor", "4", "slight"}},
        {"the best", six, 5, {"Best", "6", "best"}},
        {"a seventh class by its built-in name", eight, 6, {"Class 7", "7", "extra"}},
        {"an eighth class named by the user", eight, 7, {"Tiny", "8", "custom"}},
        {"past the names: the built-in name", six, 7, {"Class 8", "8", "extra"}},
        {"renamed", renamed, 1, {"Oops", "2", "custom"}},
        {"a built-in word elsewhere", renamed, 4, {"Mistake", "5", "custom"}},
        {"a short scale's last class",
         review::classes::from_thresholds({12, 3, 0}),
         2,
         {"Best", "3", "best"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::class_label(c.classes, c.index), c.label);
    }
}

}  // namespace
}  // namespace moriv::app::board
