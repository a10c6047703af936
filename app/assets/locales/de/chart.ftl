### The chart of the line on the board: its card, axes, strip notes and washes.

# @source f4901c790fac
# @by machine
board-chart-start = Beginn
# @source 2227968ffe15
# @by machine
board-chart-move = Zug { $move }
# @source f3d9562ebc99
# @by machine
board-chart-move-hidden = Zug { $move } · —
# @source 539e5c6b04d7
# @by machine
board-chart-move-played = Zug { $move } · { $player ->
    [black] S
   *[white] W
} { $is_pass ->
    [yes] Passen
   *[no] { $vertex }
}
# @source a43a158d0682
# @by machine
board-position-winrate = { $leader ->
    [black] S
   *[white] W
} { $pct } %
# @source 2ccc4525e80f
# @by machine
board-chart-territory = S { $black } · W { $white }{ $has_komi ->
    [yes] { " " }{ $komi }
   *[no] { "" }
}
# @source 58751db93788
# @by machine
board-chart-peak = { $player ->
    [black] Schwarz
   *[white] Weiß
} hielt ≥{ $pct } % von Zug { $from } bis Zug { $to }
# @source 07e283bb67f7
# @by machine
board-chart-card-score = Punkte
# @source 5b316a7448ef
# @by machine
board-chart-card-winrate = Siegchance
# @source e73e56144164
# @by machine
board-chart-card-territory = Flächenzählung
# @source 12cb16dd53e5
# @by machine
board-chart-card-loss = Änderung
# @source 6df305d03120
# @by machine
board-chart-card-click-finding = Klick: die Stellung, aus der Zug { $move } gespielt wurde

# @source 65fbc451f177
# @by machine
board-chart-axis-score = { $leader ->
    [black] S
   *[white] W
}+{ $pts }
# @source d560b4dfe8f9
# @by machine
board-chart-axis-winrate = { $leader ->
    [black] S 75 %
    [white] W 75 %
   *[even] 50 %
}
# @source a26a192ea371
# @by machine
board-chart-axis-half = Hälfte
# @source a971e7f32077
# @by machine
board-chart-black-ahead = Schwarz vorn
# @source cb663d5e5aa8
# @by machine
board-chart-white-ahead = Weiß vorn
# @source 972ed6e43a74
# @by machine
board-chart-white-area = Gebiet von Weiß
# @source 2b5fe49e1f43
# @by machine
board-chart-black-area = Gebiet von Schwarz
# @source fd0ed1150c87
# @by machine
board-chart-phase-opening = Eröffnung
# @source d3e8bf0ddc1d
# @by machine
board-chart-phase-midgame = Mittelspiel
# @source 433a714ec7f7
# @by machine
board-chart-phase-endgame = Endspiel

# @source 2156943d2f07
# @by machine
board-chart-access-name = Diagramm
# @source 17a9bdf28626
# @by machine
board-chart-access-value = { $measure }: { $title }, { $score }, { $winrate }, { $area }
# @source 1d5c1fffbb63
# @by machine
board-chart-access-measure = { $measure ->
    [winrate] Siegchance
    [territory] Flächenzählung
   *[points] Punkte
}

# @source 4b1652a46751
# @by machine
board-graph-note-waiting = Warte auf Analyse …
# @source e7a44c587c2e
# @by machine
board-chart-note-empty = Noch keine Analyse: Analysiere die Partie, um ihr Diagramm zu sehen.

# @source 6677f649f390
# @by machine
review-strip-note = { $kind ->
    [highlight] Glanzzug
   *[mistake] { $name }
} · { $loss } Pkt.{ $low ->
    [yes] { " · unsicher" }
   *[no] { "" }
}

# @source 38bfd1762626
# @by machine
board-activity-rainbow = Regenbogen
# @source 20e730809e02
# @by machine
board-activity-blue-wave = Blaue Welle
# @source ead6cece2666
# @by machine
board-activity-solid-blue = Einfarbig blau
# @source 5ce870b0cfb9
# @by machine
board-activity-blue-pulse = Blaues Pulsieren
# @source edc857a944ba
# @by machine
board-activity-solid-gray = Einfarbig grau
# @source 45aa3fbc1a27
# @by machine
board-activity-solid-green = Einfarbig grün
# @source 7618b71a3130
# @by machine
board-activity-gray-wave = Graue Welle
# @source b30fdaa2e106
# @by machine
board-activity-gray-pulse = Graues Pulsieren
# @source d6117e5761f8
# @by machine
board-activity-green-wave = Grüne Welle
# @source 061c75f81fd4
# @by machine
board-activity-green-pulse = Grünes Pulsieren
