# @source ff3baa822394
# @by machine
errors-command = { $kind ->
    [illegal-move] 不合法的着法：{ $reason ->
        [occupied] 该点已有棋子
        [suicide] 不允许自杀
        [ko] 打劫：不能立即提回
        [superko] 局面重复（全局同形）
       *[off-board] 该点在棋盘之外
    }
    [no-such-node] 这一手已不在棋谱中
    [cannot-delete-root] 不能删除对局的开始
    [invalid-shift] 无法把变化移到那个位置
    [has-moves] 棋谱已有着法，不能再改变棋盘大小
    [too-large] 棋盘大于 25×25
   *[invalid-identifier] 这个属性名不能写入棋谱
}
# @source d85ff7c17b11
# @by machine
files-variation-failed = 无法添加这个变化的其余部分：{ $reason }
# @source 8f5fdcaba04c
# @by machine
files-result-set = 结果已设为 { $result }
# @source c6c80f2757f9
# @by machine
files-mode-stopped = { $mode ->
    [deeper] 深入分析
    [equalize] 计算量均衡
    [sweep] 全局分析
   *[alternatives] 寻找其他选择
}已停止：{ $reason ->
    [refused] 引擎拒绝了请求
    [done] 没有可找的了
   *[unanswered] 引擎未能回答
}
# @source c65e8c90fb0f
# @by machine
files-visit-limit-raised = 本次会话的计算量上限已提高到 { $visits }
# @source 209dca50c299
# @by machine
files-verifying = 正在以 { $visits } 计算量验证 { $count } 个局面{ $raised ->
    [yes] （本次会话已提高上限）
   *[no] {""}
}
# @source 260bfc10254e
# @by machine
board-notice-branch-copied = 已把分支复制到剪贴板
# @source b11f5f966dc5
# @by machine
board-notice-branch-paste-failed = { $kind ->
    [unterminated] 无法粘贴分支：第 { $line } 行打开的括号没有闭合
   *[no-games] 无法粘贴分支：剪贴板中没有着手
}
# @source c156eb597f5e
# @by machine
board-notice-record-copied = 已把棋谱复制到剪贴板
# @source f8bb5e3763cf
# @by machine
board-notice-copy-failed = 无法复制棋谱：{ $error }
# @source 1edf9231d7cb
# @by machine
board-notice-too-little-for-dead = 分析不足，无法标记死子
# @source dec8bfb6efe1
# @by machine
board-menu-orientation = 方向
# @source 403c2e1ce0c5
# @by machine
menu-group-tools = 工具
# @source e9251ff02e92
# @by machine
files-mode-settled = { $mode ->
    [equalize] 计算量均衡
   *[deeper] 深入分析
}已停止：{ $why ->
    [settled] 结果已稳定
   *[limit] 搜索已达上限
}
