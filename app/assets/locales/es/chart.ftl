### The chart of the line on the board: its card, axes, strip notes and washes.

board-chart-start = Inicio
board-chart-move = Jugada { $move }
board-chart-move-hidden = Jugada { $move } · —
board-chart-move-played = Jugada { $move } · { $player ->
    [black] N
   *[white] B
} { $is_pass ->
    [yes] pasar
   *[no] { $vertex }
}
board-position-winrate = { $leader ->
    [black] N
   *[white] B
} { $pct } %
board-chart-territory = N { $black } · B { $white }{ $has_komi ->
    [yes] { " " }{ $komi }
   *[no] { "" }
}
board-chart-peak = { $player ->
    [black] Negro
   *[white] Blanco
} mantuvo ≥{ $pct } % de la jugada { $from } a la { $to }
board-chart-card-score = Puntuación
board-chart-card-winrate = Probabilidad de ganar
board-chart-card-territory = Recuento por área
board-chart-card-loss = Cambio
board-chart-card-click-finding = Clic: la posición desde la que se jugó la jugada { $move }

board-chart-axis-score = { $leader ->
    [black] N
   *[white] B
}+{ $pts }
board-chart-axis-winrate = { $leader ->
    [black] N 75 %
    [white] B 75 %
   *[even] 50 %
}
board-chart-axis-half = mitad
board-chart-black-ahead = Negro por delante
board-chart-white-ahead = Blanco por delante
board-chart-white-area = Área de Blanco
board-chart-black-area = Área de Negro
board-chart-phase-opening = apertura
board-chart-phase-midgame = medio juego
board-chart-phase-endgame = final

board-chart-access-name = Gráfica
board-chart-access-value = { $measure }: { $title }, { $score }, { $winrate }, { $area }
board-chart-access-measure = { $measure ->
    [winrate] Probabilidad de ganar
    [territory] Recuento por área
   *[points] Puntuación
}

board-graph-note-waiting = Esperando el análisis…
board-chart-note-empty = Aún no hay análisis: analiza la partida para ver su gráfica.

review-strip-note = { $kind ->
    [highlight] Jugada destacada
   *[mistake] { $name }
} · { $loss } ptos.{ $low ->
    [yes] { " · poca confianza" }
   *[no] { "" }
}

board-activity-rainbow = Arcoíris
board-activity-blue-wave = Onda azul
board-activity-solid-blue = Azul liso
board-activity-blue-pulse = Pulso azul
board-activity-solid-gray = Gris liso
board-activity-solid-green = Verde liso
board-activity-gray-wave = Onda gris
board-activity-gray-pulse = Pulso gris
board-activity-green-wave = Onda verde
board-activity-green-pulse = Pulso verde
