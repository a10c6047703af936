files-new-rank-hint = Rang
files-date-pick = Datum wählen
files-date-today = Heute
files-new-main-time-unit = Min.
files-new-title = Neue Partie
files-new-black = Schwarz
files-new-black-rank = Rang Schwarz
files-new-white = Weiß
files-new-white-rank = Rang Weiß
files-new-game-name = Name der Partie
files-new-event = Veranstaltung
files-new-date = Datum
files-new-rules = Regeln
files-new-rules-other-hint = Name der Regeln
files-new-rules-other-name = Andere Regeln
files-new-rules-other-analyzed = Analysiert mit { $rules }-Regeln.
files-new-size = Brettgröße
files-new-size-value = { $width }×{ $height }
files-new-size-width = Brettbreite
files-new-size-height = Bretthöhe
files-new-other = Andere…
files-new-handicap = Vorgabe
files-new-handicap-none = Keine
files-new-handicap-stones =
    { $stones ->
        [one] { $stones } Stein
       *[other] { $stones } Steine
    }
files-new-handicap-unavailable = Vorgabesteine haben nur auf 9×9-, 13×13- und 19×19-Brettern eine feste Anordnung
files-new-placement = Anordnung
files-new-placement-fixed = Fest, auf den Sternpunkten
files-new-placement-free = Frei, von Schwarz gesetzt
files-new-komi = Komi
files-new-main-time = Grundzeit
files-new-overtime = Nachspielzeit
files-new-overtime-hint = z. B. 5×30 Byo-Yomi
files-new-create = Erstellen
files-new-cancel = Abbrechen
files-game-info-title = Partie-Informationen
files-game-info-black = Schwarz
files-game-info-black-rank = Rang Schwarz
files-game-info-white = Weiß
files-game-info-white-rank = Rang Weiß
files-game-info-result = Ergebnis
files-game-info-date = Datum
files-game-info-event = Veranstaltung
files-game-info-place = Ort
files-game-info-game-name = Name der Partie
files-game-info-komi = Komi
files-game-info-rules = Regeln
files-game-info-note = Änderungen gelten für die ganze Partie und lassen sich wie jede andere Bearbeitung rückgängig machen. Brettgröße und Vorgabe werden hier nicht bearbeitet.
files-game-info-apply = Übernehmen
    .tooltip = Strg+Z macht es rückgängig
files-game-info-revert = Zurücksetzen
    .tooltip = Zurück zu dem, was jetzt in der Partie steht
files-game-info-unchanged = Keine Änderungen.
files-game-info-updated = Partie-Informationen aktualisiert; ein neues Komi oder neue Regeln gelten ab jetzt für die Analyse
files-reanalyze-title = Partie neu analysieren
files-reanalyze-visits = Besuche pro Zug
    .tooltip = Wie tief jeder neu analysierte Zug durchsucht wird
files-reanalyze-mistakes = Nur Verluste
    .tooltip = Züge überspringen, die nicht genug Punkte verloren haben, um markiert zu werden
files-reanalyze-range = Zugbereich
files-reanalyze-range-to = bis
files-reanalyze-range-whole = die ganze Partie
files-reanalyze-note = Jeder passende Zug wird mit Hintergrundpriorität eingereiht; die Besprechung bleibt benutzbar, während die Ergebnisse eintreffen, und Esc hält alles an.
files-reanalyze-start = Neu analysieren
files-reanalyze-queued =
    { $count ->
        [one] { $count } Zug wird mit { $visits } Besuchen neu analysiert
       *[other] { $count } Züge werden mit { $visits } Besuchen neu analysiert
    }
files-reanalyze-nothing = Nichts passte: es wurden keine Züge eingereiht
files-reanalyze-failed = Die Neuanalyse hat nicht begonnen: { $error }
welcome-crash-reports = Absturzberichte senden
    .tooltip = Wenn Moriv.AI abstürzt oder eine Engine sich nicht einrichten lässt, erfahren die Entwickler, was schiefging, mit Betriebssystem, Prozessor, Grafikkarten sowie KataGo-Build und Modell. Nie eine Partie, einen Namen oder einen Ordner. Du kannst das später unter Einstellungen › Allgemein ändern.
welcome-statistics = Anonyme Statistiken senden
    .tooltip = Moriv.AI darf seinen Entwicklern anonyme Zahlen darüber senden, wie es benutzt wird. Nie eine Partie, einen Namen oder einen Ordner. Du kannst das später unter Einstellungen › Allgemein ändern.
files-recompute = Neu berechnen
