### Areas of the window and their editors.

areas-board = 碁盤
areas-blank = 空白

## The bar above a maximized area.
areas-restore = すべてのエリアを表示
areas-restore-tip = 他のエリアを元に戻す
areas-restore-tip-key = 他のエリアを元に戻す（{ $key }）
