# @source 441e99d98d4f
# @by machine
files-replace-save = 先儲存
# @source da12c0ef52bd
# @by machine
files-replace-saving = 正在儲存…
# @source e12aa0cf6e5f
# @by machine
files-replace-prompt = { $verb ->
        [paste] 貼上
       *[open] 開啟
    }{ $source ->
        [clipboard] 剪貼簿上的棋譜
        [server] { $server } 上的對局 { $black } – { $white }
       *[path] { $name }
    }，會以一局共 { $moves } 手（{ $nodes } 個局面）的棋譜取代目前的對局。
# @source 589bf92b41dd
# @by machine
files-replace-new-prompt = 新對局會取代目前的對局。
# @source deb2a947ef27
# @by machine
files-replace-pasted-warnings = 貼上的棋譜已損壞，已經過修復：{ $warnings }
# @source c17327d16faf
# @by machine
files-replace-canceled = { $verb ->
        [paste] 已取消貼上
       *[open] 已取消開啟
    }；對局沒有改變
# @source a955034cbc58
# @by machine
files-replace-new-canceled = 已取消新對局；對局沒有改變
# @source 96755b3058c7
# @by machine
files-discard-title = 捨棄所有分析？
# @source b9a3485447f2
# @by machine
files-discard-text = 這局棋的所有分析都會被丟棄，引擎將從目前的局面重新開始分析。
# @source 22a3e57be555
# @by machine
files-discard-discard = 捨棄
# @source cf44ecc7150d
# @by machine
files-discard-cancel = 取消
# @source 8e3b327640f9
# @by machine
files-logs-title = 記錄
# @source 254f0ba2cc4d
# @by machine
files-logs-intro = Moriv.AI 自啟動以來記錄的內容。
# @source 7951cc6fb08b
# @by machine
files-logs-clear = 清除
# @source 55f1a498b1ab
# @by machine
files-logs-copy = 複製
# @source 674dea11f140
# @by machine
files-logs-empty = 目前沒有內容。
