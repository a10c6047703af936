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
files-variation-failed = 无法添加这个变化的其余部分：{ $reason }
files-result-set = 结果已设为 { $result }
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
files-visit-limit-raised = 本次会话的计算量上限已提高到 { $visits }
files-verifying = 正在以 { $visits } 计算量验证 { $count } 个局面{ $raised ->
    [yes] （本次会话已提高上限）
   *[no] {""}
}
board-notice-branch-copied = 已把分支复制到剪贴板
board-notice-record-copied = 已把棋谱复制到剪贴板
board-notice-copy-failed = 无法复制棋谱：{ $error }
board-notice-record-paste-failed = 无法粘贴棋谱：{ $error }
board-notice-too-little-for-dead = 分析不足，无法标记死子
board-menu-orientation = 方向
menu-group-tools = 工具
files-mode-settled = { $mode ->
    [equalize] 计算量均衡
   *[deeper] 深入分析
}已停止：{ $why ->
    [settled] 结果已稳定
   *[limit] 搜索已达上限
}
