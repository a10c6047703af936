### The map of the engine's lines (the Darodavuz areas): its menu rows, notes and labels.

board-graph-first-level = First level
    .tooltip = Candidates shown for the position on the board, at most
board-graph-second-level = Second level
    .tooltip = Replies shown to each of those candidates, at most
board-graph-third-level = Third level
    .tooltip = Candidates shown after each of those replies, at most
board-graph-threshold = Threshold
    .tooltip = Only candidates whose score change is at least this; each level's best is always shown
board-graph-line-length = Line length
    .tooltip = Moves from the position on the board each line runs to
board-graph-board-pull = Pull Toward Board Position
    .tooltip = Tug each move toward where it lies on the board, grouping branches by quadrant
board-graph-board-stones = Show the Position's Stones
    .tooltip = Draw the stones on the board now, faintly, under the map
board-graph-zoom-to-fit = Zoom to Fit
    .tooltip = Fit the view to the map's moves; off, show the whole board
board-graph-reset-view = Reset View
    .tooltip = Fit the map to the panel again; double-clicking the background does too

board-graph-note-hidden = Hidden while you guess
board-graph-note-hidden-play = Hidden while you play

# The disc of the position on the board at the start of a game.
board-graph-start = Start

# What the accessibility record calls one disc of the map; its value is the move, the score
# change and the share of the engine's visits.
board-graph-access-node = Map move
board-graph-access-area = Map of the engine's lines
