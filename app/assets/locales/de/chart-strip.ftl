# @source 89298d7b3bf8
# @by machine
review-measure-points = Punkte
    .tooltip = Den Punktevorsprung zeichnen: wie viele Punkte die führende Seite vorn liegt
# @source e94d57b64516
# @by machine
review-measure-winrate = Siegchance
    .tooltip = Die Siegchance zeichnen: die Gewinnaussicht der führenden Seite
# @source c3f6f64606f9
# @by machine
review-measure-territory = Flächenzählung
    .tooltip = Die Flächenzählung zeichnen: die Punkte jeder Seite, die Lücke dazwischen noch offen
# @source 8873313ee707
# @by machine
review-legend-decided = Entschieden
# @source 86ef6c635ed3
# @by machine
review-legend-decided-tooltip = Eine Seite lag { $moves } oder mehr Züge in Folge bei ≥{ $percent } % — dort war die Partie entschieden
# @source 8670aa2a3388
# @by machine
review-legend-player = { $player ->
    [black] Züge von Schwarz:
   *[white] Züge von Weiß:
}
# @source 4770796b2175
# @by machine
review-legend-mistakes = Verluste · größer = schlechter
# @source 5401469ef1b1
# @by machine
review-legend-highlights = Glanzzüge
    .tooltip = Züge, die deutlich mehr gewannen, als die Engine erwartet hatte
# @source 7b9c74b3dd05
# @by machine
review-eval-hidden = Verborgen, während du rätst
    .tooltip = Die Stellung auf dem Brett: wer mit wie vielen Punkten führt und wie groß die Siegchance dieser Seite ist
# @source 5a856c5f8c6a
# @by machine
review-chart-menu-measure = Messgröße
# @source 5637fa2492e6
# @by machine
review-chart-menu-score-band = Unsicherheitsband der Punkte
# @source 881c8ba715ca
# @by machine
review-chart-menu-phase-lines = Phasenlinien
# @source 845a9d5b1037
# @by machine
review-chart-menu-show = Zeigen
# @source bfa67763d42d
# @by machine
review-chart-menu-plot = Kurve
# @source 5b9ece4a3cee
# @by machine
review-chart-menu-findings = Befunde
# @source 245310a80247
# @by machine
review-chart-menu-x-axis = X-Achse
# @source 130d292df62b
# @by machine
review-chart-menu-y-axis = Y-Achse
# @source a8b4aad2c46f
# @by machine
review-chart-menu-measure-buttons = Schaltflächen für Messgrößen
# @source 212a15211974
# @by machine
review-chart-menu-legend = Legende
# @source 73f2e4e2b9c7
# @by machine
review-chart-menu-eval = Stellungswerte
# @source 83bf0821d134
# @by machine
review-chart-menu-hover-moves = Überfahren zeigt Züge
# @source 419f0eed9991
# @by machine
review-chart-menu-hover-position = Überfahren zeigt Stellung
