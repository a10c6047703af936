### Areas of the window and their editors.

# @source ffc4b8eebea2
# @by machine
areas-board = 碁盤
# @source f556485ea97c
# @by machine
areas-blank = 空白

## The bar above a maximized area.
# @source a26aaae9c1de
# @by machine
areas-restore = すべてのエリアを表示
# @source 09debba0a2d7
# @by machine
areas-restore-tip = 他のエリアを元に戻す
# @source e0bbb57a77fa
# @by machine
areas-restore-tip-key = 他のエリアを元に戻す（{ $key }）

## The hint while Focus Mode comes on.
# @source 5597d7f994ca
# @by machine
areas-focus-hint = 集中モード — { $key } または Esc で終了
# @source a74e4567b819
# @by machine
areas-focus-hint-esc = 集中モード — Esc で終了
