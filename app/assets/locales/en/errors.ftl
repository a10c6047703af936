### Descriptions of errors, for notices. Most are lower-case clauses that follow a colon.

errors-task-failed = something went wrong inside Moriv.AI; Help › Logs has the details
# $kind: not-found, permission-denied, read-only, timed-out or storage-full.
errors-io = { $kind ->
    [not-found] there is no such file or folder
    [permission-denied] permission was refused
    [read-only] the disk is read-only
    [timed-out] it took too long to answer
   *[storage-full] the disk is full
}
errors-settings-unreadable = could not read { $path }: { $error }; using the default settings for this session and leaving the file untouched, so nothing is saved over it
# $problem: object, parse or settings; $aside: kept, full or failed.
errors-settings-damaged = { $path } { $problem ->
    [object] is not a settings object
    [parse] could not be parsed ({ $detail })
   *[settings] is not a settings document ({ $detail })
}{ $aside ->
    [kept] ; it has been kept as { $kept } and the default settings are in use
    [full] , and could not be moved aside ({ $max } earlier copies already exist); the default settings are in use
   *[failed] , and could not be moved aside ({ $error }); the default settings are in use
}
errors-settings-not-cleared = could not delete { $path }: { $error }
errors-settings-no-directory = no configuration directory on this platform; settings will not be saved
# $kind: no-games, unterminated (with $line) or unclosed (an unterminated value whose line is
# not known).
errors-sgf-error = { $kind ->
    [no-games] the text contains no games
    [unterminated] a bracket opened on line { $line } is never closed
   *[unclosed] a bracket is never closed
}
# $kind: not-go or too-large; $max: the largest board side.
errors-game = { $kind ->
    [not-go] it is a record of another game, not Go
   *[too-large] the board is larger than { $max }×{ $max }
}
# $kind: the reader's word for what it repaired (every kind has its own line below; the
# other formats' not-of-type shares its words); $line: where.
errors-sgf-warning = { $kind ->
    [stray-token] skipped some text outside any game (line { $line })
    [missing-semicolon] a game does not open with the ';' it needs; read it anyway (line { $line })
    [nesting-too-deep] variations nest too deep; the deeper ones were kept as one line of play (line { $line })
    [unexpected-end] the record ends before its variations close; they were closed there (line { $line })
    [unexpected-token] skipped some text that is not part of a move or a variation (line { $line })
    [empty-variation-node] a variation branches before its first move; an empty move was put in (line { $line })
    [empty-variation] skipped an empty variation (line { $line })
    [no-value] a field has no value and was left out (line { $line })
    [value-without-key] a value that belongs to no field was left out (line { $line })
    [extra-values] a field takes one value; all were kept (line { $line })
   *[not-of-type] a field holds something other than what it takes; kept as written (line { $line })
}

# A reader warning that stands for a run of equal ones, with how many there were.
errors-sgf-warning-repeated = { $warning }, { $count } times in a row

# An edit of the game from the board that the game refused.
errors-command-refused = The board could not be changed there.
