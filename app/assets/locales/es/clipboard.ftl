# @source 67976debedb3
# @by machine
files-paste-link-unreadable = No se pudo pegar: { $link } no es un enlace que Moriv.AI pueda abrir; { $command } en el menú Archivo abre enlaces a partidas en la web
# @source 5fddb84a38d3
# @by machine
board-notice-transform-into-exclusion = Eso pondría piedras dentro de una exclusión
# @source 9fedfa8df210
# @by machine
board-notice-transform-does-not-fit = La selección no cabe así en el tablero
# @source fa7f3028894f
# @by machine
board-notice-transform-square = Solo un tablero cuadrado puede girar así
# @source b316e8dd949a
# @by machine
board-notice-paste-does-not-fit = Las piedras copiadas no caben en este tablero
# @source c25d1328990a
# @by machine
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
# @source 5203134ab3bd
# @by machine
files-paste-no-answer = No se pudo pegar: el programa que tiene el portapapeles no respondió
# @source 973a643c2d04
# @by machine
files-paste-unreadable-clipboard = No se pudo pegar: no se pudo leer el portapapeles
# @source 10cb6c51f9fb
# @by machine
files-paste-still-waiting = Aún esperando el portapapeles: primero va el pegado pedido antes que este
