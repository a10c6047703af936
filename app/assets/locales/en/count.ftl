## The Count window and the text for the point under the pointer while counting.

board-count-window = { $leader ->
    [black] Count: B+{ $margin }
    [white] Count: W+{ $margin }
   *[jigo] Count: Jigo
}
board-count-rules = { $rules } rules
board-count-col-black = Black
board-count-col-white = White
board-count-row-territory = Territory
board-count-row-captures = Captures
board-count-row-stones = Stones
board-count-row-komi = Komi
board-count-row-handicap = Handicap
board-count-row-total = Total
board-count-as = Count as
    .tooltip = Count the position as territory or area counting would; the record's rules decide until you choose
board-count-territory = Territory
board-count-area = Area
board-count-autoscore = Guess dead stones
board-count-clear = Clear
board-count-set-result = Set result
board-count-hint = Click a group to mark it dead or alive; Shift+click for one chain
board-count-reading = Reading the position for dead stones…
board-count-guessed = { $groups ->
    [one] The engine marked one group dead
   *[other] The engine marked { $groups } groups dead
}
board-influence-better = Better with { $vertex }
