# @source 5e1f3d3d13eb
# @by machine
board-menu-add-variation-of = { $is_pass ->
    [yes] 加入虛手的變化
   *[no] 加入 { $vertex } 的變化
}
# @source bf16720fb3fd
# @by machine
board-menu-add-variation = 加入變化
    .tooltip = 在候選手上按右鍵，將引擎的手順加入為變化
# @source 10569bdb555d
# @by machine
board-menu-go-to-move = 前往第 { $move } 手（{ $vertex }）
