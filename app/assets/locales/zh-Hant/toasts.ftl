# @source eb28ad8e6a80
# @by machine
board-toast-more-tip = 開啟「說明 › 記錄」，其中列出所有警告與錯誤
