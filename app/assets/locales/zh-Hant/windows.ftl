files-replace-save = 先儲存
files-replace-saving = 正在儲存…
files-replace-prompt = { $verb ->
        [paste] 貼上
       *[open] 開啟
    }{ $source ->
        [clipboard] 剪貼簿上的棋譜
        [server] { $server } 上的對局 { $black } – { $white }
       *[path] { $name }
    }，會以一局共 { $moves } 手（{ $nodes } 個局面）的棋譜取代目前的對局。
files-replace-new-prompt = 新對局會取代目前的對局。
files-replace-pasted-warnings = 貼上的棋譜已損壞，已經過修復：{ $warnings }
files-replace-canceled = { $verb ->
        [paste] 已取消貼上
       *[open] 已取消開啟
    }；對局沒有改變
files-replace-new-canceled = 已取消新對局；對局沒有改變
files-discard-title = 捨棄所有分析？
files-discard-text = 這局棋的所有分析都會被丟棄，引擎將從目前的局面重新開始分析。
files-discard-discard = 捨棄
files-discard-cancel = 取消
files-logs-title = 記錄
files-logs-intro = Moriv.AI 自啟動以來記錄的內容。
files-logs-clear = 清除
files-logs-copy = 複製
files-logs-empty = 目前沒有內容。
