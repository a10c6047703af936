### The board's pointer input: refused edits, the label tool, guess mode and the board's
### accessible name.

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
