/*
 * Carries a GuessState from one position to the next and turns its result into text. follow_node
 * puts the state back to WAITING when the position changes; the caller enters JUDGING, and
 * score_guess then takes the verdict, converts it with outcome_of and adds it to the tally.
 * guess_line picks the text for the current position and leaves a scored guess to guess_body,
 * while quiz_tally reports the running totals.
 */
#include "board/guess.h"

#include <cmath>

#include "i18n/class_label.h"
#include "i18n/coordinates.h"
#include "i18n/i18n.h"
#include "i18n/units.h"

namespace moriv::app::board {
namespace {

std::string point_name(const game::Vertex& v, std::uint8_t height) {
    return i18n::coordinates::vertex_name_opt(v.point(), height);
}

const char* yes_no(bool b) {
    return b ? "yes" : "no";
}

}  // namespace

GuessOutcome outcome_of(const review::GuessVerdict& verdict) {
    GuessOutcome out;
    // Without a played move game_loss keeps its 0.0, so it means something only when game_move is
    // set.
    if (verdict.played) {
        out.game_move = *verdict.played;
        out.game_loss = verdict.played_behind;
    }
    out.guess_loss = verdict.guess_behind;
    out.class_index = verdict.guess_class;
    out.guess = verdict.guess;
    out.best = verdict.best;
    return out;
}

// Returns at once for an unchanged position, so repeated calls do not wipe a scored guess. The
// outcome and the tally survive a move; WAITING is what keeps the old outcome from being shown.
void follow_node(GuessState& guess, game::NodeKey current, std::uint64_t document) {
    if (guess.node == current && guess.document == document)
        return;
    guess.node = current;
    guess.document = document;
    guess.state = GuessState::WAITING;
    guess.judging.reset();
    guess.advance_deadline.reset();
}

std::optional<game::NodeKey> asked_node(const GuessState& guess,
                                        game::NodeKey current,
                                        std::uint64_t document) {
    if (!guess.on)
        return std::nullopt;
    // A state left from another position counts as unanswered, so the result is right even before
    // follow_node has run.
    const bool elsewhere = guess.node != current || guess.document != document;
    if (elsewhere || guess.state == GuessState::WAITING || guess.state == GuessState::JUDGING)
        return current;
    return std::nullopt;
}

// Leaves node and document alone, so the verdict must belong to the position they name. Each call
// counts as a new guess, so a verdict must be passed in once.
void score_guess(GuessState& guess,
                 const review::GuessVerdict& verdict,
                 bool advance,
                 std::chrono::steady_clock::time_point now) {
    const GuessOutcome outcome = outcome_of(verdict);
    ++guess.tally.guesses;
    // The best move itself counts whatever its loss. For other moves the margin is strict: a loss
    // of 0.04 counts, 0.05 does not.
    if (outcome.guess == outcome.best || std::fabs(outcome.guess_loss) < GUESS_BEST_MARGIN)
        ++guess.tally.best_guesses;
    guess.tally.loss_total += outcome.guess_loss;
    guess.state = outcome.guess.is_pass() ? GuessState::SCORED_PASS : GuessState::SCORED_POINT;
    guess.outcome = outcome;
    guess.judging.reset();
    // follow_node clears this deadline, so a scheduled step does not carry over to another
    // position.
    if (advance)
        guess.advance_deadline = now + GUESS_ADVANCE_DELAY;
}

std::string guess_body(const GuessOutcome& outcome,
                       const review::MistakeClasses& classes,
                       std::uint8_t board_height) {
    const bool played = outcome.game_move.has_value();
    const bool game_pass = played && outcome.game_move->is_pass();
    const engine::ClassLabel label = engine::class_label(classes, outcome.class_index);
    const i18n::FluentArgs args{
        {"guess_pass", yes_no(outcome.guess.is_pass())},
        {"guess", point_name(outcome.guess, board_height)},
        {"loss", i18n::format_signed_score(-outcome.guess_loss)},
        {"class", label.key},
        {"name", label.name},
        {"n", label.n},
        {"played", yes_no(played)},
        {"game_pass", yes_no(game_pass)},
        {"game_move", played ? point_name(*outcome.game_move, board_height) : std::string()},
        {"game_loss", played ? i18n::format_signed_score(-outcome.game_loss) : std::string()},
        {"best_pass", yes_no(outcome.best.is_pass())},
        {"best", point_name(outcome.best, board_height)},
    };
    return i18n::tr("review-guess-outcome", args);
}

std::string quiz_tally(const QuizTally& tally) {
    // Also keeps the mean below from dividing by zero. Three guesses with a total loss of 4.5 give
    // a mean of -1.5.
    if (tally.guesses == 0)
        return i18n::tr("review-quiz-empty");
    const double mean = -(tally.loss_total / static_cast<double>(tally.guesses));
    return i18n::tr("review-quiz-tally", {{"guesses", static_cast<double>(tally.guesses)},
                                          {"best", static_cast<double>(tally.best_guesses)},
                                          {"mean", i18n::format_signed_score(mean)}});
}

std::optional<std::string> guess_line(const GuessState& guess,
                                      game::NodeKey current,
                                      std::uint64_t document,
                                      const review::MistakeClasses& classes,
                                      std::uint8_t board_height) {
    if (!guess.on)
        return std::nullopt;
    // A verdict or a pending judgement from another position falls through to the prompt at the
    // end.
    const bool here = guess.node == current && guess.document == document;
    if (here && guess.state == GuessState::JUDGING)
        return i18n::tr("review-guess-thinking");
    const bool scored =
        guess.state == GuessState::SCORED_PASS || guess.state == GuessState::SCORED_POINT;
    if (here && scored && guess.outcome)
        return guess_body(*guess.outcome, classes, board_height);
    return i18n::tr("review-guess-prompt");
}

}  // namespace moriv::app::board
