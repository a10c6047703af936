### Files dropped on the window.

# @source 04aedfb74226
# @by machine
files-drop-open = ドロップして { $name } を開く
# @source 0c88dcbbb5b9
# @by machine
files-drop-not-a-record = { $name } は棋譜ではありません
# @source 3d198522332b
# @by machine
files-drop-folder = { $name } はフォルダーです。開くには棋譜ファイルをドロップしてください
# @source fd12e7a2314d
# @by machine
files-drop-others = { $count ->
    [one] { $name } を開きました。ドロップされたもう 1 つのファイルは開いていません
   *[other] { $name } を開きました。ドロップされた残りの { $count } 個のファイルは開いていません
}
# @source b3277a27dc6a
# @by machine
files-drop-others-unopened = { $count ->
    [one] ドロップされたもう 1 つのファイルも開いていません
   *[other] ドロップされた残りの { $count } 個のファイルも開いていません
}
