# @source b53300a35e93
# @by machine
files-date-previous = 上个月
# @source 07bda942d95b
# @by machine
files-date-next = 下个月
# @source 3fa268712877
# @by machine
board-props-source = { $format } 文件中的字段
# @source 819fd971e9d7
# @by machine
board-props-line = 第 { $line } 行
