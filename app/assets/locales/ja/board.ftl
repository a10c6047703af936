### The board and its notices.

# @source e01b2377d8e8
# @by machine
board-toast-dismiss = 閉じる
# @source caf5eb9ad28c
# @by machine
board-toast-more = ほかに { $count }件のお知らせ

# @source 9fb172c08e89
# @by machine
board-vertex-kanji = { $column }の{ $row }
