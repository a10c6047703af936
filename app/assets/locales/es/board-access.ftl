## What screen readers hear of the board: its summary, each point, and the step announced.

# @source 664ae550c6e6
# @by machine
board-access-summary = Tablero de { $width }×{ $height }, juega { $player ->
    [black] Negro
   *[white] Blanco
}
# @source 64c536bda006
# @by machine
board-access-no-move = Jugada { $number }, sin piedra jugada.
# @source 01bed5c1f764
# @by machine
board-access-move = { $is_pass ->
    [yes] Jugada { $number }: { $player ->
        [black] Negro
       *[white] Blanco
    } pasa.
   *[no] Jugada { $number }: { $player ->
        [black] Negro
       *[white] Blanco
    } en { $vertex }.
}
# @source aa249b3b707c
# @by machine
board-access-verdict = { $class ->
    [blunder] Un error grave
    [mistake] Un error
    [inaccuracy] Una imprecisión
    [slight] Una imprecisión leve
    [good] Una buena jugada
    [best] La mejor jugada
   *[other] { $name }, clase { $n }
}, { NUMBER($loss, minimumFractionDigits: 1, maximumFractionDigits: 1) ->
    [one] { NUMBER($loss, minimumFractionDigits: 1, maximumFractionDigits: 1) } punto perdido
   *[other] { NUMBER($loss, minimumFractionDigits: 1, maximumFractionDigits: 1) } puntos perdidos
}.
# @source e677deda82da
# @by machine
board-access-branches = Siguen { $count } variantes.
# @source 7bdf8b1a2feb
# @by machine
board-access-captures = { $count ->
    [one] Una piedra capturada.
   *[other] { $count } piedras capturadas.
}
# @source 6365ade698c1
# @by machine
board-access-guess-on = Modo adivinar activado.
# @source 2a694ce7f6e7
# @by machine
board-access-guess-off = Modo adivinar desactivado.
# @source 1c3a99d55648
# @by machine
board-access-play-on = { $player ->
    [black] Juegas con negras contra el motor.
   *[white] Juegas con blancas contra el motor.
}
# @source c71c0dc8be9f
# @by machine
board-access-play-off = La partida contra el motor ha terminado.
# @source 43ddcb09b246
# @by machine
board-access-guess-result = { $outcome }. { $tally }.
# @source ecfa5b80b867
# @by machine
board-access-point = { $point }, { $stone ->
    [black] piedra negra
    [white] piedra blanca
   *[empty] vacío
}{ $last ->
    [yes] , la última jugada
   *[no] {""}
}
# @source e3c51f4229a9
# @by machine
board-access-mark = { $kind ->
    [triangle] triángulo
    [square] cuadrado
    [circle] círculo
    [cross] aspa
   *[label] etiqueta { $text }
}
# @source 16a003b3f1e9
# @by machine
board-access-join-sentences = { $first } { $second }
# @source a340afaa3c7a
# @by machine
board-access-join-clauses = { $first }, { $second }
