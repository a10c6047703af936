### What the answers of background work and outside services say.

# $kind: no-games, unterminated, unreadable or other; $line: the line a value began on
files-paste-failed = { $kind ->
    [no-games] Could not paste: the text holds no game
    [unterminated] Could not paste: the value that begins on line { $line } is never closed
    [unreadable] Could not paste: the clipboard could not be read
   *[other] Could not paste: the text is not a game record
}
files-feedback-game-failed = The bug report was not sent: the game could not be written: { $error }
servers-open-failed = Could not open the record
# $kind: engine or model
wizard-remove-failed = Could not remove the { $kind ->
    [engine] engine
   *[model] model
} { $id }: { $error }
wizard-update-check-failed = Could not check for updates; Help › Logs says why
wizard-up-to-date = Moriv.AI is up to date
servers-record-label = { $server }: { $black } vs { $white }
