## The editing rows at the top of a text box's right-click menu.

# @by machine
board-text-undo = 復原
# @by machine
board-text-cut = 剪下
# @by machine
board-text-copy = 複製
# @by machine
board-text-paste = 貼上
# @by machine
board-text-delete = 刪除
# @by machine
board-text-select-all = 全選

# @by machine
board-text-box = 棋盤上的文字
