### The game tree, the review summary and the move controls.

## Game tree: the names of its nodes (tooltips, and the heading of a node's menu).

panels-tree-name = Árbol de la partida
board-tree-node-start = Comienzo de la partida
board-tree-node-setup = Piedras colocadas tras la jugada { $move }
board-tree-node-hidden = Jugada { $move } · —
board-tree-node-move = Jugada { $move } · { $player ->
        [black] N
       *[white] B
    } { $is_pass ->
        [yes] pasar
       *[no] { $vertex }
    }

## Review summary.

panels-summary-name = Resumen de la revisión
report-player = { $who ->
        [named] { $player }
        [black] Negro
       *[white] Blanco
    }{ $has_rank ->
        [yes] { " " }({ $rank })
       *[no] {""}
    }
report-no-analysis = Aún no se ha analizado nada de esta partida
review-summary-accuracy = Precisión
    .tooltip = Cuánto se parecieron las jugadas del jugador a las del motor, de 0 a 100
review-summary-mean-loss = Pérdida media
    .tooltip = Puntos perdidos por jugada de media, a juicio del motor
review-summary-figure = { NUMBER($value, minimumFractionDigits: 1, maximumFractionDigits: 1) }
review-summary-no-figure = —
review-summary-number = { NUMBER($value, maximumFractionDigits: 0) }
review-summary-walk-at = { $at } de { $total }
review-summary-walk-none = – de { $total }
review-summary-walk-previous = Anterior de estas jugadas
review-summary-walk-next = Siguiente de estas jugadas
review-summary-count = { $who ->
        [named] { $player }
        [black] Negro
       *[white] Blanco
    }: jugadas «{ $name }», { $count }

## Move controls.

panels-move-controls-name = Controles de jugada
board-controls-goto-move = Saltar a este número de jugada de la partida
board-controls-divider = Separador de los controles de jugada
board-controls-prev-finding = Anterior
board-controls-next-finding = Siguiente
board-controls-finding-none = –/{ $total }
board-controls-finding-at = { $at }/{ $total }
board-controls-finding-box = Arrastra o escribe un número para ir a ese hallazgo
board-controls-no-findings = Ningún hallazgo en esta secuencia con el filtro actual
board-controls-finding-pending = –
    .tooltip = Los hallazgos aparecen cuando se analiza la partida
board-controls-filter = Filtro de hallazgos
    .tooltip = Qué hallazgos recorren los botones y la casilla
board-controls-shortcut = { $command } ({ $key })

## The findings filter's menu.
