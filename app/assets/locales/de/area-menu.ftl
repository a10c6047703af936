### Scenes: main
### An area's right-click menu: a board's layer switches, the Panel, Theme and Area submenus,
### the background choices and Help on This Panel.

## A board's switches besides its layers

# @by machine
board-menu-preview-playout = Zugfolge beim Überfahren zeigen
# @by machine
board-menu-next-move = Nächsten Zug hervorheben
# @by machine
board-menu-board-buttons = Schaltflächen am Brett zeigen

## The submenus

# @by machine
board-menu-panel = Feld
# @by machine
board-menu-theme = Thema
# @by machine
board-menu-area = Bereich
# @by machine
board-menu-background = Hintergrund
# @by machine
board-menu-board = Brett
# @by machine
board-menu-stones = Steine
# @by machine
board-menu-last-move = Letzter Zug
# @by machine
board-menu-margin = Rand
    .tooltip = Wie viel vom Feld rund um das Brett frei bleibt

## The background choices

# @by machine
board-menu-panel-default = Vorgabe des Felds
# @by machine
board-menu-custom-color = Eigene…
# @by machine
board-menu-choose-file = Datei auswählen…
# @by machine
board-menu-tile = Kacheln
# @by machine
board-menu-opacity = Deckkraft
# @by machine
board-menu-opacity-tooltip = { $over ->
    [panel] Wie viel vom Feld unter dem Brett es verdeckt
   *[window] Wie viel vom Fensterhintergrund es verdeckt
}
# @by machine
settings-unit-percent = { " %" }

## The last row

# @by machine
areas-menu-help = Hilfe zu diesem Feld
    .tooltip = Die Hilfe auf der Seite über dieses Feld öffnen

## The board's sliders: how much every board marks, how many moves this one numbers

# @by machine
board-menu-candidate-count = Gezeigte Kandidaten
    .tooltip = Wie viele Kandidaten der Engine jedes Brett markiert, die besten zuerst
# @by machine
board-menu-candidate-count-all = ∞
# @by machine
board-menu-candidate-threshold = Kandidatenschwelle
    .tooltip = Wie viele Punkte ein Kandidat höchstens verlieren darf, um auf jedem Brett noch markiert zu werden
# @by machine
board-menu-candidate-min-visits = Mindestbesuche
    .tooltip = Der kleinste Anteil an den Besuchen der Engine, den ein Kandidat bekommen muss, um auf jedem Brett markiert zu werden
# @by machine
board-menu-numbers = Zugnummern
    .tooltip = Wie viele der letzten Züge auf diesem Brett nummeriert werden: 0 für keinen, ∞ für jeden Zug
