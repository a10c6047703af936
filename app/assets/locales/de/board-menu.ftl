board-menu-add-variation-of = { $is_pass ->
    [yes] Passen als Variante hinzufügen
   *[no] Variante mit { $vertex } hinzufügen
}
board-menu-add-variation = Variante hinzufügen
    .tooltip = Einen Kandidatenzug mit der rechten Maustaste anklicken, um die Zugfolge der Engine als Variante hinzuzufügen
board-menu-go-to-move = Zu Zug { $move } gehen ({ $vertex })
