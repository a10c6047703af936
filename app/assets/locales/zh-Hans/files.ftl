### Open documents: titles, loading, saving and the questions that guard unsaved work.

## Titles

files-title = { $kind ->
    [untitled] 未命名
    [imported] { $name } · 已导入
    [server] { $server }：{ $black } 对 { $white } · 已导入
    [pasted] 粘贴的棋谱 · 已导入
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

files-read-with-warnings = 读取时有警告：{ $warnings }
files-warnings-more = 以及另外 { $count } 条警告
files-read-failed = 无法读取 { $path }：{ $error }
files-warning-more-games = 文件中还有 { $count } 局棋谱；只载入了第一局
files-warning-analysis-one = 无法读取第 { $move_number } 手的分析：{ $error }
files-warning-analysis-many = 无法读取 { $count } 手的分析（第一处在第 { $move_number } 手：{ $error }）
files-no-games = 文件中没有棋谱
files-load-failed = { $kind ->
    [no-games] 无法载入 { $path }：文件中没有棋谱
    [unterminated] 无法载入 { $path }：第 { $line } 行打开的括号没有闭合
    [not-go] 无法载入 { $path }：这是其他棋类的记录，不是围棋
    [too-large] 无法载入 { $path }：棋盘大于 { $max }×{ $max }
    [empty] 无法载入 { $path }：这份 { $format } 棋谱没有头信息也没有着手
    [too-few-lines] 无法载入 { $path }：这份 { $format } 棋谱只有 { $found } 行头信息，需要 { $needed } 行
   *[unreadable] 无法载入 { $path }：{ $error }
}

## Saving

files-saved = 已保存 { $path }
files-save-failed = 无法保存 { $path }：{ $error }
files-save-as = 另存为…
files-saved-missed = { $missed ->
    [edits] 已保存 { $path }，但写入期间所做的编辑没有存入文件
   *[analysis] 已保存 { $path }，但写入期间到达的分析没有存入文件
}
files-save-again = 再次保存
files-settings-save-failed = 无法保存设置：{ $error }

## Unsaved work

files-quit-title = 未保存的更改
files-quit-save = 保存并退出
files-quit-discard = 放弃并退出
files-quit-cancel = 取消
files-quit-saving = 正在保存…
files-unsaved-edits = 这盘棋有未保存的更改。
files-unsaved-edits-and-analysis = 这盘棋有未保存的更改和分析。
files-unsaved-analysis = 这盘棋有未保存的分析。
files-unsaved-nothing = 这盘棋已全部保存。
files-engine-failed = 引擎启动失败：{ $message }
files-saved-without-analysis = 已保存不含分析的 { $path }
files-save-without-analysis-failed = 无法保存不含分析的 { $path }：{ $error }
files-loading-record = 正在打开 { $name }…
