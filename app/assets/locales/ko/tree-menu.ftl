### The game tree's right-click menu.

## A node's edits.

# @source 3b5abefd92bb
# @by machine
board-tree-expand = 펼치기
# @source ce2c70bf097e
# @by machine
board-tree-collapse = 접기
# @source 954623904f8a
# @by machine
board-tree-promote = 실전으로 올리기
# @source 83ff10a7ed0a
# @by machine
board-tree-prune-siblings = 다른 변화도 삭제
# @source e456e734f496
# @by machine
board-tree-cut-branch = 가지 잘라내기
# @source b655171c632a
# @by machine
board-tree-copy-branch = 가지 복사
# @source dc01a15919f5
# @by machine
board-tree-paste-branch = 여기에 가지 붙여넣기
# @source 117a0a691355
# @by machine
board-tree-delete-branch = 가지 삭제
# @source 0bea20c50011
# @by machine
board-tree-no-node = (여기에 수 없음)

## The panel's own options.

# @source 64dc99af2593
# @by machine
board-tree-color-good = 좋은 수 색칠
# @source 1fd3b343993b
# @by machine
board-tree-color-mistakes = 손실 색칠
# @source a84cf3ba4f38
# @by machine
board-tree-orientation = 방향
# @source 5a5777688b03
# @by machine
board-tree-horizontal = 가로
# @source 0a52b5352dc7
# @by machine
board-tree-vertical = 세로
# @source 0921b14204a4
# @by machine
board-tree-auto = 자동
