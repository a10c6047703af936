### The game tree, the review summary and the move controls.

## Game tree: the names of its nodes (tooltips, and the heading of a node's menu).

# @source 42165385c763
# @by machine
panels-tree-name = Árbol de la partida
# @source 059e232cfaf0
# @by machine
board-tree-node-start = Comienzo de la partida
# @source 137598b63e88
# @by machine
board-tree-node-setup = Piedras colocadas tras la jugada { $move }
# @source 592f2b2650b3
# @by machine
board-tree-node-hidden = Jugada { $move } · —
# @source 3a709a4cf0c0
# @by machine
board-tree-node-move = Jugada { $move } · { $player ->
        [black] N
       *[white] B
    } { $is_pass ->
        [yes] pasar
       *[no] { $vertex }
    }
# @source dab48db3f27a
# @by machine
board-tree-node-spoken = Jugada { $move }, { $player ->
        [black] Negro
       *[white] Blanco
    } { $is_pass ->
        [yes] pasa
       *[no] { $vertex }
    }
# @source a19f0c5e4025
# @by machine
board-tree-node-variation = { $node }, variante { $at } de { $count }

## Review summary.

# @source 05ef5c1ea3c7
# @by machine
panels-summary-name = Resumen de la revisión
# @source daac4ec6884c
# @by machine
report-player = { $who ->
        [named] { $player }
        [black] Negro
       *[white] Blanco
    }{ $has_rank ->
        [yes] { " " }({ $rank })
       *[no] {""}
    }
# @source e427e8d6bcb3
# @by machine
report-no-analysis = Aún no se ha analizado nada de esta partida
# @source 4f0a8b32bde8
# @by machine
report-hidden = Oculto mientras adivinas
# @source 0d815eaa92d4
# @by machine
report-hidden-play = Oculto mientras juegas
# @source 2fce7a3420a0
# @by machine
review-summary-accuracy = Precisión
    .tooltip = Cuánto se parecieron las jugadas del jugador a las del motor, de 0 a 100
# @source 66cfa71fbacb
# @by machine
review-summary-mean-loss = Pérdida media
    .tooltip = Puntos perdidos por jugada de media, a juicio del motor
# @source ac83f82e6104
# @by machine
review-summary-column-measure = Medida
# @source 2bbc9fba5410
# @by machine
review-summary-figure = { NUMBER($value, minimumFractionDigits: 1, maximumFractionDigits: 1) }
# @source 1e1611d8a3be
# @by machine
review-summary-no-figure = —
# @source e4d7bc93c5f0
# @by machine
review-summary-number = { NUMBER($value, maximumFractionDigits: 0) }
# @source 83156bdc0fec
# @by machine
review-summary-walk-at = { $at } de { $total }
# @source 960da28a1b69
# @by machine
review-summary-walk-none = – de { $total }
# @source 425b74cbc31c
# @by machine
review-summary-walk-previous = Anterior de estas jugadas
# @source 2faa50539ed7
# @by machine
review-summary-walk-next = Siguiente de estas jugadas
# @source dbe4355b6797
# @by machine
review-summary-count = { $who ->
        [named] { $player }
        [black] Negro
       *[white] Blanco
    }: jugadas «{ $name }», { $count }

## Move controls.

# @source 76c1d571e404
# @by machine
panels-move-controls-name = Controles de jugada
# @source 3239b7cbf1e3
# @by machine
board-controls-goto-move = Saltar a este número de jugada de la partida
# @source 117da0049091
# @by machine
board-controls-divider = Separador de los controles de jugada
# @source 34e95d198b56
# @by machine
board-controls-prev-finding = Anterior
# @source c0296b70be7e
# @by machine
board-controls-next-finding = Siguiente
# @source 61a7f70e7069
# @by machine
board-controls-finding-none = –/{ $total }
# @source 26f62972a15f
# @by machine
board-controls-finding-at = { $at }/{ $total }
# @source e496132cc7a1
# @by machine
board-controls-finding-box = Arrastra o escribe un número para ir a ese hallazgo
# @source a9c477afb5f8
# @by machine
board-controls-no-findings = Ningún hallazgo en esta secuencia con el filtro actual
# @source 6440977ca2a0
# @by machine
board-controls-finding-pending = –
    .tooltip = Los hallazgos aparecen cuando se analiza la partida
# @source 7749101bb522
# @by machine
board-controls-filter = Filtro de hallazgos
    .tooltip = Qué hallazgos recorren los botones y la casilla
# @source 54e6027053ad
# @by machine
board-controls-shortcut = { $command } ({ $key })

## The findings filter's menu.
