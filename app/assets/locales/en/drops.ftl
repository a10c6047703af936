### Files dropped on the window.

# $name: the dropped file's name.
files-drop-open = Drop to open { $name }
files-drop-not-a-record = { $name } is not a game record
files-drop-folder = { $name } is a folder; drop a game record file to open it
# $name: the opened file's name; $count: how many more files were dropped.
files-drop-others = { $count ->
    [one] Opened { $name }; the other file dropped was not opened
   *[other] Opened { $name }; the { $count } other files dropped were not opened
}
# $count: how many more files were dropped after the refused one.
files-drop-others-unopened = { $count ->
    [one] The other file dropped was not opened either
   *[other] The { $count } other files dropped were not opened either
}
