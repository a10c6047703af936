#include "board/guess.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "board/paint.h"
#include "i18n/i18n.h"

namespace moriv::app::board {
namespace {

constexpr std::array<std::string_view, 6> CLASS_KEYS = {"blunder", "mistake", "inaccuracy",
                                                        "slight",  "good",    "best"};
// The names the standard classes are given, in the order of CLASS_KEYS.
constexpr std::array<std::string_view, 6> STANDARD_NAMES = {"Blunder", "Mistake", "Inaccuracy",
                                                            "Minor",   "Good",    "Best"};

std::string point_name(const game::Vertex& v, std::uint8_t height) {
    const auto p = v.point();
    if (!p)
        return {};
    return column_label(p->x) + row_label(p->y, height);
}

const char* yes_no(bool b) {
    return b ? "yes" : "no";
}

}  // namespace

GuessOutcome outcome_of(const review::GuessVerdict& verdict) {
    GuessOutcome out;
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
    const bool elsewhere = guess.node != current || guess.document != document;
    if (elsewhere || guess.state == GuessState::WAITING || guess.state == GuessState::JUDGING)
        return current;
    return std::nullopt;
}

void score_guess(GuessState& guess,
                 const review::GuessVerdict& verdict,
                 bool advance,
                 std::chrono::steady_clock::time_point now) {
    const GuessOutcome outcome = outcome_of(verdict);
    ++guess.tally.guesses;
    if (outcome.guess == outcome.best || std::fabs(outcome.guess_loss) < GUESS_BEST_MARGIN)
        ++guess.tally.best_guesses;
    guess.tally.loss_total += outcome.guess_loss;
    guess.state = outcome.guess.is_pass() ? GuessState::SCORED_PASS : GuessState::SCORED_POINT;
    guess.outcome = outcome;
    guess.judging.reset();
    if (advance)
        guess.advance_deadline = now + GUESS_ADVANCE_DELAY;
}

std::string class_key(const review::MistakeClasses& classes, std::uint64_t index) {
    if (index < classes.names.size()) {
        for (std::size_t i = 0; i < STANDARD_NAMES.size(); ++i) {
            if (classes.names[index] == STANDARD_NAMES[i])
                return std::string(CLASS_KEYS[i]);
        }
        return "custom";
    }
    if (index < CLASS_KEYS.size())
        return std::string(CLASS_KEYS[index]);
    return "extra";
}

std::string signed_score(double points) {
    const double rounded = std::round(points * 10.0) / 10.0;
    if (rounded == 0.0)
        return "0";
    const std::string figure = fmt::format("{:.1f}", std::fabs(rounded));
    return (rounded < 0 ? "\u2212" : "+") + figure;
}

std::string guess_body(const GuessOutcome& outcome,
                       const review::MistakeClasses& classes,
                       std::uint8_t board_height) {
    const bool played = outcome.game_move.has_value();
    const bool game_pass = played && outcome.game_move->is_pass();
    const std::string name =
        outcome.class_index < classes.names.size() ? classes.names[outcome.class_index] : "";
    const i18n::FluentArgs args{
        {"guess_pass", yes_no(outcome.guess.is_pass())},
        {"guess", point_name(outcome.guess, board_height)},
        {"loss", signed_score(-outcome.guess_loss)},
        {"class", class_key(classes, outcome.class_index)},
        {"name", name},
        {"n", static_cast<double>(outcome.class_index + 1)},
        {"played", yes_no(played)},
        {"game_pass", yes_no(game_pass)},
        {"game_move", played ? point_name(*outcome.game_move, board_height) : std::string()},
        {"game_loss", played ? signed_score(-outcome.game_loss) : std::string()},
        {"best_pass", yes_no(outcome.best.is_pass())},
        {"best", point_name(outcome.best, board_height)},
    };
    return i18n::tr("review-guess-outcome", args);
}

std::string quiz_tally(const QuizTally& tally) {
    if (tally.guesses == 0)
        return i18n::tr("review-quiz-empty");
    const double mean = -(tally.loss_total / static_cast<double>(tally.guesses));
    return i18n::tr("review-quiz-tally", {{"guesses", static_cast<double>(tally.guesses)},
                                          {"best", static_cast<double>(tally.best_guesses)},
                                          {"mean", signed_score(mean)}});
}

}  // namespace moriv::app::board
