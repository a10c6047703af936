### Open documents: titles, loading, saving and the questions that guard unsaved work.

## Titles

# $kind: untitled, file, imported, pasted or server; $name: the file name; $server, $black,
# $white: a server game's names.
files-title = { $kind ->
    [untitled] Untitled
    [imported] { $name } · imported
    [server] { $server }: { $black } vs { $white } · imported
    [pasted] pasted record · imported
   *[file] { $name }
}
# $document: the document's name; $modified: yes or no.
files-window-title = { $modified ->
    [yes] *{ $document } — Moriv.AI
   *[no] { $document } — Moriv.AI
}
files-bar-title = { $document }{ $modified ->
    [yes] { " •" }
   *[no] {""}
}

## Loading

files-read-with-warnings = Read with warnings: { $warnings }
files-warnings-more = { $count ->
    [one] and { $count } more warning
   *[other] and { $count } more warnings
}
files-read-failed = could not read { $path }: { $error }
files-warning-more-games = { $count ->
    [one] the file contains { $count } more game; only the first was loaded
   *[other] the file contains { $count } more games; only the first was loaded
}
files-warning-analysis-one = could not read the analysis on move { $move_number }: { $error }
files-warning-analysis-many = could not read the analysis on { $count } moves (first, move { $move_number }: { $error })
files-warning-off-board = { $count ->
    [one] { $count } move lies outside the board the record's size gives; it is kept but not shown
   *[other] { $count } moves lie outside the board the record's size gives; they are kept but not shown
}
# The root's board size names no board: a side of 0, 1 or less. $value: the size as read.
# $source: sgf for an SGF record's SZ; import for a record converted from another format,
# whose $format (NGF, UGF) gives it on $line of the file.
files-warning-impossible-size = { $source ->
    [import] the board size { $value } on line { $line } of the { $format } record names no board; the record is read as 19×19 and is saved so
   *[sgf] the board size SZ[{ $value }] names no board; the record is read as 19×19 and is saved so
}
# A CA label of the record that names no character set. $label: the label as written;
# $used: the character set the record was read as instead (Shift_JIS, windows-1252).
files-warning-unknown-charset = the record names its character set { $label }, which the program does not know; it was read as { $used }
# Bytes of a record read as UTF-8 that were not UTF-8, now �. $which: players when both
# player names held them and nothing else; fields when $fields names the fields (each as
# files-save-field-name or its identifier); record when no field is known.
files-warning-not-utf8 = { $which ->
    [players] the player names held bytes that are not UTF-8; they are shown and saved as �
    [fields] { $fields } held bytes that are not UTF-8; they are shown and saved as �
   *[record] the record held bytes that are not UTF-8; they are shown and saved as �
}
# NUL bytes of a record, which the reading dropped. $which: fields when $fields names the
# fields that held them (each as files-save-field-name or its identifier), record when no
# field is known; $count: how many (a number); $line: the line of the first.
files-warning-nul-dropped = { $which ->
    [fields] { $fields } held { $count ->
        [one] a NUL byte, which was dropped
       *[other] { $count } NUL bytes, which were dropped
    } (line { $line })
   *[record] the record held { $count ->
        [one] a NUL byte, which was dropped
       *[other] { $count } NUL bytes, which were dropped
    } (line { $line })
}
# Moves of a GIB record on no point of its board, left out. $count: how many (a number);
# $line: the line of the first.
files-warning-moves-left-out = { $count ->
    [one] { $count } move lies outside the board and was left out (line { $line })
   *[other] { $count } moves lie outside the board and were left out (the first on line { $line })
}
# Setup stones and marks outside the board. $count: how many points (a number).
files-warning-points-off-board = { $count ->
    [one] { $count } setup stone or mark lies outside the board the record's size gives; it is kept but not shown
   *[other] { $count } setup stones or marks lie outside the board the record's size gives; they are kept but not shown
}
# A save whose game information holds bytes that are not UTF-8 (from a server, say). $fields:
# the fields, each as files-save-field-name or its identifier; $count: how many (a number).
files-save-not-utf8 = { $count ->
    [one] { $fields } holds bytes that are not UTF-8; the saved file has � in their place
   *[other] { $fields } hold bytes that are not UTF-8; the saved file has � in their place
}
# A field by its name and its SGF identifier.
files-save-field-name = { $field } ({ $key })
files-no-games = the file contains no games
# $kind: no-games, unterminated, not-go, too-large, empty, too-few-lines, not-text or unreadable.
files-load-failed = { $kind ->
    [no-games] Could not load { $path }: the file contains no games
    [unterminated] Could not load { $path }: a bracket opened on line { $line } is never closed
    [not-go] Could not load { $path }: it is a record of another game, not Go
    [too-large] Could not load { $path }: the board is larger than { $max }×{ $max }
    [empty] Could not load { $path }: the { $format } record holds no moves and names no Black player
    [too-few-lines] Could not load { $path }: the { $format } record has { $found } header lines where it needs { $needed }
    [not-text] Could not load { $path }: it is not a game record
   *[unreadable] Could not load { $path }: { $error }
}
# Why a record could not be read, for a line that already names it; arguments as above.
files-load-reason = { $kind ->
    [no-games] the file contains no games
    [unterminated] a bracket opened on line { $line } is never closed
    [not-go] it is a record of another game, not Go
    [too-large] the board is larger than { $max }×{ $max }
    [empty] the { $format } record holds no moves and names no Black player
    [too-few-lines] the { $format } record has { $found } header lines where it needs { $needed }
    [not-text] it is not a game record
   *[unreadable] { $error }
}

## Saving

files-saved = Saved { $path }
files-save-failed = Could not save { $path }: { $error }
files-save-as = Save as…
files-saved-missed = { $missed ->
    [edits] Saved { $path }, but edits made while it was written are not in the file
   *[analysis] Saved { $path }, but analysis that arrived while it was written is not in the file
}
files-save-again = Save again
files-settings-save-failed = Could not save the settings: { $error }
files-settings-too-large = the settings would take more than 4 MiB, more than the next start reads; the file keeps what it held before

## Unsaved work

files-quit-title = Unsaved changes
files-quit-save = Save and quit
files-quit-discard = Discard and quit
files-quit-cancel = Cancel
files-quit-saving = Saving…
files-unsaved-edits = This game has changes that are not saved.
files-unsaved-edits-and-analysis = This game has changes and analysis that are not saved.
files-unsaved-analysis = This game has analysis that is not saved.
files-unsaved-nothing = Everything in this game is saved.
files-engine-failed = The engine failed to start: { $message }
files-saved-without-analysis = Saved { $path } without analysis
files-save-without-analysis-failed = Could not save { $path } without analysis: { $error }

## Shown over the board while a record is read.
files-loading-record = Opening { $name }…

## Records taken in from another format or from the clipboard
files-pasted = Pasted SGF from the clipboard
files-pasted-with-warnings = Pasted SGF from the clipboard with warnings: { $warnings }
files-paste-imported = Imported a { $format } record from the clipboard; Save will ask for an .sgf path
files-paste-imported-with-warnings = Imported a { $format } record from the clipboard with warnings: { $warnings }; Save will ask for an .sgf path
files-imported = Imported { $name }; Save will ask for an .sgf path
