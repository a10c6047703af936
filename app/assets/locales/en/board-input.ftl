### The board's pointer input: refused edits, the label tool, guess mode and the board's
### accessible name.

# An edit of the game that the game refused. $kind: illegal-move (with $reason: occupied,
# suicide, ko, superko or off-board), no-such-node, cannot-delete-root, invalid-shift,
# has-moves or invalid-identifier; $reason is empty for all but illegal-move.
errors-command = { $kind ->
    [illegal-move] Illegal move: { $reason ->
        [occupied] point is occupied
        [suicide] suicide is not allowed
        [ko] ko: cannot retake immediately
        [superko] position repeats (superko)
       *[off-board] point is off the board
    }
    [no-such-node] That move is no longer in the game
    [cannot-delete-root] The start of the game cannot be deleted
    [invalid-shift] Cannot shift variation to that position
    [has-moves] Board size cannot change once moves exist
   *[invalid-identifier] That property name cannot be written to a record
}

board-notice-label-empty = Type the label text in the tool shelf first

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
