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
files-variation-failed = Der Rest dieser Variante konnte nicht hinzugefügt werden: { $reason }
files-result-set = Ergebnis gesetzt: { $result }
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
files-visit-limit-raised = Besuchslimit für diese Sitzung auf { $visits } erhöht
files-verifying = { $count ->
    [one] { $count } Stellung wird
   *[other] { $count } Stellungen werden
} mit { $visits } Besuchen geprüft{ $raised ->
    [yes] , für diese Sitzung erhöht
   *[no] {""}
}
board-notice-branch-copied = Der Zweig wurde in die Zwischenablage kopiert
board-notice-record-copied = Die Partie wurde in die Zwischenablage kopiert
board-notice-copy-failed = Die Partie konnte nicht kopiert werden: { $error }
board-notice-record-paste-failed = Die Partie konnte nicht eingefügt werden: { $error }
board-notice-too-little-for-dead = Zu wenig Analyse, um tote Steine zu markieren
board-menu-orientation = Ausrichtung
menu-group-tools = Werkzeuge
files-mode-settled = { $mode ->
    [equalize] Besuchsausgleich
   *[deeper] Tiefere Analyse
} beendet: { $why ->
    [settled] das Ergebnis steht fest
   *[limit] die Suche hat ihr Limit erreicht
}
