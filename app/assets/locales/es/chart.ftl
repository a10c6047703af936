### The chart of the line on the board: its card, axes, strip notes and washes.

# @source f4901c790fac
# @by machine
board-chart-start = Inicio
# @source 2227968ffe15
# @by machine
board-chart-move = Jugada { $move }
# @source f3d9562ebc99
# @by machine
board-chart-move-hidden = Jugada { $move } · —
# @source 539e5c6b04d7
# @by machine
board-chart-move-played = Jugada { $move } · { $player ->
    [black] N
   *[white] B
} { $is_pass ->
    [yes] pasar
   *[no] { $vertex }
}
# @source a43a158d0682
# @by machine
board-position-winrate = { $leader ->
    [black] N
   *[white] B
} { $pct } %
# @source 2ccc4525e80f
# @by machine
board-chart-territory = N { $black } · B { $white }{ $has_komi ->
    [yes] { " " }{ $komi }
   *[no] { "" }
}
# @source 58751db93788
# @by machine
board-chart-peak = { $player ->
    [black] Negro
   *[white] Blanco
} mantuvo ≥{ $pct } % de la jugada { $from } a la { $to }
# @source 07e283bb67f7
# @by machine
board-chart-card-score = Puntuación
# @source 5b316a7448ef
# @by machine
board-chart-card-winrate = Probabilidad de ganar
# @source e73e56144164
# @by machine
board-chart-card-territory = Recuento por área
# @source 12cb16dd53e5
# @by machine
board-chart-card-loss = Cambio
# @source 6df305d03120
# @by machine
board-chart-card-click-finding = Clic: la posición desde la que se jugó la jugada { $move }

# @source 65fbc451f177
# @by machine
board-chart-axis-score = { $leader ->
    [black] N
   *[white] B
}+{ $pts }
# @source d560b4dfe8f9
# @by machine
board-chart-axis-winrate = { $leader ->
    [black] N 75 %
    [white] B 75 %
   *[even] 50 %
}
# @source a26a192ea371
# @by machine
board-chart-axis-half = mitad
# @source a971e7f32077
# @by machine
board-chart-black-ahead = Negro por delante
# @source cb663d5e5aa8
# @by machine
board-chart-white-ahead = Blanco por delante
# @source 972ed6e43a74
# @by machine
board-chart-white-area = Área de Blanco
# @source 2b5fe49e1f43
# @by machine
board-chart-black-area = Área de Negro
# @source fd0ed1150c87
# @by machine
board-chart-phase-opening = apertura
# @source d3e8bf0ddc1d
# @by machine
board-chart-phase-midgame = medio juego
# @source 433a714ec7f7
# @by machine
board-chart-phase-endgame = final

# @source 2156943d2f07
# @by machine
board-chart-access-name = Gráfica
# @source 17a9bdf28626
# @by machine
board-chart-access-value = { $measure }: { $title }, { $score }, { $winrate }, { $area }
# @source 1d5c1fffbb63
# @by machine
board-chart-access-measure = { $measure ->
    [winrate] Probabilidad de ganar
    [territory] Recuento por área
   *[points] Puntuación
}

# @source 4b1652a46751
# @by machine
board-graph-note-waiting = Esperando el análisis…
# @source e7a44c587c2e
# @by machine
board-chart-note-empty = Aún no hay análisis: analiza la partida para ver su gráfica.

# @source 6677f649f390
# @by machine
review-strip-note = { $kind ->
    [highlight] Jugada destacada
   *[mistake] { $name }
} · { $loss } ptos.{ $low ->
    [yes] { " · poca confianza" }
   *[no] { "" }
}

# @source 38bfd1762626
# @by machine
board-activity-rainbow = Arcoíris
# @source 20e730809e02
# @by machine
board-activity-blue-wave = Onda azul
# @source ead6cece2666
# @by machine
board-activity-solid-blue = Azul liso
# @source 5ce870b0cfb9
# @by machine
board-activity-blue-pulse = Pulso azul
# @source edc857a944ba
# @by machine
board-activity-solid-gray = Gris liso
# @source 45aa3fbc1a27
# @by machine
board-activity-solid-green = Verde liso
# @source 7618b71a3130
# @by machine
board-activity-gray-wave = Onda gris
# @source b30fdaa2e106
# @by machine
board-activity-gray-pulse = Pulso gris
# @source d6117e5761f8
# @by machine
board-activity-green-wave = Onda verde
# @source 061c75f81fd4
# @by machine
board-activity-green-pulse = Pulso verde
