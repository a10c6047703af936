### The game tree's right-click menu.

## A node's edits.

# @source 3b5abefd92bb
# @by machine
board-tree-expand = 展開
# @source ce2c70bf097e
# @by machine
board-tree-collapse = 折りたたむ
# @source 954623904f8a
# @by machine
board-tree-promote = 本譜に昇格
# @source 83ff10a7ed0a
# @by machine
board-tree-prune-siblings = 他の変化を削除
# @source e456e734f496
# @by machine
board-tree-cut-branch = 分岐を切り取り
# @source b655171c632a
# @by machine
board-tree-copy-branch = 分岐をコピー
# @source dc01a15919f5
# @by machine
board-tree-paste-branch = ここに分岐を貼り付け
# @source 117a0a691355
# @by machine
board-tree-delete-branch = 分岐を削除
# @source 0bea20c50011
# @by machine
board-tree-no-node = （ここに着手なし）

## The panel's own options.

# @source 64dc99af2593
# @by machine
board-tree-color-good = 好手を色分け
# @source 1fd3b343993b
# @by machine
board-tree-color-mistakes = 損失を色分け
# @source a84cf3ba4f38
# @by machine
board-tree-orientation = 向き
# @source 5a5777688b03
# @by machine
board-tree-horizontal = 横
# @source 0a52b5352dc7
# @by machine
board-tree-vertical = 縦
# @source 0921b14204a4
# @by machine
board-tree-auto = 自動
