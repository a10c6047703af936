# @source 5e1f3d3d13eb
# @by machine
board-menu-add-variation-of = { $is_pass ->
    [yes] パスの変化を追加
   *[no] { $vertex } の変化を追加
}
# @source bf16720fb3fd
# @by machine
board-menu-add-variation = 変化を追加
    .tooltip = 候補手を右クリックすると、エンジンの読み筋を変化として追加します
# @source 10569bdb555d
# @by machine
board-menu-go-to-move = { $move }手目へ移動（{ $vertex }）
