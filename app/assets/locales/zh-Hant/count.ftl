board-count-window = { $leader ->
    [black] 點目：黑+{ $margin }
    [white] 點目：白+{ $margin }
   *[jigo] 點目：和棋
}
board-count-rules = { $rules } 規則
board-count-col-black = 黑
board-count-col-white = 白
board-count-row-territory = 目數
board-count-row-captures = 提子
board-count-row-stones = 棋子
board-count-row-komi = 貼目
board-count-row-handicap = 讓子
board-count-row-total = 合計
board-count-as = 計算方式
    .tooltip = 依數目法或數子法計算這個局面；在你選擇之前，由棋譜的規則決定
board-count-territory = 數目
board-count-area = 數子
board-count-autoscore = 推測死子
board-count-clear = 清除
board-count-set-result = 設定結果
board-count-hint = 點選一塊棋可標為死棋或活棋；按住 Shift 點選只標一串
board-count-reading = 正在判斷局面中的死子…
board-count-guessed = 引擎將 { $groups } 塊棋標為死棋
