# @source ff3baa822394
# @by machine
errors-command = { $kind ->
    [illegal-move] Ungültiger Zug: { $reason ->
        [occupied] der Punkt ist besetzt
        [suicide] Selbstmord ist nicht erlaubt
        [ko] Ko: sofortiges Zurückschlagen ist nicht erlaubt
        [superko] die Stellung wiederholt sich (Superko)
       *[off-board] der Punkt liegt außerhalb des Bretts
    }
    [no-such-node] Dieser Zug ist nicht mehr in der Partie
    [cannot-delete-root] Der Anfang der Partie kann nicht gelöscht werden
    [invalid-shift] Die Variante kann nicht an diese Stelle verschoben werden
    [has-moves] Die Brettgröße kann sich nicht mehr ändern, sobald Züge existieren
    [too-large] Das Brett ist größer als 25×25
   *[invalid-identifier] Dieser Eigenschaftsname kann nicht in eine Partie geschrieben werden
}
# @source d85ff7c17b11
# @by machine
files-variation-failed = Der Rest dieser Variante konnte nicht hinzugefügt werden: { $reason }
# @source 8f5fdcaba04c
# @by machine
files-result-set = Ergebnis gesetzt: { $result }
# @source c6c80f2757f9
# @by machine
files-mode-stopped = { $mode ->
    [deeper] Tiefere Analyse
    [equalize] Besuchsausgleich
    [sweep] Analyse der ganzen Partie
   *[alternatives] Suche nach Alternativen
} beendet: { $reason ->
    [refused] die Engine hat die Anfrage abgelehnt
    [done] es gibt nichts mehr zu suchen
   *[unanswered] die Engine konnte nicht antworten
}
# @source c65e8c90fb0f
# @by machine
files-visit-limit-raised = Besuchslimit für diese Sitzung auf { $visits } erhöht
# @source 209dca50c299
# @by machine
files-verifying = { $count ->
    [one] { $count } Stellung wird
   *[other] { $count } Stellungen werden
} mit { $visits } Besuchen geprüft{ $raised ->
    [yes] , für diese Sitzung erhöht
   *[no] {""}
}
# @source 260bfc10254e
# @by machine
board-notice-branch-copied = Der Zweig wurde in die Zwischenablage kopiert
# @source b11f5f966dc5
# @by machine
board-notice-branch-paste-failed = { $kind ->
    [unterminated] Der Zweig konnte nicht eingefügt werden: Eine in Zeile { $line } geöffnete Klammer wird nie geschlossen
   *[no-games] Der Zweig konnte nicht eingefügt werden: Die Zwischenablage enthält keine Züge
}
# @source c156eb597f5e
# @by machine
board-notice-record-copied = Die Partie wurde in die Zwischenablage kopiert
# @source f8bb5e3763cf
# @by machine
board-notice-copy-failed = Die Partie konnte nicht kopiert werden: { $error }
# @source 1edf9231d7cb
# @by machine
board-notice-too-little-for-dead = Zu wenig Analyse, um tote Steine zu markieren
# @source dec8bfb6efe1
# @by machine
board-menu-orientation = Ausrichtung
# @source 403c2e1ce0c5
# @by machine
menu-group-tools = Werkzeuge
# @source e9251ff02e92
# @by machine
files-mode-settled = { $mode ->
    [equalize] Besuchsausgleich
   *[deeper] Tiefere Analyse
} beendet: { $why ->
    [settled] das Ergebnis steht fest
   *[limit] die Suche hat ihr Limit erreicht
}
