### The board's pointer input: refused edits, the label tool, guess mode and the board's
### accessible name.

# @source ea9a02f90bf4
# @by machine
board-notice-label-empty = Gib zuerst den Text der Beschriftung in der Werkzeugleiste ein

# @source edaab64f8ae3
# @by machine
board-notice-exclusion-covers-all = Dieser Ausschluss ließe nichts zum Analysieren übrig

# @source 4177a0572659
# @by machine
board-access-name = Brett
# @source 259157ff6f71
# @by machine
board-access-value = { $columns }×{ $rows }-Brett, Zug { $move }

# @source 470b714948f8
# @by machine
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

# @source fd0071ccfcd0
# @by machine
review-quiz-tally = { $guesses ->
        [one] Ein Tipp
       *[other] { $guesses } Tipps
    }, { $best } beste, im Mittel { $mean }
# @source 96354823317f
# @by machine
review-quiz-empty = Ratemodus: noch keine Tipps

# @source dfa6dc37066a
# @by machine
review-guess-prompt = Ratemodus – klicke dort, wo du spielen würdest
# @source fa00278e074d
# @by machine
review-guess-thinking = Denke nach…
