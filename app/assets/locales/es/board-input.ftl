### The board's pointer input: refused edits, the label tool, guess mode and the board's
### accessible name.

errors-command = { $kind ->
    [illegal-move] Jugada ilegal: { $reason ->
        [occupied] la intersección está ocupada
        [suicide] el suicidio no está permitido
        [ko] ko: no se puede recapturar de inmediato
        [superko] la posición se repite (superko)
       *[off-board] la intersección está fuera del tablero
    }
    [no-such-node] Esa jugada ya no está en la partida
    [cannot-delete-root] No se puede borrar el comienzo de la partida
    [invalid-shift] No se puede mover la variante a esa posición
    [has-moves] El tamaño del tablero no puede cambiar cuando ya hay jugadas
   *[invalid-identifier] Ese nombre de propiedad no se puede escribir en un registro
}

board-notice-label-empty = Escribe primero el texto de la etiqueta en la barra de herramientas

board-access-name = Tablero
board-access-value = Tablero de { $columns }×{ $rows }, jugada { $move }

review-guess-outcome = Tu apuesta { $guess_pass ->
        [yes] pasar
       *[no] { $guess }
    }: { $loss } ({ $class ->
        [blunder] error grave
        [mistake] error
        [inaccuracy] imprecisión
        [slight] imprecisión leve
        [good] buena
        [best] la mejor
        [extra] clase { $n }
       *[custom] { $name }
    }){ $played ->
        [yes] ; jugada de la partida { $game_pass ->
            [yes] pasar
           *[no] { $game_move }
        }: { $game_loss }
       *[no] {""}
    }; mejor { $best_pass ->
        [yes] pasar
       *[no] { $best }
    }

review-quiz-tally = { $guesses ->
        [one] Una apuesta
       *[other] { $guesses } apuestas
    }, { $best } mejores, media { $mean }
review-quiz-empty = Modo adivinar: aún no hay apuestas
