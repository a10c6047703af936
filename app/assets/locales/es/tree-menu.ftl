### The game tree's right-click menu.

## A node's edits.

# @source 3b5abefd92bb
# @by machine
board-tree-expand = Expandir
# @source ce2c70bf097e
# @by machine
board-tree-collapse = Contraer
# @source 954623904f8a
# @by machine
board-tree-promote = Convertir en línea principal
# @source 83ff10a7ed0a
# @by machine
board-tree-prune-siblings = Borrar las demás variantes
# @source e456e734f496
# @by machine
board-tree-cut-branch = Cortar rama
# @source b655171c632a
# @by machine
board-tree-copy-branch = Copiar rama
# @source dc01a15919f5
# @by machine
board-tree-paste-branch = Pegar rama aquí
# @source 117a0a691355
# @by machine
board-tree-delete-branch = Borrar rama
# @source 0bea20c50011
# @by machine
board-tree-no-node = (Aquí no hay jugada)

## The panel's own options.

# @source 64dc99af2593
# @by machine
board-tree-color-good = Colorear buenas jugadas
# @source 1fd3b343993b
# @by machine
board-tree-color-mistakes = Colorear pérdidas
# @source a84cf3ba4f38
# @by machine
board-tree-orientation = Orientación
# @source 5a5777688b03
# @by machine
board-tree-horizontal = Horizontal
# @source 0a52b5352dc7
# @by machine
board-tree-vertical = Vertical
# @source 0921b14204a4
# @by machine
board-tree-auto = Automática
