## The editing rows at the top of a text box's right-click menu.

# @by machine
board-text-undo = Deshacer
# @by machine
board-text-cut = Cortar
# @by machine
board-text-copy = Copiar
# @by machine
board-text-paste = Pegar
# @by machine
board-text-delete = Borrar
# @by machine
board-text-select-all = Seleccionar todo

# @by machine
board-text-box = Texto en el tablero
