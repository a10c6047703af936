### The Candidates and Moves tables.

## Candidates

# @source bc563233addf
# @by machine
board-column-move = Zug
# @source aebbac4866c8
# @by machine
board-column-loss = Änderung
    .tooltip = Um wie viele Punkte jeder Zug den Stand des Ziehenden ändern würde: −0,8 verschenkt 0,8
# @source b2c4d3ce5b27
# @by machine
board-column-winrate = { $player ->
    [white] W Sieg %
   *[black] S Sieg %
}
    .tooltip = { $player ->
        [white] Die Siegchance von Weiß nach diesem Zug
       *[black] Die Siegchance von Schwarz nach diesem Zug
    }
# @source de67190d5e73
# @by machine
board-column-score = { $player ->
    [white] W Vorspr.
   *[black] S Vorspr.
}
    .tooltip = { $player ->
        [white] Der Vorsprung von Weiß in Punkten nach diesem Zug
       *[black] Der Vorsprung von Schwarz in Punkten nach diesem Zug
    }
# @source 4c09b2984930
# @by machine
board-column-visits = Anteil
    .tooltip = Der Anteil der Besuche der Engine, den jeder Kandidat bekam
# @source f906013ad080
# @by machine
board-column-visit-count = Besuche
    .tooltip = Wie viele Besuche die Engine für jeden Kandidaten aufgewandt hat
# @source 72085473b6e4
# @by machine
board-column-prior = Policy
# @source a1e295217f4a
# @by machine
board-placing-handicap = Schwarz setzt Vorgabesteine: { $placed } von { $total }
# @source 530455ffb714
# @by machine
board-to-play = { $player ->
    [white] Weiß am Zug
   *[black] Schwarz am Zug
}
# @source 94093c49d349
# @by machine
board-candidates-hidden = Die Kandidaten sind auf dem Brett verborgen
# @source 4101022bfdb4
# @by machine
board-candidates-none = Noch keine Kandidaten
# @source fb996c22a7a9
# @by machine
board-candidates-table = Kandidatenzüge
# @source 8b0f621a3f42
# @by machine
board-candidate-spoken = { $move }, { $winrate }, { $lead }, { $visits ->
    [one] { $visits } Besuch
   *[other] { $visits } Besuche
}
# @source 5ed905fbe745
# @by machine
board-ranked-by-visits = Die Kandidaten sind nach Besuchen geordnet, nicht nach Siegchance.
# @source 30109c054193
# @by machine
board-candidates-shape-help = Beim Klick die Hilfe zur Form zeigen
    .tooltip = Ein Klick auf den Formnamen eines Kandidaten öffnet auch die Seite, die die Form erklärt
# @source c47712c20fb9
# @by machine
board-candidates-hover-moves = Den Zug unter dem Zeiger auf dem Brett zeigen
    .tooltip = Die Bretter zeigen den Kandidaten unter dem Zeiger als einzigen Kandidaten
## Moves

# @source 7e5a3f3273a6
# @by machine
board-move-details-none = Noch keine Züge
# @source cb47f62ccfa0
# @by machine
board-details-table = Züge
# @source 548fed2472a5
# @by machine
board-position-move-name = Zug
# @source 9b813d790eee
# @by machine
board-position-column-loss = Änderung
    .tooltip = Um wie viele Punkte der Zug den Stand seines Spielers geändert hat — ein Strich, solange es noch nicht bekannt ist
# @source 8651e2301123
# @by machine
board-position-column-visits = Anteil
    .tooltip = Der Anteil der Besuche der Engine, den der Zug in der Stellung bekam, in der er gespielt wurde
# @source 0e3801275267
# @by machine
board-position-column-best = Bester
    .tooltip = Die erste Wahl der Engine in dieser Stellung, wenn es ein anderer Zug war; ein Klick spielt ihn dort
# @source 9d7179109326
# @by machine
board-details-column-number = Zugnummer
# @source fb0bb3eef352
# @by machine
board-details-column-player = Spieler
# @source 05d1f859d964
# @by machine
board-details-player = { $player ->
    [white] Weiß
   *[black] Schwarz
}
# @source a4002efaebbb
# @by machine
board-position-branch = In einer Variante, nicht die Züge der Partie
# @source 3d2d9964cf92
# @by machine
board-position-next-match = Passt zum Befundfilter und ist der nächste Zug: das Brett zeigt die Möglichkeiten dafür
# @source 7cd6eec0de52
# @by machine
board-position-match = Passt zum Befundfilter
# @source 4bdd5243de9f
# @by machine
board-move-details-shape-help = Beim Klick die Hilfe zur Form zeigen
    .tooltip = Ein Klick auf einen Formnamen öffnet auch die Seite, die die Form erklärt
# @source d238f84c8ada
# @by machine
board-move-details-hover-moves = Den Zug unter dem Zeiger auf dem Brett zeigen
    .tooltip = Die Bretter zeichnen den Zug unter dem Zeiger mit seiner Nummer
# @source 9c0cca5ffee6
# @by machine
board-move-details-hover-position = Die Stellung des Zugs unter dem Zeiger zeigen
    .tooltip = Die Bretter zeigen die Steine so, wie sie direkt nach dem Zug unter dem Zeiger standen

## Hints

# @source fc62101b52c3
# @by machine
board-tooltip-shortcut = Tastenkürzel: { $keys }
