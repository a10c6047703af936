files-paste-link-unreadable = Could not paste: { $link } is not a link Moriv.AI can open; { $command } in the File menu opens links to games on the web
board-notice-transform-into-exclusion = That would put stones inside an exclusion
board-notice-transform-does-not-fit = The selection does not fit on the board that way
board-notice-transform-square = Only a square board turns that way
board-notice-paste-does-not-fit = The copied stones do not fit on this board
board-notice-stones-clipped = { $verb ->
    [cut] Cut { $count } { $count ->
        [one] stone
       *[other] stones
    }
   *[copied] Copied { $count } { $count ->
        [one] stone
       *[other] stones
    }
}
files-paste-no-answer = Could not paste: the program that holds the clipboard did not answer
files-paste-unreadable-clipboard = Could not paste: the clipboard could not be read
files-paste-still-waiting = Still waiting for the clipboard: the paste asked for before this one comes first
