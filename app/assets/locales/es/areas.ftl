### Areas of the window and their editors.

areas-board = Tablero
areas-blank = Vacía

## The bar above a maximized area.
areas-restore = Mostrar todas las áreas
areas-restore-tip = Recuperar las demás áreas
areas-restore-tip-key = Recuperar las demás áreas ({ $key })
