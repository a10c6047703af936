## The editing rows at the top of a text box's right-click menu.

# @source 042919bc367a
# @by machine
board-text-undo = 元に戻す
# @source b63546bba2a1
# @by machine
board-text-cut = 切り取り
# @source df5fa04b2754
# @by machine
board-text-copy = コピー
# @source 8ceda6bd978f
# @by machine
board-text-paste = 貼り付け
# @source 93fc1440504f
# @by machine
board-text-delete = 削除
# @source d6b8c0b0b89e
# @by machine
board-text-select-all = すべて選択

# @source 5968b3f764d3
# @by machine
board-text-box = 盤上の文字
