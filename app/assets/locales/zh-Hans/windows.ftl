files-replace-save = 先保存
files-replace-saving = 正在保存…
files-replace-prompt = { $verb ->
        [paste] 粘贴
       *[open] 打开
    }{ $source ->
        [clipboard] 剪贴板上的棋谱
        [server] { $server } 上的对局 { $black } – { $white }
       *[path] { $name }
    }，将以一局共 { $moves } 手（{ $nodes } 个局面）的棋谱替换当前对局。
files-replace-new-prompt = 新对局将替换当前对局。
files-replace-pasted-warnings = 粘贴的棋谱已损坏，已经过修复：{ $warnings }
files-replace-canceled = { $verb ->
        [paste] 已取消粘贴
       *[open] 已取消打开
    }；对局没有改变
files-replace-new-canceled = 已取消新对局；对局没有改变
files-discard-title = 放弃所有分析？
files-discard-text = 这局棋的所有分析都将被丢弃，引擎将从当前局面重新开始分析。
files-discard-discard = 放弃
files-discard-cancel = 取消
files-logs-title = 日志
files-logs-intro = Moriv.AI 自启动以来记录的内容。
files-logs-clear = 清除
files-logs-copy = 复制
files-logs-empty = 暂无内容。
