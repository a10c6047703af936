### What the answers of background work and outside services say.

# @source ce96062c9d6c
# @by machine
files-paste-failed = { $kind ->
    [no-games] 無法貼上：文字中沒有對局
    [unterminated] 無法貼上：從第 { $line } 行開始的值沒有結束
    [unreadable] 無法貼上：無法讀取剪貼簿
   *[other] 無法貼上：文字不是棋譜
}
# @source 96883f70288e
# @by machine
files-feedback-game-failed = 錯誤回報未能送出：無法寫出對局：{ $error }
# @source e6245977ab2a
# @by machine
servers-open-failed = 無法開啟棋譜
# @source 39e2b725caba
# @by machine
wizard-remove-failed = 無法移除{ $kind ->
    [engine] 引擎
   *[model] 模型
} { $id }：{ $error }
# @source 1c30e4ec74d2
# @by machine
wizard-update-check-failed = 無法檢查更新；原因請見 說明 › 記錄
# @source 1915b88bd0cb
# @by machine
wizard-up-to-date = Moriv.AI 已是最新版本
# @source 706e0dfce464
# @by machine
servers-record-label = { $server }：{ $black } 對 { $white }
