### The Candidates and Moves tables.

## Candidates

board-column-move = Jugada
board-column-loss = Cambio
    .tooltip = Los puntos en que cada jugada cambiaría la puntuación de quien juega: −0,8 regala 0,8
board-column-winrate = { $player ->
    [white] % gana B
   *[black] % gana N
}
    .tooltip = { $player ->
        [white] La probabilidad de ganar de Blanco tras esta jugada
       *[black] La probabilidad de ganar de Negro tras esta jugada
    }
board-column-score = { $player ->
    [white] Ventaja B
   *[black] Ventaja N
}
    .tooltip = { $player ->
        [white] La ventaja de Blanco en puntos tras esta jugada
       *[black] La ventaja de Negro en puntos tras esta jugada
    }
board-column-visits = % visitas
    .tooltip = La parte de las visitas del motor que recibió cada candidata
board-column-visit-count = Visitas
    .tooltip = Cuántas visitas dedicó el motor a cada candidata
board-column-prior = Política
board-placing-handicap = Negro coloca las piedras de hándicap: { $placed } de { $total }
board-to-play = { $player ->
    [white] Juega Blanco
   *[black] Juega Negro
}
board-candidates-hidden = Las candidatas están ocultas en el tablero
board-candidates-none = Aún no hay candidatas
board-candidates-table = Jugadas candidatas
board-ranked-by-visits = Las candidatas se ordenan por visitas, no por probabilidad de ganar.
board-candidates-shape-help = Mostrar la ayuda de una forma al hacer clic
    .tooltip = Un clic en el nombre de la forma de una candidata abre también la página que la explica
board-candidates-hover-moves = Mostrar en el tablero la jugada bajo el puntero
    .tooltip = Los tableros muestran la candidata bajo el puntero como su única candidata
## Moves

board-move-details-none = Aún no hay jugadas
board-details-table = Jugadas
board-position-move-name = Jugada
board-position-column-loss = Cambio
    .tooltip = Los puntos en que la jugada cambió la puntuación de su jugador; una raya mientras no se sabe
board-position-column-visits = % visitas
    .tooltip = La parte de las visitas del motor que recibió la jugada en la posición en que se jugó
board-position-column-best = Mejor
    .tooltip = La primera opción del motor en esa posición, cuando era otra jugada; haz clic para jugarla allí
board-details-column-number = Número de jugada
board-details-column-player = Jugador
board-details-player = { $player ->
    [white] Blanco
   *[black] Negro
}
board-position-branch = En una variante, no en las jugadas de la partida
board-position-next-match = Pasa el filtro de hallazgos y es la jugada siguiente: el tablero muestra sus opciones
board-position-match = Pasa el filtro de hallazgos
board-move-details-shape-help = Mostrar la ayuda de una forma al hacer clic
    .tooltip = Un clic en el nombre de una forma abre también la página que la explica
board-move-details-hover-moves = Mostrar en el tablero la jugada bajo el puntero
    .tooltip = Los tableros dibujan la jugada bajo el puntero con su número
board-move-details-hover-position = Mostrar la posición de la jugada bajo el puntero
    .tooltip = Los tableros muestran las piedras tal como quedaron justo después de la jugada bajo el puntero

## Hints

board-tooltip-shortcut = Atajo: { $keys }
