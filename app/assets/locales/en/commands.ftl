### What running commands and their requests tell the user.

# $kind: illegal-move (with $reason: occupied, suicide, ko, superko or off-board),
# no-such-node, cannot-delete-root, invalid-shift, has-moves, too-large or invalid-identifier.
errors-command = { $kind ->
    [illegal-move] Illegal move: { $reason ->
        [occupied] point is occupied
        [suicide] suicide is not allowed
        [ko] ko: cannot retake immediately
        [superko] position repeats (superko)
       *[off-board] point is off the board
    }
    [no-such-node] That move is no longer in the game
    [cannot-delete-root] The start of the game cannot be deleted
    [invalid-shift] Cannot shift variation to that position
    [has-moves] Board size cannot change once moves exist
    [too-large] The board is larger than 25×25
   *[invalid-identifier] That property name cannot be written to a record
}
files-variation-failed = Could not add the rest of this variation: { $reason }
files-result-set = Result set to { $result }
# $mode: deeper, equalize, sweep or alternatives; $reason: refused, done or unanswered.
files-mode-stopped = { $mode ->
    [deeper] Deeper analysis
    [equalize] Visit equalizing
    [sweep] Whole-game analysis
   *[alternatives] Finding alternatives
} stopped: { $reason ->
    [refused] the engine refused the request
    [done] nothing left to look for
   *[unanswered] the engine could not answer
}
files-visit-limit-raised = Visit limit raised to { $visits } for this session
files-verifying = Verifying { $count } { $count ->
    [one] position
   *[other] positions
} at { $visits } visits{ $raised ->
    [yes] , raised for this session
   *[no] {""}
}
board-notice-branch-copied = Copied the branch to the clipboard
board-notice-branch-paste-failed = { $kind ->
    [unterminated] Could not paste a branch: a bracket opened on line { $line } is never closed
   *[no-games] Could not paste a branch: the clipboard holds no moves
}
board-notice-record-copied = Copied the game to the clipboard
board-notice-copy-failed = Could not copy the game: { $error }
board-notice-too-little-for-dead = Not enough analysis to mark dead stones
board-menu-orientation = Orientation
menu-group-tools = Tools
# The titles of the menus that list commands (the menu bar shows them with access keys).
# $mode: deeper or equalize; $why: settled or limit.
files-mode-settled = { $mode ->
    [equalize] Visit equalizing
   *[deeper] Deeper analysis
} stopped: { $why ->
    [settled] the result has settled
   *[limit] the search reached its limit
}
