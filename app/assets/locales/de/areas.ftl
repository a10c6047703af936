### Areas of the window and their editors.

# @source ffc4b8eebea2
# @by machine
areas-board = Brett
# @source f556485ea97c
# @by machine
areas-blank = Leer

## The bar above a maximized area.
# @source a26aaae9c1de
# @by machine
areas-restore = Alle Bereiche zeigen
# @source 09debba0a2d7
# @by machine
areas-restore-tip = Die anderen Bereiche zurückholen
# @source e0bbb57a77fa
# @by machine
areas-restore-tip-key = Die anderen Bereiche zurückholen ({ $key })

## The hint while Focus Mode comes on.
# @source 5597d7f994ca
# @by machine
areas-focus-hint = Fokusmodus – { $key } oder Esc zum Verlassen drücken
# @source a74e4567b819
# @by machine
areas-focus-hint-esc = Fokusmodus – Esc zum Verlassen drücken
