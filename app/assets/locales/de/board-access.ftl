## What screen readers hear of the board: its summary, each point, and the step announced.

# @source 664ae550c6e6
# @by machine
board-access-summary = { $width }×{ $height }-Brett, { $player ->
    [black] Schwarz
   *[white] Weiß
} am Zug
# @source 64c536bda006
# @by machine
board-access-no-move = Zug { $number }, kein Stein gesetzt.
# @source 01bed5c1f764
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
# @source aa249b3b707c
# @by machine
board-access-verdict = { $class ->
    [blunder] Ein grober Fehler
    [mistake] Ein Fehler
    [inaccuracy] Eine Ungenauigkeit
    [slight] Eine kleine Ungenauigkeit
    [good] Ein guter Zug
    [best] Der beste Zug
   *[other] { $name }, Klasse { $n }
}, { NUMBER($loss, minimumFractionDigits: 1, maximumFractionDigits: 1) ->
    [one] { NUMBER($loss, minimumFractionDigits: 1, maximumFractionDigits: 1) } Punkt verloren
   *[other] { NUMBER($loss, minimumFractionDigits: 1, maximumFractionDigits: 1) } Punkte verloren
}.
# @source e677deda82da
# @by machine
board-access-branches = Es folgen { $count } Varianten.
# @source 7bdf8b1a2feb
# @by machine
board-access-captures = { $count ->
    [one] Ein Stein geschlagen.
   *[other] { $count } Steine geschlagen.
}
# @source 6365ade698c1
# @by machine
board-access-guess-on = Ratemodus an.
# @source 2a694ce7f6e7
# @by machine
board-access-guess-off = Ratemodus aus.
# @source 1c3a99d55648
# @by machine
board-access-play-on = { $player ->
    [black] Du spielst Schwarz gegen die Engine.
   *[white] Du spielst Weiß gegen die Engine.
}
# @source c71c0dc8be9f
# @by machine
board-access-play-off = Die Partie gegen die Engine ist vorbei.
# @source 43ddcb09b246
# @by machine
board-access-guess-result = { $outcome }. { $tally }.
# @source ecfa5b80b867
# @by machine
board-access-point = { $point }, { $stone ->
    [black] schwarzer Stein
    [white] weißer Stein
   *[empty] leer
}{ $last ->
    [yes] , der letzte Zug
   *[no] {""}
}
# @source e3c51f4229a9
# @by machine
board-access-mark = { $kind ->
    [triangle] Dreieck
    [square] Quadrat
    [circle] Kreis
    [cross] Kreuz
   *[label] Beschriftung { $text }
}
# @source 16a003b3f1e9
# @by machine
board-access-join-sentences = { $first } { $second }
# @source a340afaa3c7a
# @by machine
board-access-join-clauses = { $first }, { $second }
