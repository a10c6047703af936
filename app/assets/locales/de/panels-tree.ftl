### The game tree, the review summary and the move controls.

## Game tree: the names of its nodes (tooltips, and the heading of a node's menu).

panels-tree-name = Partiebaum
board-tree-node-start = Beginn der Partie
board-tree-node-setup = Nach Zug { $move } gesetzte Steine
board-tree-node-hidden = Zug { $move } · —
board-tree-node-move = Zug { $move } · { $player ->
        [black] S
       *[white] W
    } { $is_pass ->
        [yes] Passen
       *[no] { $vertex }
    }

## Review summary.

panels-summary-name = Übersicht der Besprechung
report-player = { $who ->
        [named] { $player }
        [black] Schwarz
       *[white] Weiß
    }{ $has_rank ->
        [yes] { " " }({ $rank })
       *[no] {""}
    }
report-no-analysis = Von dieser Partie ist noch nichts analysiert
review-summary-accuracy = Genauigkeit
    .tooltip = Wie nah die Züge des Spielers an denen der Engine lagen, von 0 bis 100
review-summary-mean-loss = Mittlerer Verlust
    .tooltip = Verlorene Punkte pro Zug im Mittel, nach dem Urteil der Engine
review-summary-figure = { NUMBER($value, minimumFractionDigits: 1, maximumFractionDigits: 1) }
review-summary-no-figure = —
review-summary-number = { NUMBER($value, maximumFractionDigits: 0) }
review-summary-walk-at = { $at } von { $total }
review-summary-walk-none = – von { $total }
review-summary-walk-previous = Vorheriger dieser Züge
review-summary-walk-next = Nächster dieser Züge
review-summary-count = { $who ->
        [named] { $player }
        [black] Schwarz
       *[white] Weiß
    }: Züge „{ $name }“, { $count }

## Move controls.

panels-move-controls-name = Zugsteuerung
board-controls-goto-move = Zu dieser Zugnummer der Partie springen
board-controls-divider = Trenner der Zugsteuerung
board-controls-prev-finding = Vorheriger
board-controls-next-finding = Nächster
board-controls-finding-none = –/{ $total }
board-controls-finding-at = { $at }/{ $total }
board-controls-finding-box = Ziehen oder eine Zahl eingeben, um zu diesem Befund zu gehen
board-controls-no-findings = Kein Befund in dieser Zugfolge unter dem Filter
board-controls-finding-pending = –
    .tooltip = Befunde erscheinen, sobald die Partie analysiert ist
board-controls-filter = Befundfilter
    .tooltip = Durch welche Befunde die Knöpfe und das Feld gehen
board-controls-shortcut = { $command } ({ $key })

## The findings filter's menu.
