### The chart of the line on the board: its card, axes, strip notes and washes.

board-chart-start = Beginn
board-chart-move = Zug { $move }
board-chart-move-hidden = Zug { $move } · —
board-chart-move-played = Zug { $move } · { $player ->
    [black] S
   *[white] W
} { $is_pass ->
    [yes] Passen
   *[no] { $vertex }
}
board-position-winrate = { $leader ->
    [black] S
   *[white] W
} { $pct } %
board-chart-territory = S { $black } · W { $white }{ $has_komi ->
    [yes] { " " }{ $komi }
   *[no] { "" }
}
board-chart-peak = { $player ->
    [black] Schwarz
   *[white] Weiß
} hielt ≥{ $pct } % von Zug { $from } bis Zug { $to }
board-chart-card-score = Punkte
board-chart-card-winrate = Siegchance
board-chart-card-territory = Flächenzählung
board-chart-card-loss = Änderung
board-chart-card-click-finding = Klick: die Stellung, aus der Zug { $move } gespielt wurde

board-chart-axis-score = { $leader ->
    [black] S
   *[white] W
}+{ $pts }
board-chart-axis-winrate = { $leader ->
    [black] S 75 %
    [white] W 75 %
   *[even] 50 %
}
board-chart-axis-half = Hälfte
board-chart-black-ahead = Schwarz vorn
board-chart-white-ahead = Weiß vorn
board-chart-white-area = Gebiet von Weiß
board-chart-black-area = Gebiet von Schwarz
board-chart-phase-opening = Eröffnung
board-chart-phase-midgame = Mittelspiel
board-chart-phase-endgame = Endspiel

board-chart-access-name = Diagramm
board-chart-access-value = { $measure }: { $title }, { $score }, { $winrate }, { $area }
board-chart-access-measure = { $measure ->
    [winrate] Siegchance
    [territory] Flächenzählung
   *[points] Punkte
}

board-graph-note-waiting = Warte auf Analyse …
board-chart-note-empty = Noch keine Analyse: Analysiere die Partie, um ihr Diagramm zu sehen.

review-strip-note = { $kind ->
    [highlight] Glanzzug
   *[mistake] { $name }
} · { $loss } Pkt.{ $low ->
    [yes] { " · unsicher" }
   *[no] { "" }
}

board-activity-rainbow = Regenbogen
board-activity-blue-wave = Blaue Welle
board-activity-solid-blue = Einfarbig blau
board-activity-blue-pulse = Blaues Pulsieren
board-activity-solid-gray = Einfarbig grau
board-activity-solid-green = Einfarbig grün
board-activity-gray-wave = Graue Welle
board-activity-gray-pulse = Graues Pulsieren
board-activity-green-wave = Grüne Welle
board-activity-green-pulse = Grünes Pulsieren
