## The editing rows at the top of a text box's right-click menu.

# @source 042919bc367a
# @by machine
board-text-undo = Deshacer
# @source b63546bba2a1
# @by machine
board-text-cut = Cortar
# @source df5fa04b2754
# @by machine
board-text-copy = Copiar
# @source 8ceda6bd978f
# @by machine
board-text-paste = Pegar
# @source 93fc1440504f
# @by machine
board-text-delete = Borrar
# @source d6b8c0b0b89e
# @by machine
board-text-select-all = Seleccionar todo

# @source 5968b3f764d3
# @by machine
board-text-box = Texto en el tablero
