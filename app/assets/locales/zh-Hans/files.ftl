### Open documents: titles, loading, saving and the questions that guard unsaved work.

## Titles

# @source 8bacdb7c67c9
# @by machine
files-title = { $kind ->
    [untitled] 未命名
    [imported] { $name } · 已导入
    [server] { $server }：{ $black } 对 { $white } · 已导入
    [pasted] 粘贴的棋谱 · 已导入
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
files-read-with-warnings = 读取时有警告：{ $warnings }
# @source 10245857da8d
# @by machine
files-warnings-more = 以及另外 { $count } 条警告
# @source 82c1333720a4
# @by machine
files-read-failed = 无法读取 { $path }：{ $error }
# @source 052ceb963d3f
# @by machine
files-warning-more-games = 文件中还有 { $count } 局棋谱；只载入了第一局
# @source 2255be541a95
# @by machine
files-warning-analysis-one = 无法读取第 { $move_number } 手的分析：{ $error }
# @source c749ff6fe72f
# @by machine
files-warning-analysis-many = 无法读取 { $count } 手的分析（第一处在第 { $move_number } 手：{ $error }）
# @source 270119597819
# @by machine
files-warning-off-board = 有 { $count } 手棋落在棋谱尺寸所示的棋盘之外；已保留但不显示
# @source 99448d7e5899
# @by machine
files-warning-impossible-size = { $source ->
    [import] 这份 { $format } 棋谱第 { $line } 行的棋盘尺寸 { $value } 不是任何棋盘；棋谱按 19×19 读取，并按此保存
   *[sgf] 棋盘尺寸 SZ[{ $value }] 不是任何棋盘；棋谱按 19×19 读取，并按此保存
}
# @source 1865fa1ec67f
# @by machine
files-warning-unknown-charset = 棋谱标明的字符集 { $label } 本程序不认识；已按 { $used } 读取
# @source 6f42b1edb887
# @by machine
files-warning-not-utf8 = { $which ->
    [players] 棋手姓名含有不是 UTF-8 的字节；它们显示为 �，并按此保存
    [fields] { $fields } 含有不是 UTF-8 的字节；它们显示为 �，并按此保存
   *[record] 棋谱含有不是 UTF-8 的字节；它们显示为 �，并按此保存
}
# @source 1c12c9628e5e
# @by machine
files-warning-nul-dropped = { $which ->
    [fields] { $fields } 含有 { $count } 个 NUL 字节，已将其删除（第 { $line } 行）
   *[record] 棋谱含有 { $count } 个 NUL 字节，已将其删除（第 { $line } 行）
}
# @source 354376eac61e
# @by machine
files-warning-moves-left-out = 有 { $count } 手棋落在棋盘之外，已略去（第一手在第 { $line } 行）
# @source 152e6c1f0154
# @by machine
files-warning-points-off-board = 有 { $count } 个摆放的棋子或标记落在棋谱尺寸所示的棋盘之外；已保留但不显示
# @source e333d56ff400
# @by machine
files-save-not-utf8 = { $fields } 含有不是 UTF-8 的字节（{ $count } 项）；保存的文件中这些位置为 �
# @source 0645c0d739f9
# @by machine
files-save-field-name = { $field }（{ $key }）
# @source ec7e4bf16aaf
# @by machine
files-no-games = 文件中没有棋谱
# @source 70ad9e0c7143
# @by machine
files-load-failed = { $kind ->
    [no-games] 无法载入 { $path }：文件中没有棋谱
    [unterminated] 无法载入 { $path }：第 { $line } 行打开的括号没有闭合
    [not-go] 无法载入 { $path }：这是其他棋类的记录，不是围棋
    [too-large] 无法载入 { $path }：棋盘大于 { $max }×{ $max }
    [empty] 无法载入 { $path }：这份 { $format } 棋谱没有着手，也没有写明黑方棋手
    [too-few-lines] 无法载入 { $path }：这份 { $format } 棋谱只有 { $found } 行头信息，需要 { $needed } 行
    [not-text] 无法载入 { $path }：这不是棋谱
   *[unreadable] 无法载入 { $path }：{ $error }
}
# @source 17cd868d4cb5
# @by machine
files-load-reason = { $kind ->
    [no-games] 文件中没有棋谱
    [unterminated] 第 { $line } 行打开的括号没有闭合
    [not-go] 这是其他棋类的记录，不是围棋
    [too-large] 棋盘大于 { $max }×{ $max }
    [empty] 这份 { $format } 棋谱没有着手，也没有写明黑方棋手
    [too-few-lines] 这份 { $format } 棋谱只有 { $found } 行头信息，需要 { $needed } 行
    [not-text] 这不是棋谱
   *[unreadable] { $error }
}

## Saving

# @source 8f7092beea5b
# @by machine
files-saved = 已保存 { $path }
# @source d30250d1103d
# @by machine
files-save-failed = 无法保存 { $path }：{ $error }
# @source 4e722d0212fe
# @by machine
files-save-as = 另存为…
# @source e82d4f404e12
# @by machine
files-saved-missed = { $missed ->
    [edits] 已保存 { $path }，但写入期间所做的编辑没有存入文件
   *[analysis] 已保存 { $path }，但写入期间到达的分析没有存入文件
}
# @source 3366842f5d57
# @by machine
files-save-again = 再次保存
# @source b08fd5fb08c3
# @by machine
files-settings-save-failed = 无法保存设置：{ $error }
# @source 864a1b8c2817
# @by machine
files-settings-too-large = 设置将超过 4 MiB，下次启动时无法读取；文件保留原有内容

## Unsaved work

# @source 2168dad88e64
# @by machine
files-quit-title = 未保存的更改
# @source d10097d30abd
# @by machine
files-quit-save = 保存并退出
# @source 748d131c81a9
# @by machine
files-quit-discard = 放弃并退出
# @source 886b517426ca
# @by machine
files-quit-cancel = 取消
# @source 8c5e62e9902a
# @by machine
files-quit-saving = 正在保存…
# @source a0b950d382ff
# @by machine
files-unsaved-edits = 这盘棋有未保存的更改。
# @source 91dbd3c39940
# @by machine
files-unsaved-edits-and-analysis = 这盘棋有未保存的更改和分析。
# @source f3035820f056
# @by machine
files-unsaved-analysis = 这盘棋有未保存的分析。
# @source 28a0f1be1309
# @by machine
files-unsaved-nothing = 这盘棋已全部保存。
# @source 719cd18867c3
# @by machine
files-engine-failed = 引擎启动失败：{ $message }
# @source 3a3dd17790f8
# @by machine
files-saved-without-analysis = 已保存不含分析的 { $path }
# @source d013d6ba271f
# @by machine
files-save-without-analysis-failed = 无法保存不含分析的 { $path }：{ $error }
# @source bae9eeba7f5d
# @by machine
files-loading-record = 正在打开 { $name }…

## Records taken in from another format or from the clipboard
# @source 96a7288ff949
# @by machine
files-pasted = 已从剪贴板粘贴 SGF
# @source 23c35ce53423
# @by machine
files-pasted-with-warnings = 已从剪贴板粘贴 SGF，有警告：{ $warnings }
# @source 809f0fb9f539
# @by machine
files-paste-imported = 已从剪贴板导入 { $format } 棋谱；保存时将询问 .sgf 路径
# @source 1e7829486fd2
# @by machine
files-paste-imported-with-warnings = 已从剪贴板导入 { $format } 棋谱，有警告：{ $warnings }；保存时将询问 .sgf 路径
# @source 827d2981af0c
# @by machine
files-imported = 已导入 { $name }；保存时将询问 .sgf 路径
