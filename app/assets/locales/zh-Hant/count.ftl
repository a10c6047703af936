# @source d4286e45961a
# @by machine
board-count-window = { $leader ->
    [black] 點目：黑+{ $margin }
    [white] 點目：白+{ $margin }
   *[jigo] 點目：和棋
}
# @source 83b3f9bfbbf0
# @by machine
board-count-rules = { $rules } 規則
# @source e647e64175d1
# @by machine
board-count-col-black = 黑
# @source 964bab0fc94c
# @by machine
board-count-col-white = 白
# @source 1da528543843
# @by machine
board-count-row-territory = 目數
# @source 9ac5dad4d306
# @by machine
board-count-row-captures = 提子
# @source d0663e1bb644
# @by machine
board-count-row-stones = 棋子
# @source 963b2daecbc5
# @by machine
board-count-row-komi = 貼目
# @source 3f32d32aa0de
# @by machine
board-count-row-handicap = 讓子
# @source 0c59a9988ba8
# @by machine
board-count-row-total = 合計
# @source 3c42792a4722
# @by machine
board-count-as = 計算方式
    .tooltip = 依數目法或數子法計算這個局面；在你選擇之前，由棋譜的規則決定
# @source 3942d791d428
# @by machine
board-count-territory = 數目
# @source 95663d9c487c
# @by machine
board-count-area = 數子
# @source 3e8e59a83173
# @by machine
board-count-autoscore = 推測死子
# @source e09234da38a0
# @by machine
board-count-clear = 清除
# @source 95c348918698
# @by machine
board-count-set-result = 設定結果
# @source 93ccdad5038a
# @by machine
board-count-hint = 點選一塊棋可標為死棋或活棋；按住 Shift 點選只標一串
# @source f579d8173f2d
# @by machine
board-count-reading = 正在判斷局面中的死子…
# @source 71c3c0980331
# @by machine
board-count-guessed = 引擎將 { $groups } 塊棋標為死棋
# @source e5cdc059829a
# @by machine
board-influence-better = 下 { $vertex } 時較佳
