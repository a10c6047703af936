### Scenes: help
### Help › Panels: the Board, Moves, Chart, Darodavuz and Summary pages, and the line on each
### kind of panel that the Areas page lists.
###
### Placeables: $key is the reader's own key for a command, or its place in the menus where
### they have no key; a name of a command, panel, button or menu row arrives styled as a
### label, exactly as the program shows it.

## Panel kinds (the Areas page's list; the four Darodavuz lines are in help.ftl)

# Line on the Board panel.
help-layout-areas-panel-board = The position, with the engine's candidates and your marks and drawings. Click to play; turn the wheel to step through the game.
# Line on the Moves panel.
help-layout-areas-panel-moves = Every move of the line on the board, with what it cost and the engine's choice; Black on the left and White on the right where there is room.
# Line on the Candidates panel.
help-layout-areas-panel-candidates = The engine's best moves for the side to play, in a table.
# Line on the Comment panel.
help-layout-areas-panel-comment = The title and notes of the position, and the review's commentary.
# Line on the Tree panel.
help-layout-areas-panel-tree = Every move and variation of the game; click one to go there.
# Line on the Chart panel.
help-layout-areas-panel-chart = The score lead or the win rate across the whole game, with the findings under it.
# Line on the Tools panel.
help-layout-areas-panel-tools = What a click on the board does: play, set up stones, mark, draw, move stones or count.
# Line on the Summary panel.
help-layout-areas-panel-summary = How each player did, class by class.
# Line on the SGF Properties panel.
help-layout-areas-panel-properties = The record's own data for the current move, which you can edit.
# Line on the Game Info panel.
help-layout-areas-panel-game-info = The players, ranks, rules, komi, result and the other facts of the game.
# Line on the Engine Stats panel.
help-layout-areas-panel-engine-stats = What the engine is doing: its search speed, its queue and the work done.
# Line on the Move Controls panel.
help-layout-areas-panel-move-controls = Buttons to step through the game, play it out and walk the findings.
# Line on the Players panel.
help-layout-areas-panel-players = Both players' names, ranks and captures, with the side to play outlined.
# Line on the Blank panel.
help-layout-areas-panel-blank = Nothing yet: a new column or row starts blank until you choose its panel.
