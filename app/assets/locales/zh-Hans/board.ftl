### The board and its notices.

board-toast-dismiss = 关闭
board-toast-more = 还有 { $count } 条通知

board-vertex-kanji = { $column }-{ $row }
