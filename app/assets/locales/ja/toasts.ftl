board-toast-more-tip = すべての警告とエラーは ヘルプ › ログ で確認できます
