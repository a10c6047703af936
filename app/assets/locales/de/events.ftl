### What the answers of background work and outside services say.

# @source ce96062c9d6c
# @by machine
files-paste-failed = { $kind ->
    [no-games] Einfügen nicht möglich: der Text enthält keine Partie
    [unterminated] Einfügen nicht möglich: der Wert, der in Zeile { $line } beginnt, wird nie geschlossen
    [unreadable] Einfügen nicht möglich: die Zwischenablage ließ sich nicht lesen
   *[other] Einfügen nicht möglich: der Text ist keine Partieaufzeichnung
}
# @source 96883f70288e
# @by machine
files-feedback-game-failed = Der Fehlerbericht wurde nicht gesendet: die Partie ließ sich nicht schreiben: { $error }
# @source e6245977ab2a
# @by machine
servers-open-failed = Die Partie konnte nicht geöffnet werden
# @source 39e2b725caba
# @by machine
wizard-remove-failed = { $kind ->
    [engine] Die Engine
   *[model] Das Modell
} { $id } ließ sich nicht entfernen: { $error }
# @source 1c30e4ec74d2
# @by machine
wizard-update-check-failed = Die Suche nach Updates ist fehlgeschlagen; warum, steht unter Hilfe › Protokoll
# @source 1915b88bd0cb
# @by machine
wizard-up-to-date = Moriv.AI ist auf dem neuesten Stand
# @source 706e0dfce464
# @by machine
servers-record-label = { $server }: { $black } gegen { $white }
