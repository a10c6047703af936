### The Candidates and Moves tables.

## Candidates

board-column-move = 着手
board-column-loss = 变化
    .tooltip = 每一手会让落子方的目差改变多少：−0.8 表示让出 0.8 目
board-column-winrate = { $player ->
    [white] 白胜率
   *[black] 黑胜率
}
    .tooltip = { $player ->
        [white] 这一手之后白棋的胜率
       *[black] 这一手之后黑棋的胜率
    }
board-column-score = { $player ->
    [white] 白领先
   *[black] 黑领先
}
    .tooltip = { $player ->
        [white] 这一手之后白棋领先的目数
       *[black] 这一手之后黑棋领先的目数
    }
board-column-visits = 计算量 %
    .tooltip = 每个候选点得到的引擎计算量比例
board-column-visit-count = 计算量
    .tooltip = 引擎在每个候选点上花费的计算次数
board-column-prior = 策略
board-placing-handicap = 黑棋正在摆放让子：第 { $placed } 子，共 { $total } 子
board-to-play = { $player ->
    [white] 白方行棋
   *[black] 黑方行棋
}
board-candidates-hidden = 棋盘上的候选点已隐藏
board-candidates-none = 还没有候选点
board-candidates-table = 候选点
board-ranked-by-visits = 候选点按计算量排序，而不是按胜率。
board-candidates-shape-help = 点击时显示棋形帮助
    .tooltip = 点击候选点的棋形名称时，也会打开讲解该棋形的页面
board-candidates-hover-moves = 在棋盘上显示指针下的着手
    .tooltip = 棋盘只把指针下的候选点显示为候选
## Moves

board-move-details-none = 还没有着手
board-details-table = 着手
board-position-move-name = 着手
board-position-column-loss = 变化
    .tooltip = 这一手让落子方的目差改变了多少——尚不知道时显示破折号
board-position-column-visits = 计算量 %
    .tooltip = 在下出这一手的局面中，它得到的引擎计算量比例
board-position-column-best = 最佳
    .tooltip = 该局面中引擎的首选（若为另一手）；点击即在那里落子
board-details-column-number = 手数
board-details-column-player = 棋手
board-details-player = { $player ->
    [white] 白方
   *[black] 黑方
}
board-position-branch = 位于变化中，不是实战的着手
board-position-next-match = 符合发现筛选条件，且是下一手：棋盘上显示它的选项
board-position-match = 符合发现筛选条件
board-move-details-shape-help = 点击时显示棋形帮助
    .tooltip = 点击棋形名称时，也会打开讲解该棋形的页面
board-move-details-hover-moves = 在棋盘上显示指针下的着手
    .tooltip = 棋盘会画出指针下的着手及其手数
board-move-details-hover-position = 显示指针下着手的局面
    .tooltip = 棋盘显示指针下那一手刚下完时的棋子布置

## Hints

board-tooltip-shortcut = 快捷键：{ $keys }
