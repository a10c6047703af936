# @source b53300a35e93
# @by machine
files-date-previous = 이전 달
# @source 07bda942d95b
# @by machine
files-date-next = 다음 달
# @source 3fa268712877
# @by machine
board-props-source = { $format } 파일의 필드
# @source 819fd971e9d7
# @by machine
board-props-line = { $line }번째 줄
