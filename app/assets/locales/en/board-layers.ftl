## What a board shows over its position: the pass notice and the Count tool's text for the
## point under the pointer.

board-pass-notice = { $player ->
    [black] Black passes
   *[white] White passes
}
board-score-hover-territory = { $owner ->
    [black] Black's territory
   *[white] White's territory
}
board-score-hover-dead = { $owner ->
    [black] Dead stone in Black's territory
    [white] Dead stone in White's territory
   *[none] Dead stone
}{ $scoring ->
    [territory] , counted as a prisoner
   *[area] , its point counts for the other side
}
board-score-hover-seki = Seki: counts for neither side
board-score-hover-neutral = Neutral point
board-score-hover-click = { $kill ->
    [yes] Click marks { $stones ->
        [one] this stone
       *[other] these { $stones } stones
    } dead
   *[no] Click brings { $stones ->
        [one] this stone
       *[other] these { $stones } stones
    } back to life
}
board-score-hover-shift = Shift+click for only this chain of { $chain } stones
# Accessible names: the line a rested-on candidate plays out (its moves are the value), and
# the notice over the board's middle.
board-line-preview = Previewed line
board-notice = Board notice
