# @source 5e1f3d3d13eb
# @by machine
board-menu-add-variation-of = { $is_pass ->
    [yes] 패스 변화도 추가
   *[no] { $vertex }의 변화도 추가
}
# @source bf16720fb3fd
# @by machine
board-menu-add-variation = 변화도 추가
    .tooltip = 후보수를 오른쪽 클릭하면 엔진의 수읽기를 변화도로 추가합니다
# @source 10569bdb555d
# @by machine
board-menu-go-to-move = { $move }수로 이동 ({ $vertex })
