### Questions before edits or analysis are lost, and the Logs window.

## Replace this game?

files-replace-save = Save first
files-replace-saving = Saving…
# $verb: "paste" or "open"; $source: "clipboard", "path" or "server"; $name: the file's path
# (files only); $server, $black, $white: the server and the players (downloaded games only);
# $nodes: positions in the incoming game; $moves: moves on its main line.
files-replace-prompt = { $verb ->
        [paste] Pasting
       *[open] Opening
    } { $source ->
        [clipboard] the game on the clipboard
        [server] the { $server } game { $black } – { $white }
       *[path] { $name }
    } replaces the open game with one of { $moves ->
        [one] 1 move
       *[other] { $moves } moves
    } ({ $nodes ->
        [one] 1 position
       *[other] { $nodes } positions
    }).
files-replace-new-prompt = The new game replaces the open one.
# $warnings: what the reader repaired in the pasted record, in one line.
files-replace-pasted-warnings = The pasted record was damaged and had to be repaired: { $warnings }
# $verb: "paste" or "open".
files-replace-canceled = { $verb ->
        [paste] Paste
       *[open] Open
    } canceled; the game is unchanged
files-replace-new-canceled = New game canceled; the game is unchanged

## Discard all analysis?

files-discard-title = Discard all analysis?
files-discard-text = Every analysis of this game is thrown away and the engine starts again from the current position.
files-discard-discard = Discard
files-discard-cancel = Cancel

## Logs

files-logs-title = Logs
files-logs-intro = What Moriv.AI logged since it started.
files-logs-clear = Clear
files-logs-copy = Copy
files-logs-empty = Nothing yet.
