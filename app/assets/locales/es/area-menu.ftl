### Scenes: main
### An area's right-click menu: a board's layer switches, the Panel, Theme and Area submenus,
### the background choices and Help on This Panel.

## A board's switches besides its layers

# @source 9d8cc5e8a269
# @by machine
board-menu-preview-playout = Mostrar la secuencia al pasar el ratón
# @source 1a10b605c16e
# @by machine
board-menu-next-move = Resaltar la jugada siguiente
# @source 08ca2abbf13d
# @by machine
board-menu-board-buttons = Mostrar los botones del tablero

## The submenus

# @source 608ea8054a4b
# @by machine
board-menu-panel = Panel
# @source 1087b1d94b9b
# @by machine
board-menu-theme = Tema
# @source ef214fece515
# @by machine
board-menu-area = Área
# @source 4a4a58e93004
# @by machine
board-menu-background = Fondo
# @source 0e469172df25
# @by machine
board-menu-board = Tablero
# @source d704f3d028bf
# @by machine
board-menu-stones = Piedras
# @source de01b70e9f52
# @by machine
board-menu-last-move = Última jugada
# @source d3a86277d55f
# @by machine
board-menu-margin = Margen
    .tooltip = Cuánto del panel queda vacío alrededor del tablero

## The background choices

# @source 8f68d6048eba
# @by machine
board-menu-panel-default = Predeterminado del panel
# @source c89fb908f136
# @by machine
board-menu-custom-color = Personalizado…
# @source 33583365cd57
# @by machine
board-menu-choose-file = Elegir archivo…
# @source c1a30f501ab3
# @by machine
board-pick-background-image = Elegir una imagen de fondo
# @source 7754ec135e94
# @by machine
board-pick-board-image = Elegir una imagen de tablero
# @source 9548c9c53c2b
# @by machine
settings-image-filter = Imágenes
# @source 843c2987fc1e
# @by machine
board-menu-tile = Mosaico
# @source 3198feff167c
# @by machine
board-menu-opacity = Opacidad
# @source eb8e1c8fc83e
# @by machine
board-menu-opacity-tooltip = { $over ->
    [panel] Cuánto cubre del panel bajo el tablero
   *[window] Cuánto cubre del fondo de la ventana
}
# @source 16f7ce531542
# @by machine
settings-unit-percent = { " %" }

## The last row

# @source 91235c7ae85f
# @by machine
areas-menu-help = Ayuda sobre este panel
    .tooltip = Abrir la ayuda en la página dedicada a este panel

## The board's own controls: which figures a candidate marker writes, how much every board
## marks, how many moves this one numbers

# @source dce8a25f8315
# @by machine
board-menu-candidate-text = Texto de las candidatas

# @source f5781bb24a45
# @by machine
board-menu-candidate-count = Candidatas mostradas
    .tooltip = Cuántas candidatas del motor marca cada tablero, empezando por la mejor
# @source 0422cdc9a25a
# @by machine
board-menu-candidate-count-all = ∞
# @source bd297e04a805
# @by machine
board-menu-candidate-threshold = Umbral de candidatas
    .tooltip = Cuántos puntos puede perder como máximo una candidata para seguir marcada en cada tablero
# @source b8e548819569
# @by machine
board-menu-candidate-min-visits = Visitas mínimas
    .tooltip = La parte más pequeña de las visitas del motor que una candidata debe recibir para marcarse en cada tablero
# @source c5301623a782
# @by machine
board-menu-numbers = Números de jugada
    .tooltip = Cuántas de las últimas jugadas se numeran en este tablero: 0 para ninguna, ∞ para todas
