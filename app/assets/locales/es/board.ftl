### The board and its notices.

# @source e01b2377d8e8
# @by machine
board-toast-dismiss = Descartar
# @source caf5eb9ad28c
# @by machine
board-toast-more = { $count ->
    [one] { $count } aviso más
   *[other] { $count } avisos más
}

# @source 9fb172c08e89
# @by machine
board-vertex-kanji = { $column }-{ $row }
