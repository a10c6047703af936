### Areas of the window and their editors.

areas-board = 棋盤
areas-blank = 空白

## The bar above a maximized area.
areas-restore = 顯示所有區域
areas-restore-tip = 恢復其他區域
areas-restore-tip-key = 恢復其他區域（{ $key }）
