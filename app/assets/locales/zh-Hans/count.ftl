# @source d4286e45961a
# @by machine
board-count-window = { $leader ->
    [black] 点目：黑+{ $margin }
    [white] 点目：白+{ $margin }
   *[jigo] 点目：和棋
}
# @source 83b3f9bfbbf0
# @by machine
board-count-rules = { $rules } 规则
# @source e647e64175d1
# @by machine
board-count-col-black = 黑
# @source 964bab0fc94c
# @by machine
board-count-col-white = 白
# @source 1da528543843
# @by machine
board-count-row-territory = 目数
# @source 9ac5dad4d306
# @by machine
board-count-row-captures = 提子
# @source d0663e1bb644
# @by machine
board-count-row-stones = 棋子
# @source 963b2daecbc5
# @by machine
board-count-row-komi = 贴目
# @source 3f32d32aa0de
# @by machine
board-count-row-handicap = 让子
# @source 0c59a9988ba8
# @by machine
board-count-row-total = 合计
# @source 3c42792a4722
# @by machine
board-count-as = 计算方式
    .tooltip = 按数目法或数子法计算这个局面；在你选择之前，由棋谱的规则决定
# @source 3942d791d428
# @by machine
board-count-territory = 数目
# @source 95663d9c487c
# @by machine
board-count-area = 数子
# @source 3e8e59a83173
# @by machine
board-count-autoscore = 推测死子
# @source e09234da38a0
# @by machine
board-count-clear = 清除
# @source 95c348918698
# @by machine
board-count-set-result = 设定结果
# @source 93ccdad5038a
# @by machine
board-count-hint = 单击一块棋可标为死棋或活棋；按住 Shift 单击只标一串
# @source f579d8173f2d
# @by machine
board-count-reading = 正在判断局面中的死子…
# @source 71c3c0980331
# @by machine
board-count-guessed = 引擎把 { $groups } 块棋标为死棋
# @source e5cdc059829a
# @by machine
board-influence-better = 下 { $vertex } 时更好
