### The Candidates and Moves tables.

## Candidates

board-column-move = 著手
board-column-loss = 變化
    .tooltip = 每一手會讓下棋方的目差改變多少：−0.8 表示讓出 0.8 目
board-column-winrate = { $player ->
    [white] 白勝率
   *[black] 黑勝率
}
    .tooltip = { $player ->
        [white] 這一手之後白棋的勝率
       *[black] 這一手之後黑棋的勝率
    }
board-column-score = { $player ->
    [white] 白領先
   *[black] 黑領先
}
    .tooltip = { $player ->
        [white] 這一手之後白棋領先的目數
       *[black] 這一手之後黑棋領先的目數
    }
board-column-visits = 計算量 %
    .tooltip = 每個候選手所得到的引擎計算量比例
board-column-visit-count = 計算量
    .tooltip = 引擎在每個候選手上花費的計算次數
board-column-prior = 策略
board-placing-handicap = 黑棋正在擺放讓子：第 { $placed } 子，共 { $total } 子
board-to-play = { $player ->
    [white] 輪白下
   *[black] 輪黑下
}
board-candidates-hidden = 棋盤上的候選手已隱藏
board-candidates-none = 尚無候選手
board-candidates-table = 候選手
board-ranked-by-visits = 候選手依計算量排序，而非依勝率。
board-candidates-shape-help = 點選時顯示棋形說明
    .tooltip = 點選候選手的棋形名稱時，也會開啟解說該棋形的頁面
board-candidates-hover-moves = 在棋盤上顯示指標下的著手
    .tooltip = 棋盤只把指標下的候選手顯示為候選
## Moves

board-move-details-none = 尚無著手
board-details-table = 著手
board-position-move-name = 著手
board-position-column-loss = 變化
    .tooltip = 這一手讓下棋方的目差改變了多少——尚不知道時顯示破折號
board-position-column-visits = 計算量 %
    .tooltip = 在下出這一手的局面中，它所得到的引擎計算量比例
board-position-column-best = 最佳
    .tooltip = 該局面中引擎的第一選擇（若為另一手）；點選即在那裡落子
board-details-column-number = 手數
board-details-column-player = 棋手
board-details-player = { $player ->
    [white] 白方
   *[black] 黑方
}
board-position-branch = 位於變化中，不是實戰的著手
board-position-next-match = 符合發現篩選條件，且是下一手：棋盤上顯示它的選項
board-position-match = 符合發現篩選條件
board-move-details-shape-help = 點選時顯示棋形說明
    .tooltip = 點選棋形名稱時，也會開啟解說該棋形的頁面
board-move-details-hover-moves = 在棋盤上顯示指標下的著手
    .tooltip = 棋盤會畫出指標下的著手及其手數
board-move-details-hover-position = 顯示指標下著手的局面
    .tooltip = 棋盤顯示指標下那一手剛下完時的棋子配置

## Hints

board-tooltip-shortcut = 快速鍵：{ $keys }
