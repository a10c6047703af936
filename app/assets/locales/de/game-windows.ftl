# @source cd4f04cd6d5e
# @by machine
files-new-rank-hint = Rang
# @source b14166efa220
# @by machine
files-date-pick = Datum wählen
# @source c072fc43bdee
# @by machine
files-date-today = Heute
# @source 8f2562b87f16
# @by machine
files-new-main-time-unit = Min.
# @source 449ad9ba664a
# @by machine
files-new-title = Neue Partie
# @source 0a036be9d214
# @by machine
files-new-black = Schwarz
# @source 28d4fdbc0203
# @by machine
files-new-black-rank = Rang Schwarz
# @source fcd42050bfdf
# @by machine
files-new-white = Weiß
# @source 349bbbce5829
# @by machine
files-new-white-rank = Rang Weiß
# @source 7facd2af9395
# @by machine
files-new-game-name = Name der Partie
# @source 810b2068cac7
# @by machine
files-new-event = Veranstaltung
# @source 18f522cbd7de
# @by machine
files-new-date = Datum
# @source ce7e9f624112
# @by machine
files-new-rules = Regeln
# @source 6d3fd09c6003
# @by machine
files-new-rules-other-hint = Name der Regeln
# @source 820dea61510b
# @by machine
files-new-rules-other-name = Andere Regeln
# @source 9b2d1043266b
# @by machine
files-new-rules-other-analyzed = Analysiert mit { $rules }-Regeln.
# @source a6c71c9a11d6
# @by machine
files-new-size = Brettgröße
# @source 73f856cd4418
# @by machine
files-new-size-value = { $width }×{ $height }
# @source b0a25fa8fd50
# @by machine
files-new-size-width = Brettbreite
# @source ec3995d0f30e
# @by machine
files-new-size-height = Bretthöhe
# @source 3fe63bbf5ca0
# @by machine
files-new-other = Andere…
# @source 0116c5243e64
# @by machine
files-new-handicap = Vorgabe
# @source 22cff07714b0
# @by machine
files-new-handicap-none = Keine
# @source 7344462cb8e5
# @by machine
files-new-handicap-stones =
    { $stones ->
        [one] { $stones } Stein
       *[other] { $stones } Steine
    }
# @source d0976852ab27
# @by machine
files-new-handicap-unavailable = Vorgabesteine haben nur auf 9×9-, 13×13- und 19×19-Brettern eine feste Anordnung
# @source 75a19ba43653
# @by machine
files-new-placement = Anordnung
# @source 7b204815ad3e
# @by machine
files-new-placement-fixed = Fest, auf den Sternpunkten
# @source 649e92fd38da
# @by machine
files-new-placement-free = Frei, von Schwarz gesetzt
# @source 94e5b634a123
# @by machine
files-new-komi = Komi
# @source a811926c3417
# @by machine
files-new-main-time = Grundzeit
# @source 86c8af22dab2
# @by machine
files-new-overtime = Nachspielzeit
# @source c2fb1af35bcd
# @by machine
files-new-overtime-hint = z. B. 5×30 Byo-Yomi
# @source 471733fd6551
# @by machine
files-new-create = Erstellen
# @source c6fb00cd8bd4
# @by machine
files-new-cancel = Abbrechen
# @source f78c69012f8d
# @by machine
files-game-info-title = Partie-Informationen
# @source f1103ba01caa
# @by machine
files-game-info-black = Schwarz
# @source c72b554c67da
# @by machine
files-game-info-black-rank = Rang Schwarz
# @source 22b2c83ab654
# @by machine
files-game-info-white = Weiß
# @source 77a197e92b11
# @by machine
files-game-info-white-rank = Rang Weiß
# @source bf644d437279
# @by machine
files-game-info-result = Ergebnis
# @source 6a460c0a9941
# @by machine
files-game-info-date = Datum
# @source 321d3a22799a
# @by machine
files-game-info-event = Veranstaltung
# @source c6f616e963e1
# @by machine
files-game-info-place = Ort
# @source d2afe607554c
# @by machine
files-game-info-game-name = Name der Partie
# @source 2056c5b9899e
# @by machine
files-game-info-komi = Komi
# @source 691915b16bff
# @by machine
files-game-info-rules = Regeln
# @source 068718d3e5fd
# @by machine
files-game-info-note = Änderungen gelten für die ganze Partie und lassen sich wie jede andere Bearbeitung rückgängig machen. Brettgröße und Vorgabe werden hier nicht bearbeitet.
# @source 3d1c96cf36bc
# @by machine
files-game-info-apply = Übernehmen
    .tooltip = Strg+Z macht es rückgängig
# @source 74b3e4ff916b
# @by machine
files-game-info-revert = Zurücksetzen
    .tooltip = Zurück zu dem, was jetzt in der Partie steht
# @source edd652325b28
# @by machine
files-game-info-unchanged = Keine Änderungen.
# @source 1f12a672b512
# @by machine
files-game-info-updated = Partie-Informationen aktualisiert; ein neues Komi oder neue Regeln gelten ab jetzt für die Analyse
# @source 339955b259d0
# @by machine
files-reanalyze-title = Partie neu analysieren
# @source 86dc5d79c716
# @by machine
files-reanalyze-visits = Besuche pro Zug
    .tooltip = Wie tief jeder neu analysierte Zug durchsucht wird
# @source 36f600255f15
# @by machine
files-reanalyze-mistakes = Nur Verluste
    .tooltip = Züge überspringen, die nicht genug Punkte verloren haben, um markiert zu werden
# @source b89ddf286bbe
# @by machine
files-reanalyze-range = Zugbereich
# @source d7618c96e06f
# @by machine
files-reanalyze-range-to = bis
# @source 55f2296047aa
# @by machine
files-reanalyze-range-whole = die ganze Partie
# @source bb4ceb57a44a
# @by machine
files-reanalyze-note = Jeder passende Zug wird mit Hintergrundpriorität eingereiht; die Besprechung bleibt benutzbar, während die Ergebnisse eintreffen, und Esc hält alles an.
# @source e1e9b8776258
# @by machine
files-reanalyze-start = Neu analysieren
# @source 3a24c5915b99
# @by machine
files-reanalyze-queued =
    { $count ->
        [one] { $count } Zug wird mit { $visits } Besuchen neu analysiert
       *[other] { $count } Züge werden mit { $visits } Besuchen neu analysiert
    }
# @source aba2b4b04528
# @by machine
files-reanalyze-nothing = Nichts passte: es wurden keine Züge eingereiht
# @source c83e5154ffcc
# @by machine
files-reanalyze-failed = Die Neuanalyse hat nicht begonnen: { $error }
# @source 65818338e47b
# @by machine
welcome-crash-reports = Absturz- und Fehlerberichte senden
    .tooltip = Wenn Moriv.AI abstürzt oder eine Engine sich nicht einrichten lässt, erfahren die Entwickler, was schiefging, mit Betriebssystem, Prozessor, Grafikkarten sowie KataGo-Build und Modell. Nie eine Partie, einen Namen oder einen Ordner. Du kannst das später unter Einstellungen › Allgemein ändern.
# @source 7c478264fc37
# @by machine
welcome-statistics = Anonyme Statistiken senden
    .tooltip = Moriv.AI darf seinen Entwicklern anonyme Zahlen darüber senden, wie es benutzt wird. Nie eine Partie, einen Namen oder einen Ordner. Du kannst das später unter Einstellungen › Allgemein ändern.
# @source 6577774e15ec
# @by machine
files-recompute = Neu berechnen
# @source ddb1c13ad1a2
# @by machine
files-network-differs = Diese Datei wurde mit { $networks } analysiert, nicht mit { $active }

## The welcome screen of a first launch.

# @source 691a9d35473f
# @by machine
welcome-title = Willkommen bei Moriv.AI
# @source 9128999eeaa2
# @by machine
welcome-intro = Wie möchtest du mit der Besprechung von Partien beginnen?
    Keine Sorge: du kannst dich später jederzeit umentscheiden und dein Layout jederzeit anpassen.
# @source 6e829c0d0fb7
# @by machine
welcome-start = Los geht’s
