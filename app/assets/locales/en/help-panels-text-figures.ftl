### Scenes: help
### Help › Panels: the captions and the sample texts of the live Comment, SGF Properties and
### Game Info examples, shown under and inside each figure and searched with the pages.

## The Comment panel

# Caption under the live Comment panel.
help-panels-comment-live-caption = A copy of the sample game to try: click a move in the tree, then type a title or a note. The note is written as you type and a dot shows on the move's disc; go to another move and what you typed stays with the move it was typed on. Your own game is not touched.

## The SGF Properties panel

# Caption under the live SGF Properties panel.
help-panels-properties-live-caption = The real panel on a copy of the sample game: the start of the game lists the game's own properties, move 15 its move, title and note. Change, add or delete a value; your own game is not touched.

## The Game Info panel

# Caption under the live Game Info form.
help-panels-game-info-live-caption = The real form on a small record of its own: change a field and click Apply, or Revert to throw your changes away. Your own game is not touched.
# The event of the example's record, shown in its Event box.
help-panels-game-info-sample-event = Autumn club league, round 3
