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
# Some fields of the settings file did not read and are back to their defaults; the rest is in
# use. $count: how many (a number); $fields: their names, as the Settings window shows them;
# $aside: kept, full or failed, as for errors-settings-damaged.
errors-settings-fields-reset = { $count ->
    [one] a setting in { $path } could not be read and is back to its default: { $fields }
   *[other] { $count } settings in { $path } could not be read and are back to their defaults: { $fields }
}{ $aside ->
    [kept] ; your other settings are in use, and the file as it was is kept as { $kept }
    [full] ; your other settings are in use, but the file could not be set aside ({ $max } earlier copies already exist), so nothing is saved over it in this session
   *[failed] ; your other settings are in use, but the file could not be set aside ({ $error }), so nothing is saved over it in this session
}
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
# $kind: the reader's word for what it repaired (every kind has its own line below); $line:
# where. For no-value, extra-values and not-of-type: $key the field's SGF identifier, $named
# "yes" when $field holds the field's name; $count how many values a one-value field held;
# $type the kind of value the field takes. $limit: how deep variations may nest.
errors-sgf-warning = { $kind ->
    [stray-token] skipped some text outside any game (line { $line })
    [missing-semicolon] a game does not open with the ';' it needs; read it anyway (line { $line })
    [nesting-too-deep] variations nest more than { $limit } deep; the deeper ones were kept as one line of play (line { $line })
    [unexpected-end] the record ends before its variations close; they were closed there (line { $line })
    [unexpected-token] skipped some text that is not part of a move or a variation (line { $line })
    [empty-variation-node] a variation branches before its first move; an empty move was put in (line { $line })
    [empty-variation] skipped an empty variation (line { $line })
    [no-value] { $named ->
        [yes] the { $field } field ({ $key })
       *[no] the { $key } field
    } has no value and was left out (line { $line })
    [value-without-key] a value that belongs to no field was left out (line { $line })
    [unclosed-value] the record ends inside a value; the value was kept up to the end (line { $line })
    [stray-close] skipped a ']' that closes nothing (line { $line })
    [extra-values] { $named ->
        [yes] the { $field } field ({ $key })
       *[no] the { $key } field
    } takes one value but holds { $count }; all are kept (line { $line })
   *[not-of-type] { $named ->
        [yes] the { $field } field ({ $key })
       *[no] the { $key } field
    } holds something other than { $type ->
        [flag] a flag
        [number] a whole number
        [real] a number
        [emphasis] 1 or 2
        [color] B or W
        [text] a line of text
        [text-block] text
        [date] a date
        [result] a result
        [point] a point
        [move] a move
        [stone] a stone
        [point-text] a point and a label
        [point-point] two points
        [number-number] two numbers
        [number-text] a number and a text
        [text-text] two texts
        [number-or-size] a number or a width and height
        [flag-or-number-text] nothing, or a number and a text
       *[other] the kind of value it takes
    }; kept as written (line { $line })
}
# A header field of a GIB, NGF or UGF record that does not read as its type. $key: the field's
# name in that format; $type: as in errors-sgf-warning.
errors-import-warning = the { $key } field holds something other than { $type ->
        [flag] a flag
        [number] a whole number
        [real] a number
        [emphasis] 1 or 2
        [color] B or W
        [text] a line of text
        [text-block] text
        [date] a date
        [result] a result
        [point] a point
        [move] a move
        [stone] a stone
        [point-text] a point and a label
        [point-point] two points
        [number-number] two numbers
        [number-text] a number and a text
        [text-text] two texts
        [number-or-size] a number or a width and height
        [flag-or-number-text] nothing, or a number and a text
       *[other] the kind of value it takes
    } (line { $line })

# A reader warning that stands for a run of equal ones, with how many there were.
errors-sgf-warning-repeated = { $warning }, { $count } times in a row

# An edit of the game from the board that the game refused.
errors-command-refused = The board could not be changed there.

# Why there is no engine or why it stopped. $kind: what happened; $code: the exit code;
# $signal: the signal's number and name; $phase (timeout): launching, loading-model or
# tuning; $detail: the system's reason, or a path and the reason, or (overlong-line) the most
# bytes one line of the engine may have.
errors-engine = { $kind ->
    [no-binary] no KataGo program was found
    [no-model] no KataGo network file was found
    [files] the engine's files could not be prepared: { $detail }
    [start-failed] the engine could not be started: { $detail }
    [restart-failed] the engine could not be started again: { $detail }
    [exit-code] the engine stopped with exit code { $code }
    [signal] the engine was stopped by signal { $signal }
    [stopped] the engine stopped
    [timeout] the engine did not become ready in time ({ $phase ->
        [loading-model] it was still loading its network
        [tuning] it was still tuning itself for this machine
       *[launching] it was still starting
    })
    [closed-input] the engine stopped reading what it was sent
    [not-answering] the engine has stopped answering
    [closed-output] the engine closed its output and did not end
    [overlong-line] the engine wrote a line longer than Moriv.AI reads (more than { $detail } bytes)
    [events-dropped] the engine answered faster than Moriv.AI could read, and some answers were lost; step away and back to ask again
    [shut-down] the engine was shut down
   *[other] the engine stopped working; Help › Logs has the details
}
errors-engine-tuning-cancelled = the engine's tuning was cancelled
# $path: the network file the settings name, which is not there.
errors-engine-no-model-at = no KataGo network file was found at { $path }
# $reason: errors-engine; $line: the last line the engine wrote, in its own words.
errors-engine-last-line = { $reason }; its last message: { $line }
