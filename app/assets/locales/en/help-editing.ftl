### Scenes: help
### Help › Editing a game: playing moves, setup stones, marks, drawings, the Move tool,
### counting, editing the tree, comments, game information, and undo and redo.
###
### Placeables: $key is a key already written for your platform and your own key bindings, or
### the menu that holds the command where you have no key for it. A placeable named for a
### command, control, menu or panel is that name as the screen shows it. All of these arrive
### already styled.

## Undo and redo

# The lead, under the page title.
help-editing-undo-lead = Every edit of the game can be undone. Moves, setup stones, marks, drawings, the stones marked in a count, comments, tree edits and game information all undo alike, whichever panel made them.
# Heading of how undo works.
help-editing-undo-steps-heading = How it works
# Bullet: what undo shows.
help-editing-undo-steps-view = Undo reverses the latest change and goes to the position where it happened, so you see what came back. Redo makes the change again.
# Bullet: drags.
help-editing-undo-steps-drag = One drag is one step, however many points it passed: a line of setup stones, a trail of marks, a moved group. Pressing Esc during a drag ends it: a drag that acts when you let go has no effect, and one that acts as you go stops where it had got to.
# Bullet: typing.
help-editing-undo-steps-typing = Typing a note is one step per burst: keystrokes less than half a second apart join.
# Bullet: the layout.
help-editing-undo-steps-layout = Changes to the layout are steps too, in turn with the game's: splitting, moving, joining, swapping, resizing or closing areas, changing an area's panel, opening or closing panel windows, resetting the layout. Maximizing an area, Focus Mode and a panel's own options, such as a board's layers, are not steps.
# Bullet: a new change.
help-editing-undo-steps-new = A new change after an undo clears what could have been redone.
# Bullet: the limits.
help-editing-undo-steps-limit = The last 1000 changes to the game and the last 100 changes to the layout are kept.
# Heading of what is not a change.
help-editing-undo-not-heading = What is not a change
# Bullet: moving through the game.
help-editing-undo-not-navigation = Going to another position is not an edit, so undo never retraces the positions you visited; clicking a move the tree already has only goes to it.
# Bullet: collapsing.
help-editing-undo-not-collapse = Collapsing a branch in the Tree is not a change either.
# Bullet: regions.
help-editing-undo-not-regions = Analysis regions undo like changes, but they are not saved in the file, so they neither mark the game as changed nor move the view.
# Warning: opening another game.
help-editing-undo-caution-open = Opening, pasting or downloading another game starts a fresh history: undo cannot bring back the previous game.
# Tip: unsaved changes. $key: the key of Save.
help-editing-undo-tip-unsaved = A dot after the game's name (in the menu bar, or on macOS in the window's title) means unsaved changes; { $key } saves them.
