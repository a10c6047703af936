## The editing rows at the top of a text box's right-click menu.

# @by machine
board-text-undo = 撤销
# @by machine
board-text-cut = 剪切
# @by machine
board-text-copy = 复制
# @by machine
board-text-paste = 粘贴
# @by machine
board-text-delete = 删除
# @by machine
board-text-select-all = 全选

# @by machine
board-text-box = 棋盘上的文字
