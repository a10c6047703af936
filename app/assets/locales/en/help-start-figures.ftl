### Scenes: help
### Help › Getting started: the captions of the chapter's moving examples, shown under each
### figure and searched with the pages.
###
### Placeables: $key is a key already written for your platform and your own key bindings, or
### the menus that hold the command where you have no key for it. $item is the name of a row of
### the board's menu.

## The window tour: each text follows the area's name and a dash.

# The Board area.
help-start-tour-board = the position, with the engine's candidate moves on it. Click to play, scroll to step through the game.
# The Players area.
help-start-tour-players = both players, with their ranks and captures; the side to play is outlined.
# The Tools area.
help-start-tour-tools = what a click on the board does: play, place setup stones, mark, draw or count.
# The Chart area.
help-start-tour-chart = the score across the whole game, with the findings marked under it.
# The Summary area.
help-start-tour-summary = how well each side played: their accuracy, and how many of their moves fell in each class.
# The Comment area.
help-start-tour-comment = your title and notes for the position on the board.
# The Moves area.
help-start-tour-moves = every move of the game with what it lost and the engine's choice beside it; click one to go there.
# The Tree area.
help-start-tour-tree = every move and variation of the game; click one to go there.
# The graph of lines in its board arrangement.
help-start-tour-board-graph = the engine's lines from the position, each move at its own point of the board.
# The graph of lines in its layered arrangement.
help-start-tour-layered-graph = the same lines as a tree of moves, each column one move further ahead.
# The Candidates area.
help-start-tour-candidates = the engine's best moves for the side to play, with each one's win rate and lead.
# The Move Controls area.
help-start-tour-move-controls = buttons to step through the game and jump between findings.

## The first review

# The game opens.
help-start-review-open = A game is opened, and its moves fill the board.
# Analyze Whole Game.
help-start-review-analyze = { $key } analyzes the whole game: the chart below fills in.
# Next Finding.
help-start-review-jump = { $key } jumps to the position before the next finding.
# The engine's first choice.
help-start-review-best = The blue marker is the move the engine prefers.
# The line played out on hover.
help-start-review-line = With { $item } ticked in the board's menu, resting the pointer on it plays its line out.
# Save.
help-start-review-save = { $key } saves the game with its analysis.
# The label of the score strip under the board.
help-start-review-chart = Score lead
