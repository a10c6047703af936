### Areas of the window and their editors.

areas-board = Board
areas-blank = Blank

## The bar above a maximized area.
areas-restore = Show all areas
areas-restore-tip = Bring the other areas back
areas-restore-tip-key = Bring the other areas back ({ $key })

## The hint while Focus Mode comes on.
areas-focus-hint = Focus Mode — press { $key } or Esc to leave
areas-focus-hint-esc = Focus Mode — press Esc to leave
