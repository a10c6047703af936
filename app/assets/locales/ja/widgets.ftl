files-date-previous = 前の月
files-date-next = 次の月
board-props-source = { $format } ファイルのフィールド
board-props-line = { $line } 行目
