## What screen readers hear of the board: its summary, each point, and the step announced.

# @by machine
board-access-summary = { $width }×{ $height }-Brett, { $player ->
    [black] Schwarz
   *[white] Weiß
} am Zug
# @by machine
board-access-no-move = Zug { $number }, kein Stein gesetzt.
# @by machine
board-access-move = { $is_pass ->
    [yes] Zug { $number }: { $player ->
        [black] Schwarz
       *[white] Weiß
    } passt.
   *[no] Zug { $number }: { $player ->
        [black] Schwarz
       *[white] Weiß
    } auf { $vertex }.
}
# @by machine
board-access-verdict = { $class ->
    [blunder] Ein grober Fehler
    [mistake] Ein Fehler
    [inaccuracy] Eine Ungenauigkeit
    [slight] Eine kleine Ungenauigkeit
    [good] Ein guter Zug
    [best] Der beste Zug
   *[other] { $name }, Klasse { $n }
}, { $loss } Punkte.
# @by machine
board-access-branches = Es folgen { $count } Varianten.
# @by machine
board-access-point = { $point }, { $stone ->
    [black] schwarzer Stein
    [white] weißer Stein
   *[empty] leer
}{ $last ->
    [yes] , der letzte Zug
   *[no] {""}
}
# @by machine
board-access-mark = { $kind ->
    [triangle] Dreieck
    [square] Quadrat
    [circle] Kreis
    [cross] Kreuz
   *[label] Beschriftung { $text }
}
# @by machine
board-access-join-sentences = { $first } { $second }
# @by machine
board-access-join-clauses = { $first }, { $second }
