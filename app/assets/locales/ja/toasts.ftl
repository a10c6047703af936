# @source eb28ad8e6a80
# @by machine
board-toast-more-tip = すべての警告とエラーは ヘルプ › ログ で確認できます
