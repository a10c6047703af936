#pragma once
// Guess mode: the user clicks where they would play, the engine judges the guess, and a
// running tally keeps the score. This file holds the state the guess flow keeps, the scoring
// of a judged guess, and the two lines the guess panels show.
//
// Thread contract: values and pure functions; the texts are looked up in the catalogue (any
// thread).
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "moriv/game/game.h"
#include "moriv/game/point.h"
#include "moriv/review/classes.h"
#include "moriv/review/modes.h"

namespace moriv::app::board {

// The judgement of the last guess.
struct GuessOutcome {
    std::optional<game::Vertex> game_move;  // what the game played here; none: no move
    double game_loss = 0.0;                 // points, positive = lost against the best move
    double guess_loss = 0.0;
    std::uint64_t class_index = 0;  // into the mistake classes
    game::Vertex guess;
    game::Vertex best;
    bool operator==(const GuessOutcome&) const = default;
};

// The running score of all scored guesses.
struct QuizTally {
    double loss_total = 0.0;
    std::uint32_t guesses = 0;
    std::uint32_t best_guesses = 0;
    bool operator==(const QuizTally&) const = default;
};

// A guess within this many points of the best move counts as finding it.
inline constexpr double GUESS_BEST_MARGIN = 0.05;

// How long a scored guess stays before guess mode steps on, when it advances by itself.
inline constexpr std::chrono::milliseconds GUESS_ADVANCE_DELAY{800};

// The guess flow's state, one for the whole application: the commands switch it, the boards
// take guesses into it, and the panels that must not give the answer away read it. `state`:
// WAITING for a guess, JUDGING one, or (0, 1) a scored guess, whose value is then the guessed
// move's kind (0 a pass, 1 a point). `node` and `document` name the position the state is
// about (a node key alone can be handed out again by the next record).
struct GuessState {
    static constexpr std::uint8_t SCORED_PASS = 0;
    static constexpr std::uint8_t SCORED_POINT = 1;
    static constexpr std::uint8_t WAITING = 2;
    static constexpr std::uint8_t JUDGING = 3;

    bool on = false;
    std::uint8_t state = WAITING;
    std::optional<GuessOutcome> outcome;  // the last scored guess
    std::optional<game::Point> judging;   // the point guessed while the engine judges it
    QuizTally tally;
    std::optional<std::chrono::steady_clock::time_point> advance_deadline;
    game::NodeKey node;
    std::uint64_t document = 0;

    // The engine's opinion is hidden while a guess is awaited or judged.
    bool hides_analysis() const { return on && (state == WAITING || state == JUDGING); }
};

// Guess mode follows the position shown: at another node (or record) it waits for a new
// guess there, and what was judged or scheduled for the old position goes.
void follow_node(GuessState& guess, game::NodeKey current, std::uint64_t document);

// The position guess mode is asking about: the current one while guess mode is on and its
// answer is not shown (waiting, judging, or still holding the verdict of another position);
// none otherwise.
std::optional<game::NodeKey> asked_node(const GuessState& guess,
                                        game::NodeKey current,
                                        std::uint64_t document);

// The outcome of a verdict: the game's move (when the engine ranked it), the losses, the class.
GuessOutcome outcome_of(const review::GuessVerdict& verdict);

// Scores a judged guess: the tally grows by one guess and its loss, by one best guess when it
// is the engine's best move or within GUESS_BEST_MARGIN of it; the outcome is kept and the
// state becomes the guessed move's kind. With `advance`, the deadline is set to
// now + GUESS_ADVANCE_DELAY.
void score_guess(GuessState& guess,
                 const review::GuessVerdict& verdict,
                 bool advance,
                 std::chrono::steady_clock::time_point now);

// The first guess line once a guess is scored: the text of "review-guess-outcome", its points
// in the coordinate style in effect and its figures as signed scores in the language's form.
std::string guess_body(const GuessOutcome& outcome,
                       const review::MistakeClasses& classes,
                       std::uint8_t board_height);

// The running score: "review-quiz-tally", or "review-quiz-empty" with no guesses yet.
std::string quiz_tally(const QuizTally& tally);

// The first line over the candidates while guess mode is on: "review-guess-prompt" while a
// guess is awaited (also at a position other than the one last judged), "review-guess-thinking"
// while the engine judges it, the outcome line once it is scored. None with guess mode off.
std::optional<std::string> guess_line(const GuessState& guess,
                                      game::NodeKey current,
                                      std::uint64_t document,
                                      const review::MistakeClasses& classes,
                                      std::uint8_t board_height);

}  // namespace moriv::app::board
