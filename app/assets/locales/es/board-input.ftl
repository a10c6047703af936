### The board's pointer input: refused edits, the label tool, guess mode and the board's
### accessible name.

# @source ea9a02f90bf4
# @by machine
board-notice-label-empty = Escribe primero el texto de la etiqueta en la barra de herramientas

# @source edaab64f8ae3
# @by machine
board-notice-exclusion-covers-all = Esa exclusión no dejaría nada que analizar

# @source 4177a0572659
# @by machine
board-access-name = Tablero
# @source 259157ff6f71
# @by machine
board-access-value = Tablero de { $columns }×{ $rows }, jugada { $move }

# @source 470b714948f8
# @by machine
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

# @source fd0071ccfcd0
# @by machine
review-quiz-tally = { $guesses ->
        [one] Una apuesta
       *[other] { $guesses } apuestas
    }, { $best } mejores, media { $mean }
# @source 96354823317f
# @by machine
review-quiz-empty = Modo adivinar: aún no hay apuestas

# @source dfa6dc37066a
# @by machine
review-guess-prompt = Modo adivinar — haz clic donde jugarías
# @source fa00278e074d
# @by machine
review-guess-thinking = Pensando…
