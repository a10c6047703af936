## The editing rows at the top of a text box's right-click menu.

# @source 042919bc367a
# @by machine
board-text-undo = 復原
# @source b63546bba2a1
# @by machine
board-text-cut = 剪下
# @source df5fa04b2754
# @by machine
board-text-copy = 複製
# @source 8ceda6bd978f
# @by machine
board-text-paste = 貼上
# @source 93fc1440504f
# @by machine
board-text-delete = 刪除
# @source d6b8c0b0b89e
# @by machine
board-text-select-all = 全選

# @source 5968b3f764d3
# @by machine
board-text-box = 棋盤上的文字
