board-menu-add-variation-of = { $is_pass ->
    [yes] パスの変化を追加
   *[no] { $vertex } の変化を追加
}
board-menu-add-variation = 変化を追加
    .tooltip = 候補手を右クリックすると、エンジンの読み筋を変化として追加します
board-menu-go-to-move = { $move }手目へ移動（{ $vertex }）
