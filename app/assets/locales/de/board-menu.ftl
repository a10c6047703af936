# @source 5e1f3d3d13eb
# @by machine
board-menu-add-variation-of = { $is_pass ->
    [yes] Passen als Variante hinzufügen
   *[no] Variante mit { $vertex } hinzufügen
}
# @source bf16720fb3fd
# @by machine
board-menu-add-variation = Variante hinzufügen
    .tooltip = Einen Kandidatenzug mit der rechten Maustaste anklicken, um die Zugfolge der Engine als Variante hinzuzufügen
# @source 10569bdb555d
# @by machine
board-menu-go-to-move = Zu Zug { $move } gehen ({ $vertex })
