### The board and its notices.

board-toast-dismiss = 關閉
board-toast-more = 還有 { $count } 則通知

board-vertex-kanji = { $column }-{ $row }
