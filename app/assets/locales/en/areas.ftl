### Areas of the window and their editors.

areas-board = Board
areas-blank = Blank

## The bar above a maximized area.
areas-restore = Show all areas
areas-restore-tip = Bring the other areas back
areas-restore-tip-key = Bring the other areas back ({ $key })
