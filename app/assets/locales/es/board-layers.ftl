board-pass-notice = { $player ->
    [black] Negro pasa
   *[white] Blanco pasa
}
board-score-hover-territory = { $owner ->
    [black] Territorio de Negro
   *[white] Territorio de Blanco
}
board-score-hover-dead = { $owner ->
    [black] Piedra muerta en el territorio de Negro
    [white] Piedra muerta en el territorio de Blanco
   *[none] Piedra muerta
}{ $scoring ->
    [territory] , se cuenta como captura
   *[area] , su punto cuenta para el otro bando
}
board-score-hover-seki = Seki: no cuenta para ningún bando
board-score-hover-neutral = Punto neutral
board-score-hover-click = { $kill ->
    [yes] Haz clic para marcar { $stones ->
        [one] esta piedra como muerta
       *[other] estas { $stones } piedras como muertas
    }
   *[no] Haz clic para devolver a la vida { $stones ->
        [one] esta piedra
       *[other] estas { $stones } piedras
    }
}
board-score-hover-shift = Mayús+clic solo para esta cadena de { $chain } { $chain ->
    [one] piedra
   *[other] piedras
}
board-line-preview = Vista previa de la secuencia
board-notice = Aviso del tablero
