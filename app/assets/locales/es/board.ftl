### The board and its notices.

board-toast-dismiss = Descartar
board-toast-more = { $count ->
    [one] { $count } aviso más
   *[other] { $count } avisos más
}

board-vertex-kanji = { $column }-{ $row }
