### Scenes: help
### Help › Panels: the captions, buttons and labels of the chapter's examples, shown under,
### over and inside each figure and searched with the pages.

## The Tree panel

# Caption under the live tree.
help-panels-tree-live-caption = A copy of the sample game to try: click or drag along the tree, double-click a move to fold its variations, and right-click a disc to delete, prune or promote. Type in the box to see what Find would light. Your own game is not touched.

## The analysis panels

# Caption under the live Candidates table.
help-panels-candidates-figure = Rest the pointer on a row to see that move alone on the board, click to keep it, double-click to play it. Leave the example to start again.
# Caption under the live Summary panel.
help-panels-summary-figure = The Summary of the sample game. Click a count to choose which moves the arrows walk through.

## The Tree panel's gestures

# Caption of the step that drags along the main line.
help-panels-tree-story-drag = Press on a disc and drag along the tree: the board follows move by move.
# Caption of the step that clicks into a variation.
help-panels-tree-story-variation = Click a disc below the main line to go into that variation.
# Caption of the step that opens the menu on a disc.
help-panels-tree-story-menu = Right-click a disc for its menu: Collapse folds away the variations after that move.
# Caption of the step that shows the folded tree.
help-panels-tree-story-collapsed = A folded move carries a plus. Double-click it, or choose Expand in its menu, to bring its variations back.

## The Move Controls panel

# Caption under the live Move Controls row.
help-panels-move-controls-live-caption = The real row on the sample game: step, jump ten moves, type a move number, play it with Autoplay, walk the findings and choose which ones with the filter. Your own game does not move.

## The chart's gestures

# Caption of the step that clicks a move on the chart.
help-panels-chart-story-click = Click on the chart to go to that move.
# Caption of the step that drags along the chart.
help-panels-chart-story-drag = Drag along the chart: the board follows move by move.
# Caption of the step that zooms with the wheel.
help-panels-chart-story-zoom = Turn the wheel over the chart to zoom in about the pointer.
# Caption of the step that double-clicks the chart.
help-panels-chart-story-whole = Double-click the chart to see the whole game again.
# Caption of the step that clicks a finding's mark.
help-panels-chart-story-strip = Click a mark on the strip under the chart to go to the position the finding was played from.

## The board's gestures

# Caption of the step that clicks a candidate.
help-panels-board-story-click = A click on a candidate plays the engine's move; here it is a move the game already has, so the board goes there.
# Caption of the step that turns the wheel.
help-panels-board-story-wheel = The wheel steps through the game, one move per notch: up goes back.
# Caption of the step that middle-clicks a candidate.
help-panels-board-story-middle = A middle click on a candidate adds its line to the game as a variation and goes to its end.
# Caption of the step that Shift-clicks a stone.
help-panels-board-story-shift = Shift and a click on a stone goes back to the move that played it.
