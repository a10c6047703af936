# @source b53300a35e93
# @by machine
files-date-previous = 前の月
# @source 07bda942d95b
# @by machine
files-date-next = 次の月
# @source 3fa268712877
# @by machine
board-props-source = { $format } ファイルのフィールド
# @source 819fd971e9d7
# @by machine
board-props-line = { $line } 行目
