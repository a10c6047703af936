### The board and its notices.

board-toast-dismiss = Schließen
board-toast-more = { $count ->
    [one] { $count } weitere Meldung
   *[other] { $count } weitere Meldungen
}

board-vertex-kanji = { $column }-{ $row }
