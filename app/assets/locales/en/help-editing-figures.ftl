### Scenes: help
### Help › Editing a game: the captions and sample texts of the chapter's examples, shown under
### and inside each figure and searched with the pages.
###
### Placeables: $clear, $item are the names of menu items, already translated.

## Playing moves

# Caption of the step in which the board steps back through the game.
help-editing-fig-play-back = Step back to the move you want to change.
# Caption of the step in which a click starts a variation.
help-editing-fig-play-click = Click an empty point to play there. The game went on differently, so the move starts a variation.
help-editing-fig-play-continue = Keep clicking to continue the variation. The game's own moves stay the main line.
help-editing-fig-play-existing = At the fork, a letter marks the variation. Clicking the game's own move goes to it and adds nothing.
help-editing-fig-play-stone = A click on a stone plays nothing, and says nothing.

## Setup stones

help-editing-fig-setup-click = Click a point for a black stone. After a move, the setup starts a new node, gray in the Tree.
help-editing-fig-setup-drag = Drag to lay a stone on every point you cross, as one undo step.
help-editing-fig-setup-shift = Hold Shift to place the other color.
help-editing-fig-setup-clear = A drag that starts on a stone of the tool's color clears the stones it crosses.
help-editing-fig-setup-erase = Erase takes off any stone it touches.

## Marks and labels

help-editing-fig-marks-click = Choose a mark and click: here the triangle, on two stones.
help-editing-fig-marks-drag = Drag to mark every point you cross.
help-editing-fig-marks-replace = A point holds one mark: a square replaces the triangle.
help-editing-fig-marks-labels = The Label tool places the text in its box, then moves on to the next letter.
help-editing-fig-marks-unlabel = Click a label to take it off; the box goes back to its letter.
# $clear: the menu name of Clear Marks.
help-editing-fig-marks-clear = { $clear } takes every mark off the position.

## Drawings

help-editing-fig-draw-pen = Pen: drag to draw. The stroke shows faded until you let go.
help-editing-fig-draw-arrow = Arrow: drag from tail to head. Shift puts both ends on points.
help-editing-fig-draw-rect = Rectangle: drag from corner to corner.
help-editing-fig-draw-shade = Shade: drag to color an area under the stones.
help-editing-fig-draw-text = Text: click and type; Enter finishes.
help-editing-fig-draw-remove = With a drawing tool, click a drawing to take it off.
# The short text typed on the example board (a Go word).
help-editing-fig-draw-sample = Ko

## The Move tool

help-editing-fig-move-stone = Press on a stone and drag: it moves from point to point, and lands where you let go.
help-editing-fig-move-region = With a region drawn, a drag inside it moves its stones and the region together.
# The third step: a text drawing carried by the Move tool.
help-editing-fig-move-text = A text drawing moves anywhere, not only from point to point.
# The text drawing the Move tool carries in the figure.
help-editing-fig-move-sample = Aji

## Counting

# Caption under the board the reader counts.
help-editing-fig-count-hint = Click stones on this board to mark them dead or alive, Shift-click for one chain, and try the Count window's buttons. The example is the help's own; your game is not touched.

## Tree edits

# $item: the menu item's name.
help-editing-fig-tree-promote = Right-click a node and choose { $item }: its line becomes the game's.
help-editing-fig-tree-delete = { $item } removes a node and every move after it.
help-editing-fig-tree-prune = { $item } keeps this line and deletes the other variations at its fork.
help-editing-fig-tree-collapse = { $item } hides the variations from a main-line node behind a +, and the main line runs on; the game itself does not change.

## Comments

help-editing-fig-comment-title = Type a title in the top box. It is written when you leave the box, and the Tree marks the move with a dot.
help-editing-fig-comment-note = Write your note below it; it is written as you type.
# $next: the menu name of Next Comment.
help-editing-fig-comment-next = { $next } goes to the next position with a note.
# The note already on a later move of the example.
help-editing-fig-comment-later = This hane is slow; the right side was bigger.
# The title and the note typed in the example.
help-editing-fig-comment-sample-title = Opening
help-editing-fig-comment-sample-note = Black takes the corner. The right side is still open for both.

## Game information

# Caption under the game-information form.
help-editing-fig-info-hint = The real editor, over a sample game of the help's own: change a field and apply it. Your game is not touched.
# The sample game's event.
help-editing-fig-info-event = Club league, round 3

## Undo and redo

help-editing-fig-undo-edits = Each change is a step: here a move is played, then a mark placed.
help-editing-fig-undo-undo = Undo takes back the last change and shows where it was made.
help-editing-fig-undo-redo = Redo puts back what Undo took, in order.
help-editing-fig-undo-new = A new change after an undo clears what could have been redone.
