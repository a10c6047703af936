# @source 5e1f3d3d13eb
# @by machine
board-menu-add-variation-of = { $is_pass ->
    [yes] Añadir la variante de pasar
   *[no] Añadir la variante de { $vertex }
}
# @source bf16720fb3fd
# @by machine
board-menu-add-variation = Añadir variante
    .tooltip = Haz clic derecho en una jugada candidata para añadir la secuencia del motor como variante
# @source 10569bdb555d
# @by machine
board-menu-go-to-move = Ir a la jugada { $move } ({ $vertex })
