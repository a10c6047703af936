files-date-previous = 이전 달
files-date-next = 다음 달
board-props-source = { $format } 파일의 필드
board-props-line = { $line }번째 줄
