## What screen readers hear of the board: its summary, each point, and the step announced.

board-access-summary = { $width }×{ $height } board, { $player ->
    [black] Black
   *[white] White
} to play
board-access-no-move = Move { $number }, no stone played.
board-access-move = { $is_pass ->
    [yes] Move { $number }: { $player ->
        [black] Black
       *[white] White
    } passes.
   *[no] Move { $number }: { $player ->
        [black] Black
       *[white] White
    } at { $vertex }.
}
board-access-verdict = { $class ->
    [blunder] A blunder
    [mistake] A mistake
    [inaccuracy] An inaccuracy
    [slight] A slight inaccuracy
    [good] A good move
    [best] The best move
   *[other] { $name }, class { $n }
}, { NUMBER($loss, minimumFractionDigits: 1, maximumFractionDigits: 1) ->
    [one] { NUMBER($loss, minimumFractionDigits: 1, maximumFractionDigits: 1) } point lost
   *[other] { NUMBER($loss, minimumFractionDigits: 1, maximumFractionDigits: 1) } points lost
}.
board-access-branches = { $count } variations follow.
# After the move: the stones it took off the board.
board-access-captures = { $count ->
    [one] One stone taken.
   *[other] { $count } stones taken.
}
board-access-guess-on = Guess mode on.
board-access-guess-off = Guess mode off.
# $player: the colour the user plays against the engine.
board-access-play-on = { $player ->
    [black] Playing Black against the engine.
   *[white] Playing White against the engine.
}
board-access-play-off = The game against the engine is over.
# A guess scored in guess mode. $outcome: the guess line the panels show ("Your guess D4: −1.2
# (mistake); best Q16"); $tally: the running score ("3 guesses, 1 best, mean −0.8").
board-access-guess-result = { $outcome }. { $tally }.
board-access-point = { $point }, { $stone ->
    [black] black stone
    [white] white stone
   *[empty] empty
}{ $last ->
    [yes] , the last move
   *[no] {""}
}
board-access-mark = { $kind ->
    [triangle] triangle
    [square] square
    [circle] circle
    [cross] cross
   *[label] label { $text }
}
board-access-join-sentences = { $first } { $second }
board-access-join-clauses = { $first }, { $second }
