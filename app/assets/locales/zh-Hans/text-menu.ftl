## The editing rows at the top of a text box's right-click menu.

# @source 042919bc367a
# @by machine
board-text-undo = 撤销
# @source b63546bba2a1
# @by machine
board-text-cut = 剪切
# @source df5fa04b2754
# @by machine
board-text-copy = 复制
# @source 8ceda6bd978f
# @by machine
board-text-paste = 粘贴
# @source 93fc1440504f
# @by machine
board-text-delete = 删除
# @source d6b8c0b0b89e
# @by machine
board-text-select-all = 全选

# @source 5968b3f764d3
# @by machine
board-text-box = 棋盘上的文字
