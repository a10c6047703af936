### The game tree, the review summary and the move controls.

## Game tree: the names of its nodes (tooltips, and the heading of a node's menu).

# @source 42165385c763
# @by machine
panels-tree-name = Partiebaum
# @source 059e232cfaf0
# @by machine
board-tree-node-start = Beginn der Partie
# @source 137598b63e88
# @by machine
board-tree-node-setup = Nach Zug { $move } gesetzte Steine
# @source 592f2b2650b3
# @by machine
board-tree-node-hidden = Zug { $move } · —
# @source 3a709a4cf0c0
# @by machine
board-tree-node-move = Zug { $move } · { $player ->
        [black] S
       *[white] W
    } { $is_pass ->
        [yes] Passen
       *[no] { $vertex }
    }
# @source dab48db3f27a
# @by machine
board-tree-node-spoken = Zug { $move }, { $player ->
        [black] Schwarz
       *[white] Weiß
    } { $is_pass ->
        [yes] passt
       *[no] { $vertex }
    }
# @source a19f0c5e4025
# @by machine
board-tree-node-variation = { $node }, Variante { $at } von { $count }

## Review summary.

# @source 05ef5c1ea3c7
# @by machine
panels-summary-name = Übersicht der Besprechung
# @source daac4ec6884c
# @by machine
report-player = { $who ->
        [named] { $player }
        [black] Schwarz
       *[white] Weiß
    }{ $has_rank ->
        [yes] { " " }({ $rank })
       *[no] {""}
    }
# @source e427e8d6bcb3
# @by machine
report-no-analysis = Von dieser Partie ist noch nichts analysiert
# @source 4f0a8b32bde8
# @by machine
report-hidden = Verborgen, während du rätst
# @source 0d815eaa92d4
# @by machine
report-hidden-play = Verborgen, während du spielst
# @source 2fce7a3420a0
# @by machine
review-summary-accuracy = Genauigkeit
    .tooltip = Wie nah die Züge des Spielers an denen der Engine lagen, von 0 bis 100
# @source 66cfa71fbacb
# @by machine
review-summary-mean-loss = Mittlerer Verlust
    .tooltip = Verlorene Punkte pro Zug im Mittel, nach dem Urteil der Engine
# @source ac83f82e6104
# @by machine
review-summary-column-measure = Kennzahl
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
review-summary-walk-at = { $at } von { $total }
# @source 960da28a1b69
# @by machine
review-summary-walk-none = – von { $total }
# @source 425b74cbc31c
# @by machine
review-summary-walk-previous = Vorheriger dieser Züge
# @source 2faa50539ed7
# @by machine
review-summary-walk-next = Nächster dieser Züge
# @source dbe4355b6797
# @by machine
review-summary-count = { $who ->
        [named] { $player }
        [black] Schwarz
       *[white] Weiß
    }: Züge „{ $name }“, { $count }

## Move controls.

# @source 76c1d571e404
# @by machine
panels-move-controls-name = Zugsteuerung
# @source 3239b7cbf1e3
# @by machine
board-controls-goto-move = Zu dieser Zugnummer der Partie springen
# @source 117da0049091
# @by machine
board-controls-divider = Trenner der Zugsteuerung
# @source 34e95d198b56
# @by machine
board-controls-prev-finding = Vorheriger
# @source c0296b70be7e
# @by machine
board-controls-next-finding = Nächster
# @source 61a7f70e7069
# @by machine
board-controls-finding-none = –/{ $total }
# @source 26f62972a15f
# @by machine
board-controls-finding-at = { $at }/{ $total }
# @source e496132cc7a1
# @by machine
board-controls-finding-box = Ziehen oder eine Zahl eingeben, um zu diesem Befund zu gehen
# @source a9c477afb5f8
# @by machine
board-controls-no-findings = Kein Befund in dieser Zugfolge unter dem Filter
# @source 6440977ca2a0
# @by machine
board-controls-finding-pending = –
    .tooltip = Befunde erscheinen, sobald die Partie analysiert ist
# @source 7749101bb522
# @by machine
board-controls-filter = Befundfilter
    .tooltip = Durch welche Befunde die Knöpfe und das Feld gehen
# @source 54e6027053ad
# @by machine
board-controls-shortcut = { $command } ({ $key })

## The findings filter's menu.
