### The board and its notices.

board-toast-dismiss = 닫기
board-toast-more = 알림 { $count }개 더

board-vertex-kanji = { $column }-{ $row }
