# @source 5e1f3d3d13eb
# @by machine
board-menu-add-variation-of = { $is_pass ->
    [yes] 添加停一手的变化
   *[no] 添加 { $vertex } 的变化
}
# @source bf16720fb3fd
# @by machine
board-menu-add-variation = 添加变化
    .tooltip = 右键单击候选点，把引擎的手顺添加为变化
# @source 10569bdb555d
# @by machine
board-menu-go-to-move = 前往第 { $move } 手（{ $vertex }）
