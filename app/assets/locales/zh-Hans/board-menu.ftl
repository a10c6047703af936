board-menu-add-variation-of = { $is_pass ->
    [yes] 添加停一手的变化
   *[no] 添加 { $vertex } 的变化
}
board-menu-add-variation = 添加变化
    .tooltip = 右键单击候选点，把引擎的手顺添加为变化
board-menu-go-to-move = 前往第 { $move } 手（{ $vertex }）
