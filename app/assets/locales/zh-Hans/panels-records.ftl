### The Candidates and Moves tables.

## Candidates

# @source bc563233addf
# @by machine
board-column-move = 着手
# @source aebbac4866c8
# @by machine
board-column-loss = 变化
    .tooltip = 每一手会让落子方的目差改变多少：−0.8 表示让出 0.8 目
# @source b2c4d3ce5b27
# @by machine
board-column-winrate = { $player ->
    [white] 白胜率
   *[black] 黑胜率
}
    .tooltip = { $player ->
        [white] 这一手之后白棋的胜率
       *[black] 这一手之后黑棋的胜率
    }
# @source de67190d5e73
# @by machine
board-column-score = { $player ->
    [white] 白领先
   *[black] 黑领先
}
    .tooltip = { $player ->
        [white] 这一手之后白棋领先的目数
       *[black] 这一手之后黑棋领先的目数
    }
# @source 4c09b2984930
# @by machine
board-column-visits = 计算量 %
    .tooltip = 每个候选点得到的引擎计算量比例
# @source f906013ad080
# @by machine
board-column-visit-count = 计算量
    .tooltip = 引擎在每个候选点上花费的计算次数
# @source 72085473b6e4
# @by machine
board-column-prior = 策略
# @source a1e295217f4a
# @by machine
board-placing-handicap = 黑棋正在摆放让子：第 { $placed } 子，共 { $total } 子
# @source 530455ffb714
# @by machine
board-to-play = { $player ->
    [white] 白方行棋
   *[black] 黑方行棋
}
# @source 94093c49d349
# @by machine
board-candidates-hidden = 棋盘上的候选点已隐藏
# @source 4101022bfdb4
# @by machine
board-candidates-none = 还没有候选点
# @source fb996c22a7a9
# @by machine
board-candidates-table = 候选点
# @source 8b0f621a3f42
# @by machine
board-candidate-spoken = { $move }，{ $winrate }，{ $lead }，计算量 { $visits }
# @source 5ed905fbe745
# @by machine
board-ranked-by-visits = 候选点按计算量排序，而不是按胜率。
# @source 30109c054193
# @by machine
board-candidates-shape-help = 点击时显示棋形帮助
    .tooltip = 点击候选点的棋形名称时，也会打开讲解该棋形的页面
# @source c47712c20fb9
# @by machine
board-candidates-hover-moves = 在棋盘上显示指针下的着手
    .tooltip = 棋盘只把指针下的候选点显示为候选
## Moves

# @source 7e5a3f3273a6
# @by machine
board-move-details-none = 还没有着手
# @source cb47f62ccfa0
# @by machine
board-details-table = 着手
# @source 548fed2472a5
# @by machine
board-position-move-name = 着手
# @source 9b813d790eee
# @by machine
board-position-column-loss = 变化
    .tooltip = 这一手让落子方的目差改变了多少——尚不知道时显示破折号
# @source 8651e2301123
# @by machine
board-position-column-visits = 计算量 %
    .tooltip = 在下出这一手的局面中，它得到的引擎计算量比例
# @source 0e3801275267
# @by machine
board-position-column-best = 最佳
    .tooltip = 该局面中引擎的首选（若为另一手）；点击即在那里落子
# @source 9d7179109326
# @by machine
board-details-column-number = 手数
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
board-position-branch = 位于变化中，不是实战的着手
# @source 3d2d9964cf92
# @by machine
board-position-next-match = 符合发现筛选条件，且是下一手：棋盘上显示它的选项
# @source 7cd6eec0de52
# @by machine
board-position-match = 符合发现筛选条件
# @source 4bdd5243de9f
# @by machine
board-move-details-shape-help = 点击时显示棋形帮助
    .tooltip = 点击棋形名称时，也会打开讲解该棋形的页面
# @source d238f84c8ada
# @by machine
board-move-details-hover-moves = 在棋盘上显示指针下的着手
    .tooltip = 棋盘会画出指针下的着手及其手数
# @source 9c0cca5ffee6
# @by machine
board-move-details-hover-position = 显示指针下着手的局面
    .tooltip = 棋盘显示指针下那一手刚下完时的棋子布置

## Hints

# @source fc62101b52c3
# @by machine
board-tooltip-shortcut = 快捷键：{ $keys }
