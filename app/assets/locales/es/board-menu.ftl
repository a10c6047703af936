board-menu-add-variation-of = { $is_pass ->
    [yes] Añadir la variante de pasar
   *[no] Añadir la variante de { $vertex }
}
board-menu-add-variation = Añadir variante
    .tooltip = Haz clic derecho en una jugada candidata para añadir la secuencia del motor como variante
board-menu-go-to-move = Ir a la jugada { $move } ({ $vertex })
