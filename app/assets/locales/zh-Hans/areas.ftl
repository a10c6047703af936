### Areas of the window and their editors.

areas-board = 棋盘
areas-blank = 空白

## The bar above a maximized area.
areas-restore = 显示所有区域
areas-restore-tip = 恢复其他区域
areas-restore-tip-key = 恢复其他区域（{ $key }）
