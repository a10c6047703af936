### Areas of the window and their editors.

areas-board = Board
