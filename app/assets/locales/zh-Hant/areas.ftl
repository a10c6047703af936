### Areas of the window and their editors.

# @source ffc4b8eebea2
# @by machine
areas-board = 棋盤
# @source f556485ea97c
# @by machine
areas-blank = 空白

## The bar above a maximized area.
# @source a26aaae9c1de
# @by machine
areas-restore = 顯示所有區域
# @source 09debba0a2d7
# @by machine
areas-restore-tip = 恢復其他區域
# @source e0bbb57a77fa
# @by machine
areas-restore-tip-key = 恢復其他區域（{ $key }）

## The hint while Focus Mode comes on.
# @source 5597d7f994ca
# @by machine
areas-focus-hint = 專注模式 — 按 { $key } 或 Esc 離開
# @source a74e4567b819
# @by machine
areas-focus-hint-esc = 專注模式 — 按 Esc 離開
