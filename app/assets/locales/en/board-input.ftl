### The board's pointer input: refused edits, the label tool, guess mode and the board's
### accessible name.

board-notice-label-empty = Type the label text in the tool shelf first

# An exclusion drawn over every point of the board is refused.
board-notice-exclusion-covers-all = That exclusion would leave nothing to analyze

# The board in the accessibility record: its name, and what it shows. $columns and $rows:
# the board's size; $move: the move number of the node shown.
board-access-name = Board
board-access-value = { $columns }×{ $rows } board, move { $move }

# Guess mode, the last guess scored: $guess_pass (yes or no) with $guess, the point guessed;
# $loss, the points it lost as a signed score; $class (blunder, mistake, inaccuracy, slight,
# good, best, extra with $n, or custom with $name); $played (yes or no) with $game_pass,
# $game_move and $game_loss for the game's own move; $best_pass with $best, the engine's best
# move.
review-guess-outcome = Your guess { $guess_pass ->
        [yes] pass
       *[no] { $guess }
    }: { $loss } ({ $class ->
        [blunder] blunder
        [mistake] mistake
        [inaccuracy] inaccuracy
        [slight] slight inaccuracy
        [good] good
        [best] best
        [extra] class { $n }
       *[custom] { $name }
    }){ $played ->
        [yes] ; game move { $game_pass ->
            [yes] pass
           *[no] { $game_move }
        }: { $game_loss }
       *[no] {""}
    }; best { $best_pass ->
        [yes] pass
       *[no] { $best }
    }

# The running score of guess mode: $guesses guesses, $best of them the best move, $mean the
# mean points lost per guess as a signed score.
review-quiz-tally = { $guesses ->
        [one] One guess
       *[other] { $guesses } guesses
    }, { $best } best, mean { $mean }
review-quiz-empty = Guess mode: no guesses yet

# The first line over the candidates in guess mode: waiting for a guess, and while the
# engine judges it.
review-guess-prompt = Guess mode — click where you would play
review-guess-thinking = Thinking…
