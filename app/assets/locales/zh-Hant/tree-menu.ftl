### The game tree's right-click menu.

## A node's edits.

# @source 3b5abefd92bb
# @by machine
board-tree-expand = 展開
# @source ce2c70bf097e
# @by machine
board-tree-collapse = 收合
# @source 954623904f8a
# @by machine
board-tree-promote = 設為主線
# @source 83ff10a7ed0a
# @by machine
board-tree-prune-siblings = 刪除其他變化
# @source e456e734f496
# @by machine
board-tree-cut-branch = 剪下分支
# @source b655171c632a
# @by machine
board-tree-copy-branch = 複製分支
# @source dc01a15919f5
# @by machine
board-tree-paste-branch = 在此貼上分支
# @source 117a0a691355
# @by machine
board-tree-delete-branch = 刪除分支
# @source 0bea20c50011
# @by machine
board-tree-no-node = （此處無著手）

## The panel's own options.

# @source 64dc99af2593
# @by machine
board-tree-color-good = 為好棋著色
# @source 1fd3b343993b
# @by machine
board-tree-color-mistakes = 為損失著色
# @source a84cf3ba4f38
# @by machine
board-tree-orientation = 方向
# @source 5a5777688b03
# @by machine
board-tree-horizontal = 橫向
# @source 0a52b5352dc7
# @by machine
board-tree-vertical = 縱向
# @source 0921b14204a4
# @by machine
board-tree-auto = 自動
