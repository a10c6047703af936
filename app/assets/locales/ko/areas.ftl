### Areas of the window and their editors.

areas-board = 바둑판
areas-blank = 빈 영역

## The bar above a maximized area.
areas-restore = 모든 영역 보기
areas-restore-tip = 다른 영역을 다시 표시
areas-restore-tip-key = 다른 영역을 다시 표시 ({ $key })
