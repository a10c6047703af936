### Open documents: titles, loading, saving and the questions that guard unsaved work.

## Titles

# @source 8bacdb7c67c9
# @by machine
files-title = { $kind ->
    [untitled] 未命名
    [imported] { $name } · 已匯入
    [server] { $server }：{ $black } 對 { $white } · 已匯入
    [pasted] 貼上的棋譜 · 已匯入
   *[file] { $name }
}
# @source 5798bd7240e7
# @by machine
files-window-title = { $modified ->
    [yes] *{ $document } — Moriv.AI
   *[no] { $document } — Moriv.AI
}
# @source 0610c80b36c9
# @by machine
files-bar-title = { $document }{ $modified ->
    [yes] { " •" }
   *[no] {""}
}

## Loading

# @source 17b29b15a57f
# @by machine
files-read-with-warnings = 讀取時有警告：{ $warnings }
# @source 10245857da8d
# @by machine
files-warnings-more = 以及另外 { $count } 則警告
# @source 82c1333720a4
# @by machine
files-read-failed = 無法讀取 { $path }：{ $error }
# @source 052ceb963d3f
# @by machine
files-warning-more-games = 檔案中還有 { $count } 局棋譜；只載入了第一局
# @source 2255be541a95
# @by machine
files-warning-analysis-one = 無法讀取第 { $move_number } 手的分析：{ $error }
# @source c749ff6fe72f
# @by machine
files-warning-analysis-many = 無法讀取 { $count } 手的分析（第一個在第 { $move_number } 手：{ $error }）
# @source 270119597819
# @by machine
files-warning-off-board = 有 { $count } 手棋落在棋譜尺寸所示的棋盤之外；已保留但不顯示
# @source 99448d7e5899
# @by machine
files-warning-impossible-size = { $source ->
    [import] 這份 { $format } 棋譜第 { $line } 行的棋盤尺寸 { $value } 不是任何棋盤；棋譜按 19×19 讀取，並按此儲存
   *[sgf] 棋盤尺寸 SZ[{ $value }] 不是任何棋盤；棋譜按 19×19 讀取，並按此儲存
}
# @source 1865fa1ec67f
# @by machine
files-warning-unknown-charset = 棋譜標明的字元集 { $label } 本程式不認得；已按 { $used } 讀取
# @source 6f42b1edb887
# @by machine
files-warning-not-utf8 = { $which ->
    [players] 棋手姓名含有不是 UTF-8 的位元組；它們顯示為 �，並按此儲存
    [fields] { $fields } 含有不是 UTF-8 的位元組；它們顯示為 �，並按此儲存
   *[record] 棋譜含有不是 UTF-8 的位元組；它們顯示為 �，並按此儲存
}
# @source 1c12c9628e5e
# @by machine
files-warning-nul-dropped = { $which ->
    [fields] { $fields } 含有 { $count } 個 NUL 位元組，已將其刪除（第 { $line } 行）
   *[record] 棋譜含有 { $count } 個 NUL 位元組，已將其刪除（第 { $line } 行）
}
# @source 354376eac61e
# @by machine
files-warning-moves-left-out = 有 { $count } 手棋落在棋盤之外，已略去（第一手在第 { $line } 行）
# @source 152e6c1f0154
# @by machine
files-warning-points-off-board = 有 { $count } 個擺放的棋子或標記落在棋譜尺寸所示的棋盤之外；已保留但不顯示
# @source e333d56ff400
# @by machine
files-save-not-utf8 = { $fields } 含有不是 UTF-8 的位元組（{ $count } 項）；儲存的檔案中這些位置為 �
# @source 0645c0d739f9
# @by machine
files-save-field-name = { $field }（{ $key }）
# @source ec7e4bf16aaf
# @by machine
files-no-games = 檔案中沒有棋譜
# @source 70ad9e0c7143
# @by machine
files-load-failed = { $kind ->
    [no-games] 無法載入 { $path }：檔案中沒有棋譜
    [unterminated] 無法載入 { $path }：第 { $line } 行開啟的括號沒有關閉
    [not-go] 無法載入 { $path }：這是其他遊戲的記錄，不是圍棋
    [too-large] 無法載入 { $path }：棋盤大於 { $max }×{ $max }
    [empty] 無法載入 { $path }：這份 { $format } 棋譜沒有著手，也沒有寫明黑方棋手
    [too-few-lines] 無法載入 { $path }：這份 { $format } 棋譜只有 { $found } 行標頭，需要 { $needed } 行
    [not-text] 無法載入 { $path }：這不是棋譜
   *[unreadable] 無法載入 { $path }：{ $error }
}
# @source 17cd868d4cb5
# @by machine
files-load-reason = { $kind ->
    [no-games] 檔案中沒有棋譜
    [unterminated] 第 { $line } 行開啟的括號沒有關閉
    [not-go] 這是其他遊戲的記錄，不是圍棋
    [too-large] 棋盤大於 { $max }×{ $max }
    [empty] 這份 { $format } 棋譜沒有著手，也沒有寫明黑方棋手
    [too-few-lines] 這份 { $format } 棋譜只有 { $found } 行標頭，需要 { $needed } 行
    [not-text] 這不是棋譜
   *[unreadable] { $error }
}

## Saving

# @source 8f7092beea5b
# @by machine
files-saved = 已儲存 { $path }
# @source d30250d1103d
# @by machine
files-save-failed = 無法儲存 { $path }：{ $error }
# @source 4e722d0212fe
# @by machine
files-save-as = 另存新檔…
# @source e82d4f404e12
# @by machine
files-saved-missed = { $missed ->
    [edits] 已儲存 { $path }，但寫入期間所做的編輯沒有存進檔案
   *[analysis] 已儲存 { $path }，但寫入期間送達的分析沒有存進檔案
}
# @source 3366842f5d57
# @by machine
files-save-again = 再儲存一次
# @source b08fd5fb08c3
# @by machine
files-settings-save-failed = 無法儲存設定：{ $error }
# @source 864a1b8c2817
# @by machine
files-settings-too-large = 設定將超過 4 MiB，下次啟動時無法讀取；檔案保留原有內容

## Unsaved work

# @source 2168dad88e64
# @by machine
files-quit-title = 未儲存的變更
# @source d10097d30abd
# @by machine
files-quit-save = 儲存並結束
# @source 748d131c81a9
# @by machine
files-quit-discard = 捨棄並結束
# @source 886b517426ca
# @by machine
files-quit-cancel = 取消
# @source 8c5e62e9902a
# @by machine
files-quit-saving = 儲存中…
# @source a0b950d382ff
# @by machine
files-unsaved-edits = 這局棋有尚未儲存的變更。
# @source 91dbd3c39940
# @by machine
files-unsaved-edits-and-analysis = 這局棋有尚未儲存的變更與分析。
# @source f3035820f056
# @by machine
files-unsaved-analysis = 這局棋有尚未儲存的分析。
# @source 28a0f1be1309
# @by machine
files-unsaved-nothing = 這局棋已全部儲存。
# @source 719cd18867c3
# @by machine
files-engine-failed = 引擎無法啟動：{ $message }
# @source 3a3dd17790f8
# @by machine
files-saved-without-analysis = 已儲存不含分析的 { $path }
# @source d013d6ba271f
# @by machine
files-save-without-analysis-failed = 無法儲存不含分析的 { $path }：{ $error }
# @source bae9eeba7f5d
# @by machine
files-loading-record = 正在開啟 { $name }…

## Records taken in from another format or from the clipboard
# @source 96a7288ff949
# @by machine
files-pasted = 已從剪貼簿貼上 SGF
# @source 23c35ce53423
# @by machine
files-pasted-with-warnings = 已從剪貼簿貼上 SGF，有警告：{ $warnings }
# @source 809f0fb9f539
# @by machine
files-paste-imported = 已從剪貼簿匯入 { $format } 棋譜；儲存時將詢問 .sgf 路徑
# @source 1e7829486fd2
# @by machine
files-paste-imported-with-warnings = 已從剪貼簿匯入 { $format } 棋譜，有警告：{ $warnings }；儲存時將詢問 .sgf 路徑
# @source 827d2981af0c
# @by machine
files-imported = 已匯入 { $name }；儲存時將詢問 .sgf 路徑
