files-date-previous = 上个月
files-date-next = 下个月
board-props-source = { $format } 文件中的字段
board-props-line = 第 { $line } 行
