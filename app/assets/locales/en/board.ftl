### The board and its notices.

board-toast-dismiss = Dismiss
board-toast-more = +{ $count } more

# A point's name in the kanji style of Japanese books.
# $column: the column number from the left; $row: the row in CJK numerals from the top.
board-vertex-kanji = { $column }-{ $row }
