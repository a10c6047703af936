### What the answers of background work and outside services say.

# @source ce96062c9d6c
# @by machine
files-paste-failed = { $kind ->
    [no-games] 无法粘贴：文本中没有对局
    [unterminated] 无法粘贴：从第 { $line } 行开始的值没有闭合
    [unreadable] 无法粘贴：无法读取剪贴板
   *[other] 无法粘贴：文本不是棋谱
}
# @source 96883f70288e
# @by machine
files-feedback-game-failed = 错误报告未能发送：无法写出对局：{ $error }
# @source e6245977ab2a
# @by machine
servers-open-failed = 无法打开棋谱
# @source 39e2b725caba
# @by machine
wizard-remove-failed = 无法移除{ $kind ->
    [engine] 引擎
   *[model] 模型
} { $id }：{ $error }
# @source 1c30e4ec74d2
# @by machine
wizard-update-check-failed = 无法检查更新；原因见 帮助 › 日志
# @source 1915b88bd0cb
# @by machine
wizard-up-to-date = Moriv.AI 已是最新版本
# @source 706e0dfce464
# @by machine
servers-record-label = { $server }：{ $black } 对 { $white }
