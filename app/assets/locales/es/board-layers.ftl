# @source a408298b0cb9
# @by machine
board-pass-notice = { $player ->
    [black] Negro pasa
   *[white] Blanco pasa
}
# @source 631ead56ea30
# @by machine
board-score-hover-territory = { $owner ->
    [black] Territorio de Negro
   *[white] Territorio de Blanco
}
# @source c0a0fb92894f
# @by machine
board-score-hover-dead = { $owner ->
    [black] Piedra muerta en el territorio de Negro
    [white] Piedra muerta en el territorio de Blanco
   *[none] Piedra muerta
}{ $scoring ->
    [territory] , se cuenta como captura
   *[area] , su punto cuenta para el otro bando
}
# @source 6c792b4683e6
# @by machine
board-score-hover-seki = Seki: no cuenta para ningún bando
# @source 02803a1fd52f
# @by machine
board-score-hover-neutral = Punto neutral
# @source 1840663c0284
# @by machine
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
# @source 7851516c2738
# @by machine
board-score-hover-shift = Mayús+clic solo para esta cadena de { $chain } { $chain ->
    [one] piedra
   *[other] piedras
}
# @source 90e3e177a79c
# @by machine
board-line-preview = Vista previa de la secuencia
# @source ea432fc8b769
# @by machine
board-notice = Aviso del tablero
