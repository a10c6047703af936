### The board and its notices.

board-toast-dismiss = Dismiss
board-toast-more = { $count ->
    [one] { $count } more notice
   *[other] { $count } more notices
}
