# @source 441e99d98d4f
# @by machine
files-replace-save = 先保存
# @source da12c0ef52bd
# @by machine
files-replace-saving = 正在保存…
# @source e12aa0cf6e5f
# @by machine
files-replace-prompt = { $verb ->
        [paste] 粘贴
       *[open] 打开
    }{ $source ->
        [clipboard] 剪贴板上的棋谱
        [server] { $server } 上的对局 { $black } – { $white }
       *[path] { $name }
    }，将以一局共 { $moves } 手（{ $nodes } 个局面）的棋谱替换当前对局。
# @source 589bf92b41dd
# @by machine
files-replace-new-prompt = 新对局将替换当前对局。
# @source deb2a947ef27
# @by machine
files-replace-pasted-warnings = 粘贴的棋谱已损坏，已经过修复：{ $warnings }
# @source c17327d16faf
# @by machine
files-replace-canceled = { $verb ->
        [paste] 已取消粘贴
       *[open] 已取消打开
    }；对局没有改变
# @source a955034cbc58
# @by machine
files-replace-new-canceled = 已取消新对局；对局没有改变
# @source 96755b3058c7
# @by machine
files-discard-title = 放弃所有分析？
# @source b9a3485447f2
# @by machine
files-discard-text = 这局棋的所有分析都将被丢弃，引擎将从当前局面重新开始分析。
# @source 22a3e57be555
# @by machine
files-discard-discard = 放弃
# @source cf44ecc7150d
# @by machine
files-discard-cancel = 取消
# @source 8e3b327640f9
# @by machine
files-logs-title = 日志
# @source 254f0ba2cc4d
# @by machine
files-logs-intro = Moriv.AI 自启动以来记录的内容。
# @source 7951cc6fb08b
# @by machine
files-logs-clear = 清除
# @source 55f1a498b1ab
# @by machine
files-logs-copy = 复制
# @source 674dea11f140
# @by machine
files-logs-empty = 暂无内容。
