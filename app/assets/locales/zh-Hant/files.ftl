### Open documents: titles, loading, saving and the questions that guard unsaved work.

## Titles

files-title = { $kind ->
    [untitled] 未命名
    [imported] { $name } · 已匯入
    [server] { $server }：{ $black } 對 { $white } · 已匯入
    [pasted] 貼上的棋譜 · 已匯入
   *[file] { $name }
}
files-window-title = { $modified ->
    [yes] *{ $document } — Moriv.AI
   *[no] { $document } — Moriv.AI
}
files-bar-title = { $document }{ $modified ->
    [yes] { " •" }
   *[no] {""}
}

## Loading

files-read-with-warnings = 讀取時有警告：{ $warnings }
files-warnings-more = 以及另外 { $count } 則警告
files-read-failed = 無法讀取 { $path }：{ $error }
files-warning-more-games = 檔案中還有 { $count } 局棋譜；只載入了第一局
files-warning-analysis-one = 無法讀取第 { $move_number } 手的分析：{ $error }
files-warning-analysis-many = 無法讀取 { $count } 手的分析（第一個在第 { $move_number } 手：{ $error }）
files-no-games = 檔案中沒有棋譜
files-load-failed = { $kind ->
    [no-games] 無法載入 { $path }：檔案中沒有棋譜
    [unterminated] 無法載入 { $path }：第 { $line } 行開啟的括號沒有關閉
    [not-go] 無法載入 { $path }：這是其他遊戲的記錄，不是圍棋
    [too-large] 無法載入 { $path }：棋盤大於 { $max }×{ $max }
    [empty] 無法載入 { $path }：這份 { $format } 棋譜沒有標頭也沒有著手
    [too-few-lines] 無法載入 { $path }：這份 { $format } 棋譜只有 { $found } 行標頭，需要 { $needed } 行
   *[unreadable] 無法載入 { $path }：{ $error }
}

## Saving

files-saved = 已儲存 { $path }
files-save-failed = 無法儲存 { $path }：{ $error }
files-save-as = 另存新檔…
files-saved-missed = { $missed ->
    [edits] 已儲存 { $path }，但寫入期間所做的編輯沒有存進檔案
   *[analysis] 已儲存 { $path }，但寫入期間送達的分析沒有存進檔案
}
files-save-again = 再儲存一次
files-settings-save-failed = 無法儲存設定：{ $error }

## Unsaved work

files-quit-title = 未儲存的變更
files-quit-save = 儲存並結束
files-quit-discard = 捨棄並結束
files-quit-cancel = 取消
files-quit-saving = 儲存中…
files-unsaved-edits = 這局棋有尚未儲存的變更。
files-unsaved-edits-and-analysis = 這局棋有尚未儲存的變更與分析。
files-unsaved-analysis = 這局棋有尚未儲存的分析。
files-unsaved-nothing = 這局棋已全部儲存。
files-engine-failed = 引擎無法啟動：{ $message }
files-saved-without-analysis = 已儲存不含分析的 { $path }
files-save-without-analysis-failed = 無法儲存不含分析的 { $path }：{ $error }
files-loading-record = 正在開啟 { $name }…
