## The editing rows at the top of a text box's right-click menu.

# @by machine
board-text-undo = 元に戻す
# @by machine
board-text-cut = 切り取り
# @by machine
board-text-copy = コピー
# @by machine
board-text-paste = 貼り付け
# @by machine
board-text-delete = 削除
# @by machine
board-text-select-all = すべて選択

# @by machine
board-text-box = 盤上の文字
