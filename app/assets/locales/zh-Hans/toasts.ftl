# @source eb28ad8e6a80
# @by machine
board-toast-more-tip = 打开“帮助 › 日志”，其中列出了所有警告和错误
