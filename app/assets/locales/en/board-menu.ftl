## The first rows of the board's right-click menu.

board-menu-add-variation-of = { $is_pass ->
    [yes] Add the Pass Variation
   *[no] Add { $vertex }'s Variation
}
board-menu-add-variation = Add Variation
    .tooltip = Right-click a candidate move to add the engine's line as a variation
board-menu-go-to-move = Go to Move { $move } ({ $vertex })
