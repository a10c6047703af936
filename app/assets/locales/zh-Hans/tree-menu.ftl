### The game tree's right-click menu.

## A node's edits.

# @source 3b5abefd92bb
# @by machine
board-tree-expand = 展开
# @source ce2c70bf097e
# @by machine
board-tree-collapse = 折叠
# @source 954623904f8a
# @by machine
board-tree-promote = 设为主线
# @source 83ff10a7ed0a
# @by machine
board-tree-prune-siblings = 删除其他变化
# @source e456e734f496
# @by machine
board-tree-cut-branch = 剪切分支
# @source b655171c632a
# @by machine
board-tree-copy-branch = 复制分支
# @source dc01a15919f5
# @by machine
board-tree-paste-branch = 在此粘贴分支
# @source 117a0a691355
# @by machine
board-tree-delete-branch = 删除分支
# @source 0bea20c50011
# @by machine
board-tree-no-node = （此处无着手）

## The panel's own options.

# @source 64dc99af2593
# @by machine
board-tree-color-good = 为好棋着色
# @source 1fd3b343993b
# @by machine
board-tree-color-mistakes = 为损失着色
# @source a84cf3ba4f38
# @by machine
board-tree-orientation = 方向
# @source 5a5777688b03
# @by machine
board-tree-horizontal = 横向
# @source 0a52b5352dc7
# @by machine
board-tree-vertical = 纵向
# @source 0921b14204a4
# @by machine
board-tree-auto = 自动
