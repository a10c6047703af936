files-paste-link-unreadable = No se pudo pegar: { $link } no es un enlace que Moriv.AI pueda abrir; { $command } en el menú Archivo abre enlaces a partidas en la web
board-notice-transform-into-exclusion = Eso pondría piedras dentro de una exclusión
board-notice-transform-does-not-fit = La selección no cabe así en el tablero
board-notice-transform-square = Solo un tablero cuadrado puede girar así
board-notice-paste-does-not-fit = Las piedras copiadas no caben en este tablero
board-notice-stones-clipped = { $verb ->
    [cut] { $count } { $count ->
        [one] piedra cortada
       *[other] piedras cortadas
    }
   *[copied] { $count } { $count ->
        [one] piedra copiada
       *[other] piedras copiadas
    }
}
