board-count-window = { $leader ->
    [black] 点目：黑+{ $margin }
    [white] 点目：白+{ $margin }
   *[jigo] 点目：和棋
}
board-count-rules = { $rules } 规则
board-count-col-black = 黑
board-count-col-white = 白
board-count-row-territory = 目数
board-count-row-captures = 提子
board-count-row-stones = 棋子
board-count-row-komi = 贴目
board-count-row-handicap = 让子
board-count-row-total = 合计
board-count-as = 计算方式
    .tooltip = 按数目法或数子法计算这个局面；在你选择之前，由棋谱的规则决定
board-count-territory = 数目
board-count-area = 数子
board-count-autoscore = 推测死子
board-count-clear = 清除
board-count-set-result = 设定结果
board-count-hint = 单击一块棋可标为死棋或活棋；按住 Shift 单击只标一串
board-count-reading = 正在判断局面中的死子…
board-count-guessed = 引擎把 { $groups } 块棋标为死棋
