### Scenes: main
### An area's right-click menu: a board's layer switches, the Panel, Theme and Area submenus,
### the background choices and Help on This Panel.

## A board's switches besides its layers

# @source 9d8cc5e8a269
# @by machine
board-menu-preview-playout = Zugfolge beim Überfahren zeigen
# @source 1a10b605c16e
# @by machine
board-menu-next-move = Nächsten Zug hervorheben
# @source 08ca2abbf13d
# @by machine
board-menu-board-buttons = Schaltflächen am Brett zeigen

## The submenus

# @source 608ea8054a4b
# @by machine
board-menu-panel = Feld
# @source 1087b1d94b9b
# @by machine
board-menu-theme = Thema
# @source ef214fece515
# @by machine
board-menu-area = Bereich
# @source 4a4a58e93004
# @by machine
board-menu-background = Hintergrund
# @source 0e469172df25
# @by machine
board-menu-board = Brett
# @source d704f3d028bf
# @by machine
board-menu-stones = Steine
# @source de01b70e9f52
# @by machine
board-menu-last-move = Letzter Zug
# @source d3a86277d55f
# @by machine
board-menu-margin = Rand
    .tooltip = Wie viel vom Feld rund um das Brett frei bleibt

## The background choices

# @source 8f68d6048eba
# @by machine
board-menu-panel-default = Vorgabe des Felds
# @source c89fb908f136
# @by machine
board-menu-custom-color = Eigene…
# @source 33583365cd57
# @by machine
board-menu-choose-file = Datei auswählen…
# @source c1a30f501ab3
# @by machine
board-pick-background-image = Hintergrundbild auswählen
# @source 7754ec135e94
# @by machine
board-pick-board-image = Brettbild auswählen
# @source 9548c9c53c2b
# @by machine
settings-image-filter = Bilder
# @source 843c2987fc1e
# @by machine
board-menu-tile = Kacheln
# @source 3198feff167c
# @by machine
board-menu-opacity = Deckkraft
# @source eb8e1c8fc83e
# @by machine
board-menu-opacity-tooltip = { $over ->
    [panel] Wie viel vom Feld unter dem Brett es verdeckt
   *[window] Wie viel vom Fensterhintergrund es verdeckt
}
# @source 16f7ce531542
# @by machine
settings-unit-percent = { " %" }

## The last row

# @source 91235c7ae85f
# @by machine
areas-menu-help = Hilfe zu diesem Feld
    .tooltip = Die Hilfe auf der Seite über dieses Feld öffnen

## The board's own controls: which figures a candidate marker writes, how much every board
## marks, how many moves this one numbers

# @source dce8a25f8315
# @by machine
board-menu-candidate-text = Kandidatentext

# @source f5781bb24a45
# @by machine
board-menu-candidate-count = Gezeigte Kandidaten
    .tooltip = Wie viele Kandidaten der Engine jedes Brett markiert, die besten zuerst
# @source 0422cdc9a25a
# @by machine
board-menu-candidate-count-all = ∞
# @source bd297e04a805
# @by machine
board-menu-candidate-threshold = Kandidatenschwelle
    .tooltip = Wie viele Punkte ein Kandidat höchstens verlieren darf, um auf jedem Brett noch markiert zu werden
# @source b8e548819569
# @by machine
board-menu-candidate-min-visits = Mindestbesuche
    .tooltip = Der kleinste Anteil an den Besuchen der Engine, den ein Kandidat bekommen muss, um auf jedem Brett markiert zu werden
# @source c5301623a782
# @by machine
board-menu-numbers = Zugnummern
    .tooltip = Wie viele der letzten Züge auf diesem Brett nummeriert werden: 0 für keinen, ∞ für jeden Zug
