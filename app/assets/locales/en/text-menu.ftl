## The editing rows at the top of a text box's right-click menu.

board-text-undo = Undo
board-text-cut = Cut
board-text-copy = Copy
board-text-paste = Paste
board-text-delete = Delete
board-text-select-all = Select All

# What screen readers call the box the Text tool types into on the board.
board-text-box = Text on the board
