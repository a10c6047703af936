### The Candidates and Moves tables.

## Candidates

board-column-move = Zug
board-column-loss = Änderung
    .tooltip = Um wie viele Punkte jeder Zug den Stand des Ziehenden ändern würde: −0,8 verschenkt 0,8
board-column-winrate = { $player ->
    [white] W Sieg %
   *[black] S Sieg %
}
    .tooltip = { $player ->
        [white] Die Siegchance von Weiß nach diesem Zug
       *[black] Die Siegchance von Schwarz nach diesem Zug
    }
board-column-score = { $player ->
    [white] W Vorsprung
   *[black] S Vorsprung
}
    .tooltip = { $player ->
        [white] Der Vorsprung von Weiß in Punkten nach diesem Zug
       *[black] Der Vorsprung von Schwarz in Punkten nach diesem Zug
    }
board-column-visits = Besuche %
    .tooltip = Der Anteil der Besuche der Engine, den jeder Kandidat bekam
board-column-visit-count = Besuche
    .tooltip = Wie viele Besuche die Engine für jeden Kandidaten aufgewandt hat
board-column-prior = Policy
board-placing-handicap = Schwarz setzt Vorgabesteine: { $placed } von { $total }
board-to-play = { $player ->
    [white] Weiß am Zug
   *[black] Schwarz am Zug
}
board-candidates-hidden = Die Kandidaten sind auf dem Brett verborgen
board-candidates-none = Noch keine Kandidaten
board-candidates-table = Kandidatenzüge
board-ranked-by-visits = Die Kandidaten sind nach Besuchen geordnet, nicht nach Siegchance.
board-candidates-shape-help = Beim Klick die Hilfe zur Form zeigen
    .tooltip = Ein Klick auf den Formnamen eines Kandidaten öffnet auch die Seite, die die Form erklärt
board-candidates-hover-moves = Den Zug unter dem Zeiger auf dem Brett zeigen
    .tooltip = Die Bretter zeigen den Kandidaten unter dem Zeiger als einzigen Kandidaten
## Moves

board-move-details-none = Noch keine Züge
board-details-table = Züge
board-position-move-name = Zug
board-position-column-loss = Änderung
    .tooltip = Um wie viele Punkte der Zug den Stand seines Spielers geändert hat — ein Strich, solange es noch nicht bekannt ist
board-position-column-visits = Besuche %
    .tooltip = Der Anteil der Besuche der Engine, den der Zug in der Stellung bekam, in der er gespielt wurde
board-position-column-best = Bester
    .tooltip = Die erste Wahl der Engine in dieser Stellung, wenn es ein anderer Zug war; ein Klick spielt ihn dort
board-details-column-number = Zugnummer
board-details-column-player = Spieler
board-details-player = { $player ->
    [white] Weiß
   *[black] Schwarz
}
board-position-branch = In einer Variante, nicht die Züge der Partie
board-position-next-match = Passt zum Befundfilter und ist der nächste Zug: das Brett zeigt die Möglichkeiten dafür
board-position-match = Passt zum Befundfilter
board-move-details-shape-help = Beim Klick die Hilfe zur Form zeigen
    .tooltip = Ein Klick auf einen Formnamen öffnet auch die Seite, die die Form erklärt
board-move-details-hover-moves = Den Zug unter dem Zeiger auf dem Brett zeigen
    .tooltip = Die Bretter zeichnen den Zug unter dem Zeiger mit seiner Nummer
board-move-details-hover-position = Die Stellung des Zugs unter dem Zeiger zeigen
    .tooltip = Die Bretter zeigen die Steine so, wie sie direkt nach dem Zug unter dem Zeiger standen

## Hints

board-tooltip-shortcut = Tastenkürzel: { $keys }
