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
