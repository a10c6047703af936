### Areas of the window and their editors.

# @source ffc4b8eebea2
# @by machine
areas-board = 바둑판
# @source f556485ea97c
# @by machine
areas-blank = 빈 영역

## The bar above a maximized area.
# @source a26aaae9c1de
# @by machine
areas-restore = 모든 영역 보기
# @source 09debba0a2d7
# @by machine
areas-restore-tip = 다른 영역을 다시 표시
# @source e0bbb57a77fa
# @by machine
areas-restore-tip-key = 다른 영역을 다시 표시 ({ $key })

## The hint while Focus Mode comes on.
# @source 5597d7f994ca
# @by machine
areas-focus-hint = 집중 모드 — { $key } 또는 Esc를 눌러 나가기
# @source a74e4567b819
# @by machine
areas-focus-hint-esc = 집중 모드 — Esc를 눌러 나가기
