### The board's pointer input: refused edits, the label tool, guess mode and the board's
### accessible name.

board-notice-label-empty = Gib zuerst den Text der Beschriftung in der Werkzeugleiste ein

board-access-name = Brett
board-access-value = { $columns }×{ $rows }-Brett, Zug { $move }

review-guess-outcome = Dein Tipp { $guess_pass ->
        [yes] Passen
       *[no] { $guess }
    }: { $loss } ({ $class ->
        [blunder] grober Fehler
        [mistake] Fehler
        [inaccuracy] Ungenauigkeit
        [slight] leichte Ungenauigkeit
        [good] gut
        [best] bester Zug
        [extra] Klasse { $n }
       *[custom] { $name }
    }){ $played ->
        [yes] ; Partiezug { $game_pass ->
            [yes] Passen
           *[no] { $game_move }
        }: { $game_loss }
       *[no] {""}
    }; bester { $best_pass ->
        [yes] Passen
       *[no] { $best }
    }

review-quiz-tally = { $guesses ->
        [one] Ein Tipp
       *[other] { $guesses } Tipps
    }, { $best } beste, im Mittel { $mean }
review-quiz-empty = Ratemodus: noch keine Tipps
