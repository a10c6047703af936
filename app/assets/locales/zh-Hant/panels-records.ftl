### The Candidates and Moves tables.

## Candidates

# @source bc563233addf
# @by machine
board-column-move = 著手
# @source aebbac4866c8
# @by machine
board-column-loss = 變化
    .tooltip = 每一手會讓下棋方的目差改變多少：−0.8 表示讓出 0.8 目
# @source b2c4d3ce5b27
# @by machine
board-column-winrate = { $player ->
    [white] 白勝率
   *[black] 黑勝率
}
    .tooltip = { $player ->
        [white] 這一手之後白棋的勝率
       *[black] 這一手之後黑棋的勝率
    }
# @source de67190d5e73
# @by machine
board-column-score = { $player ->
    [white] 白領先
   *[black] 黑領先
}
    .tooltip = { $player ->
        [white] 這一手之後白棋領先的目數
       *[black] 這一手之後黑棋領先的目數
    }
# @source 4c09b2984930
# @by machine
board-column-visits = 計算量 %
    .tooltip = 每個候選手所得到的引擎計算量比例
# @source f906013ad080
# @by machine
board-column-visit-count = 計算量
    .tooltip = 引擎在每個候選手上花費的計算次數
# @source 72085473b6e4
# @by machine
board-column-prior = 策略
# @source a1e295217f4a
# @by machine
board-placing-handicap = 黑棋正在擺放讓子：第 { $placed } 子，共 { $total } 子
# @source 530455ffb714
# @by machine
board-to-play = { $player ->
    [white] 輪白下
   *[black] 輪黑下
}
# @source 94093c49d349
# @by machine
board-candidates-hidden = 棋盤上的候選手已隱藏
# @source 4101022bfdb4
# @by machine
board-candidates-none = 尚無候選手
# @source fb996c22a7a9
# @by machine
board-candidates-table = 候選手
# @source 8b0f621a3f42
# @by machine
board-candidate-spoken = { $move }，{ $winrate }，{ $lead }，計算量 { $visits }
# @source 5ed905fbe745
# @by machine
board-ranked-by-visits = 候選手依計算量排序，而非依勝率。
# @source 30109c054193
# @by machine
board-candidates-shape-help = 點選時顯示棋形說明
    .tooltip = 點選候選手的棋形名稱時，也會開啟解說該棋形的頁面
# @source c47712c20fb9
# @by machine
board-candidates-hover-moves = 在棋盤上顯示指標下的著手
    .tooltip = 棋盤只把指標下的候選手顯示為候選
## Moves

# @source 7e5a3f3273a6
# @by machine
board-move-details-none = 尚無著手
# @source cb47f62ccfa0
# @by machine
board-details-table = 著手
# @source 548fed2472a5
# @by machine
board-position-move-name = 著手
# @source 9b813d790eee
# @by machine
board-position-column-loss = 變化
    .tooltip = 這一手讓下棋方的目差改變了多少——尚不知道時顯示破折號
# @source 8651e2301123
# @by machine
board-position-column-visits = 計算量 %
    .tooltip = 在下出這一手的局面中，它所得到的引擎計算量比例
# @source 0e3801275267
# @by machine
board-position-column-best = 最佳
    .tooltip = 該局面中引擎的第一選擇（若為另一手）；點選即在那裡落子
# @source 9d7179109326
# @by machine
board-details-column-number = 手數
# @source fb0bb3eef352
# @by machine
board-details-column-player = 棋手
# @source 05d1f859d964
# @by machine
board-details-player = { $player ->
    [white] 白方
   *[black] 黑方
}
# @source a4002efaebbb
# @by machine
board-position-branch = 位於變化中，不是實戰的著手
# @source 3d2d9964cf92
# @by machine
board-position-next-match = 符合發現篩選條件，且是下一手：棋盤上顯示它的選項
# @source 7cd6eec0de52
# @by machine
board-position-match = 符合發現篩選條件
# @source 4bdd5243de9f
# @by machine
board-move-details-shape-help = 點選時顯示棋形說明
    .tooltip = 點選棋形名稱時，也會開啟解說該棋形的頁面
# @source d238f84c8ada
# @by machine
board-move-details-hover-moves = 在棋盤上顯示指標下的著手
    .tooltip = 棋盤會畫出指標下的著手及其手數
# @source 9c0cca5ffee6
# @by machine
board-move-details-hover-position = 顯示指標下著手的局面
    .tooltip = 棋盤顯示指標下那一手剛下完時的棋子配置

## Hints

# @source fc62101b52c3
# @by machine
board-tooltip-shortcut = 快速鍵：{ $keys }
