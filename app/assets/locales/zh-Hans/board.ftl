### The board and its notices.

# @source e01b2377d8e8
# @by machine
board-toast-dismiss = 关闭
# @source caf5eb9ad28c
# @by machine
board-toast-more = 还有 { $count } 条通知

# @source 9fb172c08e89
# @by machine
board-vertex-kanji = { $column }-{ $row }
