### The board and its notices.

board-toast-dismiss = 閉じる
board-toast-more = ほかに { $count }件のお知らせ

board-vertex-kanji = { $column }の{ $row }
