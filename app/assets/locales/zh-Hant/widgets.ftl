files-date-previous = 上個月
files-date-next = 下個月
board-props-source = { $format } 檔案中的欄位
board-props-line = 第 { $line } 行
