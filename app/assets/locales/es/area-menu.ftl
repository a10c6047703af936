### Scenes: main
### An area's right-click menu: a board's layer switches, the Panel, Theme and Area submenus,
### the background choices and Help on This Panel.

## A board's switches besides its layers

# @by machine
board-menu-preview-playout = Mostrar la secuencia al pasar el ratón
# @by machine
board-menu-next-move = Resaltar la jugada siguiente
# @by machine
board-menu-board-buttons = Mostrar los botones del tablero

## The submenus

# @by machine
board-menu-panel = Panel
# @by machine
board-menu-theme = Tema
# @by machine
board-menu-area = Área
# @by machine
board-menu-background = Fondo
# @by machine
board-menu-board = Tablero
# @by machine
board-menu-stones = Piedras
# @by machine
board-menu-last-move = Última jugada
# @by machine
board-menu-margin = Margen
    .tooltip = Cuánto del panel queda vacío alrededor del tablero

## The background choices

# @by machine
board-menu-panel-default = Predeterminado del panel
# @by machine
board-menu-custom-color = Personalizado…
# @by machine
board-menu-choose-file = Elegir archivo…
# @by machine
board-menu-tile = Mosaico
# @by machine
board-menu-opacity = Opacidad
# @by machine
board-menu-opacity-tooltip = { $over ->
    [panel] Cuánto cubre del panel bajo el tablero
   *[window] Cuánto cubre del fondo de la ventana
}
# @by machine
settings-unit-percent = { " %" }

## The last row

# @by machine
areas-menu-help = Ayuda sobre este panel
    .tooltip = Abrir la ayuda en la página dedicada a este panel

## The board's sliders: how much every board marks, how many moves this one numbers

# @by machine
board-menu-candidate-count = Candidatas mostradas
    .tooltip = Cuántas candidatas del motor marca cada tablero, empezando por la mejor
# @by machine
board-menu-candidate-count-all = ∞
# @by machine
board-menu-candidate-threshold = Umbral de candidatas
    .tooltip = Cuántos puntos puede perder como máximo una candidata para seguir marcada en cada tablero
# @by machine
board-menu-candidate-min-visits = Visitas mínimas
    .tooltip = La parte más pequeña de las visitas del motor que una candidata debe recibir para marcarse en cada tablero
# @by machine
board-menu-numbers = Números de jugada
    .tooltip = Cuántas de las últimas jugadas se numeran en este tablero: 0 para ninguna, ∞ para todas
