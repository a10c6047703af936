### Scenes: help
### Help › Moving through a game: the captions of the chapter's moving examples, shown under
### each figure and searched with the pages.
###
### Placeables: $key is a key already written for your platform and your own key bindings, or
### the command's menu name where you have no key for it (the search index always takes the
### menu name). $title is the title of the sample game's side line.

## Stepping through moves

# Caption of the step that presses Next Move.
help-navigate-step-next = { $key } steps forward one move.
# Caption of the step that presses Previous Move.
help-navigate-step-prev = { $key } steps back one move.
# Caption of the step that presses Forward 10 Moves.
help-navigate-step-forward10 = { $key } jumps ten moves ahead.
# Caption of the step that presses Back 10 Moves.
help-navigate-step-back10 = { $key } jumps ten moves back.
# Caption of the step that presses Go to End.
help-navigate-step-end = { $key } goes to the last move of the line.
# Caption of the step that presses Go to Start.
help-navigate-step-start = { $key } goes back to the empty board.
# Caption of the step that turns the mouse wheel over the board.
help-navigate-step-wheel = With the pointer on the board, each notch of the mouse wheel is one move.

## The line the board came from

# The board rests at the end of the side line.
help-navigate-line-start = The board is at the end of the variation “{ $title }”.
# Previous Move leaves the side line.
help-navigate-line-back = { $key } steps back out of it, onto the game's own moves.
# Next Move follows the remembered line.
help-navigate-line-forward = { $key } goes forward along the line you came from, back into the variation.
# Go to Start.
help-navigate-line-home = { $key } goes to the start.
# Go to End follows the remembered line to its end.
help-navigate-line-end = { $key } goes to the end of “{ $title }”, not of the game.

## Variations

# Where the side line sits in the tree.
help-navigate-tree-intro = The variation “{ $title }” branches off after move 14, in the row under the game's moves.
# Next Variation.
help-navigate-tree-next-variation = { $key } switches to the next variation at this move.
# Previous Variation.
help-navigate-tree-prev-variation = { $key } switches back.
# Next Branch.
help-navigate-tree-down = { $key } goes to the next branch at the fork behind this move, as far along it.
# Previous Branch.
help-navigate-tree-up = { $key } goes back to the previous branch.
# Return to Main Line.
help-navigate-tree-main = { $key } leaves the variation for the game's own move at the same move number.
# Previous Fork.
help-navigate-tree-prev-fork = { $key } goes back to where the line last branched.
# Next Comment.
help-navigate-tree-next-comment = { $key } goes on to the next move with a comment, and the next.
# Under the live tree figure.
help-navigate-try-caption = The real Tree panel over the sample game. Click a move, or drag along the tree, and the board above goes there.
# The move number at the top left of a live figure's board. $n: the move number, 0 at the start.
help-navigate-try-move = Move { $n }

## Jumping to findings

# The first step of the walk.
help-navigate-walk-intro = The marks under the chart are the findings: circles for losses, a diamond for a highlight.
# When the reader's findings settings leave the sample game without findings.
help-navigate-walk-none = With your findings settings, the sample game has no findings.
# A stop before a loss. $at: the move the board goes to; $n: the next move, the finding; $class: its class.
help-navigate-walk-mistake = { $key } goes to move { $at }, the position move { $n } was played from ({ $class }).
# A stop before a highlight. $at: the move the board goes to; $n: the next move, the highlight.
help-navigate-walk-highlight = { $key } goes to move { $at }, the position move { $n } was played from (a highlight).
# Next Move onto the finding. $n: the finding's move.
help-navigate-walk-onto = { $key } steps onto move { $n }, the finding itself.

## Autoplay

# Autoplay starts. $seconds: the autoplay interval in seconds, with one decimal.
help-navigate-autoplay-start = Autoplay starts: a move every { $seconds } s, and the Autoplay button stays lit.
# A key that moves the board stops autoplay.
help-navigate-autoplay-stop = Any key or click that moves the board stops it.
# Autoplay stops at the end of the line.
help-navigate-autoplay-end = At the end of the line, it stops by itself.

## Finding a move or comment

# Under the live find figure.
help-navigate-find-caption = Type in the box: the matches light up in the tree. Press Enter or click the arrows to go from one to the next.
