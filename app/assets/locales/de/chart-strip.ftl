review-measure-points = Punkte
    .tooltip = Den Punktevorsprung zeichnen: wie viele Punkte die führende Seite vorn liegt
review-measure-winrate = Siegchance
    .tooltip = Die Siegchance zeichnen: die Gewinnaussicht der führenden Seite
review-measure-territory = Flächenzählung
    .tooltip = Die Flächenzählung zeichnen: die Punkte jeder Seite, die Lücke dazwischen noch offen
review-legend-decided = Entschieden
review-legend-decided-tooltip = Eine Seite lag { $moves } oder mehr Züge in Folge bei ≥{ $percent } % — dort war die Partie entschieden
review-legend-player = { $player ->
    [black] Züge von Schwarz:
   *[white] Züge von Weiß:
}
review-legend-mistakes = Verluste · größer = schlechter
review-legend-highlights = Glanzzüge
    .tooltip = Züge, die deutlich mehr gewannen, als die Engine erwartet hatte
review-eval-hidden = Verborgen, während du rätst
    .tooltip = Die Stellung auf dem Brett: wer mit wie vielen Punkten führt und wie groß die Siegchance dieser Seite ist
review-chart-menu-measure = Messgröße
review-chart-menu-score-band = Unsicherheitsband der Punkte
review-chart-menu-phase-lines = Phasenlinien
review-chart-menu-show = Zeigen
review-chart-menu-plot = Kurve
review-chart-menu-findings = Befunde
review-chart-menu-x-axis = X-Achse
review-chart-menu-y-axis = Y-Achse
review-chart-menu-measure-buttons = Schaltflächen für Messgrößen
review-chart-menu-legend = Legende
review-chart-menu-eval = Stellungswerte
review-chart-menu-hover-moves = Überfahren zeigt Züge
review-chart-menu-hover-position = Überfahren zeigt Stellung
