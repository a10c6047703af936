## What screen readers hear of the board: its summary, each point, and the step announced.

# @by machine
board-access-summary = Tablero de { $width }×{ $height }, juega { $player ->
    [black] Negro
   *[white] Blanco
}
# @by machine
board-access-no-move = Jugada { $number }, sin piedra jugada.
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
# @by machine
board-access-verdict = { $class ->
    [blunder] Un error grave
    [mistake] Un error
    [inaccuracy] Una imprecisión
    [slight] Una imprecisión leve
    [good] Una buena jugada
    [best] La mejor jugada
   *[other] { $name }, clase { $n }
}, { $loss } puntos.
# @by machine
board-access-branches = Siguen { $count } variantes.
# @by machine
board-access-point = { $point }, { $stone ->
    [black] piedra negra
    [white] piedra blanca
   *[empty] vacío
}{ $last ->
    [yes] , la última jugada
   *[no] {""}
}
# @by machine
board-access-mark = { $kind ->
    [triangle] triángulo
    [square] cuadrado
    [circle] círculo
    [cross] aspa
   *[label] etiqueta { $text }
}
# @by machine
board-access-join-sentences = { $first } { $second }
# @by machine
board-access-join-clauses = { $first }, { $second }
