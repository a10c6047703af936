### Areas of the window and their editors.

# @source ffc4b8eebea2
# @by machine
areas-board = Tablero
# @source f556485ea97c
# @by machine
areas-blank = Vacía

## The bar above a maximized area.
# @source a26aaae9c1de
# @by machine
areas-restore = Mostrar todas las áreas
# @source 09debba0a2d7
# @by machine
areas-restore-tip = Recuperar las demás áreas
# @source e0bbb57a77fa
# @by machine
areas-restore-tip-key = Recuperar las demás áreas ({ $key })

## The hint while Focus Mode comes on.
# @source 5597d7f994ca
# @by machine
areas-focus-hint = Modo concentración: pulsa { $key } o Esc para salir
# @source a74e4567b819
# @by machine
areas-focus-hint-esc = Modo concentración: pulsa Esc para salir
