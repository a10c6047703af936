### The game tree's right-click menu.

## A node's edits.

board-tree-expand = Expand
board-tree-collapse = Collapse
board-tree-promote = Promote to Main Line
board-tree-prune-siblings = Delete Other Variations
board-tree-cut-branch = Cut Branch
board-tree-copy-branch = Copy Branch
board-tree-paste-branch = Paste Branch Here
board-tree-delete-branch = Delete Branch
board-tree-no-node = (No Move Here)

## The panel's own options.

board-tree-color-good = Color Good Moves
board-tree-color-mistakes = Color Losses
board-tree-orientation = Orientation
board-tree-horizontal = Horizontal
board-tree-vertical = Vertical
board-tree-auto = Auto
