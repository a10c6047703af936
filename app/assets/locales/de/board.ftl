### The board and its notices.

# @source e01b2377d8e8
# @by machine
board-toast-dismiss = Schließen
# @source caf5eb9ad28c
# @by machine
board-toast-more = { $count ->
    [one] { $count } weitere Meldung
   *[other] { $count } weitere Meldungen
}

# @source 9fb172c08e89
# @by machine
board-vertex-kanji = { $column }-{ $row }
