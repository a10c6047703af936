### Areas of the window and their editors.

areas-board = Brett
areas-blank = Leer

## The bar above a maximized area.
areas-restore = Alle Bereiche zeigen
areas-restore-tip = Die anderen Bereiche zurückholen
areas-restore-tip-key = Die anderen Bereiche zurückholen ({ $key })
