### The Candidates and Moves tables.

## Candidates

# @source bc563233addf
# @by machine
board-column-move = Jugada
# @source aebbac4866c8
# @by machine
board-column-loss = Cambio
    .tooltip = Los puntos en que cada jugada cambiaría la puntuación de quien juega: −0,8 regala 0,8
# @source b2c4d3ce5b27
# @by machine
board-column-winrate = { $player ->
    [white] % gana B
   *[black] % gana N
}
    .tooltip = { $player ->
        [white] La probabilidad de ganar de Blanco tras esta jugada
       *[black] La probabilidad de ganar de Negro tras esta jugada
    }
# @source de67190d5e73
# @by machine
board-column-score = { $player ->
    [white] Ventaja B
   *[black] Ventaja N
}
    .tooltip = { $player ->
        [white] La ventaja de Blanco en puntos tras esta jugada
       *[black] La ventaja de Negro en puntos tras esta jugada
    }
# @source 4c09b2984930
# @by machine
board-column-visits = % visitas
    .tooltip = La parte de las visitas del motor que recibió cada candidata
# @source f906013ad080
# @by machine
board-column-visit-count = Visitas
    .tooltip = Cuántas visitas dedicó el motor a cada candidata
# @source 72085473b6e4
# @by machine
board-column-prior = Política
# @source a1e295217f4a
# @by machine
board-placing-handicap = Negro coloca las piedras de hándicap: { $placed } de { $total }
# @source 530455ffb714
# @by machine
board-to-play = { $player ->
    [white] Juega Blanco
   *[black] Juega Negro
}
# @source 94093c49d349
# @by machine
board-candidates-hidden = Las candidatas están ocultas en el tablero
# @source 4101022bfdb4
# @by machine
board-candidates-none = Aún no hay candidatas
# @source fb996c22a7a9
# @by machine
board-candidates-table = Jugadas candidatas
# @source 8b0f621a3f42
# @by machine
board-candidate-spoken = { $move }, { $winrate }, { $lead }, { $visits ->
    [one] { $visits } visita
   *[other] { $visits } visitas
}
# @source 5ed905fbe745
# @by machine
board-ranked-by-visits = Las candidatas se ordenan por visitas, no por probabilidad de ganar.
# @source 30109c054193
# @by machine
board-candidates-shape-help = Mostrar la ayuda de una forma al hacer clic
    .tooltip = Un clic en el nombre de la forma de una candidata abre también la página que la explica
# @source c47712c20fb9
# @by machine
board-candidates-hover-moves = Mostrar en el tablero la jugada bajo el puntero
    .tooltip = Los tableros muestran la candidata bajo el puntero como su única candidata
## Moves

# @source 7e5a3f3273a6
# @by machine
board-move-details-none = Aún no hay jugadas
# @source cb47f62ccfa0
# @by machine
board-details-table = Jugadas
# @source 548fed2472a5
# @by machine
board-position-move-name = Jugada
# @source 9b813d790eee
# @by machine
board-position-column-loss = Cambio
    .tooltip = Los puntos en que la jugada cambió la puntuación de su jugador; una raya mientras no se sabe
# @source 8651e2301123
# @by machine
board-position-column-visits = % visitas
    .tooltip = La parte de las visitas del motor que recibió la jugada en la posición en que se jugó
# @source 0e3801275267
# @by machine
board-position-column-best = Mejor
    .tooltip = La primera opción del motor en esa posición, cuando era otra jugada; haz clic para jugarla allí
# @source 9d7179109326
# @by machine
board-details-column-number = Número de jugada
# @source fb0bb3eef352
# @by machine
board-details-column-player = Jugador
# @source 05d1f859d964
# @by machine
board-details-player = { $player ->
    [white] Blanco
   *[black] Negro
}
# @source a4002efaebbb
# @by machine
board-position-branch = En una variante, no en las jugadas de la partida
# @source 3d2d9964cf92
# @by machine
board-position-next-match = Pasa el filtro de hallazgos y es la jugada siguiente: el tablero muestra sus opciones
# @source 7cd6eec0de52
# @by machine
board-position-match = Pasa el filtro de hallazgos
# @source 4bdd5243de9f
# @by machine
board-move-details-shape-help = Mostrar la ayuda de una forma al hacer clic
    .tooltip = Un clic en el nombre de una forma abre también la página que la explica
# @source d238f84c8ada
# @by machine
board-move-details-hover-moves = Mostrar en el tablero la jugada bajo el puntero
    .tooltip = Los tableros dibujan la jugada bajo el puntero con su número
# @source 9c0cca5ffee6
# @by machine
board-move-details-hover-position = Mostrar la posición de la jugada bajo el puntero
    .tooltip = Los tableros muestran las piedras tal como quedaron justo después de la jugada bajo el puntero

## Hints

# @source fc62101b52c3
# @by machine
board-tooltip-shortcut = Atajo: { $keys }
