# @source b53300a35e93
# @by machine
files-date-previous = 上個月
# @source 07bda942d95b
# @by machine
files-date-next = 下個月
# @source 3fa268712877
# @by machine
board-props-source = { $format } 檔案中的欄位
# @source 819fd971e9d7
# @by machine
board-props-line = 第 { $line } 行
