### The Candidates and Moves tables.

## Candidates

board-column-move = Move
board-column-loss = Change
    .tooltip = The points each move would change the mover's score by: −0.8 gives away 0.8
# $player: black or white, the side to play.
board-column-winrate = { $player ->
    [white] W win%
   *[black] B win%
}
    .tooltip = { $player ->
        [white] White's chance to win after this move
       *[black] Black's chance to win after this move
    }
board-column-score = { $player ->
    [white] W lead
   *[black] B lead
}
    .tooltip = { $player ->
        [white] White's lead in points after this move
       *[black] Black's lead in points after this move
    }
board-column-visits = Visit %
    .tooltip = The share of the engine's visits each candidate got
board-column-visit-count = Visits
    .tooltip = How many visits the engine spent on each candidate
board-column-prior = Prior
board-placing-handicap = Black places handicap stones: { $placed } of { $total }
board-to-play = { $player ->
    [white] White to play
   *[black] Black to play
}
board-candidates-hidden = Candidates are hidden on the board
board-candidates-none = No candidates yet
board-candidates-table = Candidate moves
# What a screen reader says of a candidate's row: $move its point, $winrate and $lead the
# mover's win rate and lead as the table writes them, $visits the engine's visits on it.
board-candidate-spoken = { $move }, { $winrate }, { $lead }, { $visits ->
    [one] { $visits } visit
   *[other] { $visits } visits
}
board-ranked-by-visits = Candidates are ranked by visits, not by win rate.
board-candidates-shape-help = Show a Shape's Help on Click
    .tooltip = A click on a candidate's shape name also opens the page that explains the shape
board-candidates-hover-moves = Show the Hovered Move on the Board
    .tooltip = The boards show the candidate under the pointer as their only candidate
# The word for a pass in move lists.
## Moves

board-move-details-none = No moves yet
board-details-table = Moves
board-position-move-name = Move
board-position-column-loss = Change
    .tooltip = The points the move changed its player's score by — a dash when it is not known yet
board-position-column-visits = Visit %
    .tooltip = The share of the engine's visits the move got in the position it was played in
board-position-column-best = Best
    .tooltip = The engine's first choice in that position, when it was another move; click it to play it there
board-details-column-number = Move number
board-details-column-player = Player
board-details-player = { $player ->
    [white] White
   *[black] Black
}
board-position-branch = In a variation, not the game's own moves
board-position-next-match = Matches the findings filter, and is the next move: the board shows the options for it
board-position-match = Matches the findings filter
board-move-details-shape-help = Show a Shape's Help on Click
    .tooltip = A click on a shape name also opens the page that explains the shape
board-move-details-hover-moves = Show the Hovered Move on the Board
    .tooltip = The boards draw the move under the pointer with its number
board-move-details-hover-position = Show the Hovered Move's Position
    .tooltip = The boards show the stones as they stood just after the move under the pointer

## Hints

# The faint last line of a tool's tooltip.
board-tooltip-shortcut = Shortcut: { $keys }
