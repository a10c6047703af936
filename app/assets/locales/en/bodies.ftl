### The Comment, Players and Game Info areas, and the Layouts window.

## The Comment area.
board-comment-title-hint = A name for this position
board-comment-title-name = Comment title
board-comment-note-hint = Your note for this move
board-comment-cut = { $cut ->
        [one] A comment holds up to { $limit } bytes of text: 1 character did not fit and was left out.
       *[other] A comment holds up to { $limit } bytes of text: { $cut } characters did not fit and were left out.
    }
board-comment-partial = { $hidden ->
        [one] This comment is longer than the box holds: it shows the first { $limit } bytes and cannot change them. 1 more character stays in the record as it is.
       *[other] This comment is longer than the box holds: it shows the first { $limit } bytes and cannot change them. { $hidden } more characters stay in the record as they are.
    }
board-comment-note-name = Comment
board-comment-shortcuts = { $mac ->
    [yes] Esc to leave the box — letters and arrows are the box's while it has focus; ⌘ letter shortcuts still work
   *[no] Esc to leave the box — letters and arrows are the box's while it has focus; Ctrl letter shortcuts still work
}
board-comment-from-review = From the review:

## The Players area.
board-players-captures = { $count ->
    [one] 1 capture
   *[other] { $count } captures
}
board-players-captures-tooltip = Stones this player has captured by the position on the board
board-players-clock-periods = { $time } ({ $periods })
board-players-clock-tooltip = Time left on this player's clock after their latest move, as the game record gives it. A number in brackets is the byo-yomi periods, or the stones of a Canadian period, left.
board-players-to-play = To play

## The Layouts window.
files-layouts-title = Layouts
files-layouts-intro = Save panel arrangements and their display options, or exchange layouts as JSON files.
files-layouts-name = Name
files-layouts-replace = Replace saved layout
files-layouts-save = Save current layout
files-layouts-import = Import layout…
files-layouts-export-current = Export current layout…
files-layouts-none = No saved layouts yet.
files-layouts-use = Use layout
files-layouts-export = Export…
files-layouts-delete = Delete
files-layouts-deleted = Deleted layout “{ $name }”
files-layouts-undo = Undo
