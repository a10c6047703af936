# @source ff3baa822394
# @by machine
errors-command = { $kind ->
    [illegal-move] 不合法的著手：{ $reason ->
        [occupied] 該點已有棋子
        [suicide] 不允許自殺
        [ko] 打劫：不能立即提回
        [superko] 局面重複（全局同形）
       *[off-board] 該點在棋盤之外
    }
    [no-such-node] 這一手已不在棋譜中
    [cannot-delete-root] 不能刪除對局的開始
    [invalid-shift] 無法把變化移到那個位置
    [has-moves] 棋譜已有著手，不能再改變棋盤大小
    [too-large] 棋盤大於 25×25
   *[invalid-identifier] 這個屬性名稱不能寫入棋譜
}
# @source d85ff7c17b11
# @by machine
files-variation-failed = 無法加入這個變化的其餘部分：{ $reason }
# @source 8f5fdcaba04c
# @by machine
files-result-set = 結果已設為 { $result }
# @source c6c80f2757f9
# @by machine
files-mode-stopped = { $mode ->
    [deeper] 深入分析
    [equalize] 計算量均衡
    [sweep] 全局分析
   *[alternatives] 尋找其他選擇
}已停止：{ $reason ->
    [refused] 引擎拒絕了請求
    [done] 沒有可找的了
   *[unanswered] 引擎未能回答
}
# @source c65e8c90fb0f
# @by machine
files-visit-limit-raised = 本次工作階段的計算量上限已提高到 { $visits }
# @source 209dca50c299
# @by machine
files-verifying = 正在以 { $visits } 計算量驗證 { $count } 個局面{ $raised ->
    [yes] （本次工作階段已提高上限）
   *[no] {""}
}
# @source 260bfc10254e
# @by machine
board-notice-branch-copied = 已把分支複製到剪貼簿
# @source b11f5f966dc5
# @by machine
board-notice-branch-paste-failed = { $kind ->
    [unterminated] 無法貼上分支：第 { $line } 行開啟的括號沒有閉合
   *[no-games] 無法貼上分支：剪貼簿中沒有著手
}
# @source c156eb597f5e
# @by machine
board-notice-record-copied = 已把棋譜複製到剪貼簿
# @source f8bb5e3763cf
# @by machine
board-notice-copy-failed = 無法複製棋譜：{ $error }
# @source 1edf9231d7cb
# @by machine
board-notice-too-little-for-dead = 分析不足，無法標記死子
# @source dec8bfb6efe1
# @by machine
board-menu-orientation = 方向
# @source 403c2e1ce0c5
# @by machine
menu-group-tools = 工具
# @source e9251ff02e92
# @by machine
files-mode-settled = { $mode ->
    [equalize] 計算量均衡
   *[deeper] 深入分析
}已停止：{ $why ->
    [settled] 結果已穩定
   *[limit] 搜尋已達上限
}
