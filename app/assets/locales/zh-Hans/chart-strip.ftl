# @source 89298d7b3bf8
# @by machine
review-measure-points = 目差
    .tooltip = 绘制目差：从领先方来看领先的目数
# @source e94d57b64516
# @by machine
review-measure-winrate = 胜率
    .tooltip = 绘制胜率：领先方获胜的机会
# @source c3f6f64606f9
# @by machine
review-measure-territory = 数子
    .tooltip = 绘制数子结果：双方各自的子数，两者之间为未定部分
# @source 8873313ee707
# @by machine
review-legend-decided = 胜负已定
# @source 86ef6c635ed3
# @by machine
review-legend-decided-tooltip = 一方连续 { $moves } 手或更多保持 ≥{ $percent }%——胜负在那里已经决定
# @source 8670aa2a3388
# @by machine
review-legend-player = { $player ->
    [black] 黑棋的着手：
   *[white] 白棋的着手：
}
# @source 4770796b2175
# @by machine
review-legend-mistakes = 损失 · 越大越差
# @source 5401469ef1b1
# @by machine
review-legend-highlights = 亮点
    .tooltip = 明显超出引擎预期的着手
# @source 7b9c74b3dd05
# @by machine
review-eval-hidden = 猜棋时隐藏
    .tooltip = 棋盘上的局面：哪一方领先、领先多少目，以及这一方的胜率
# @source 5a856c5f8c6a
# @by machine
review-chart-menu-measure = 度量
# @source 5637fa2492e6
# @by machine
review-chart-menu-score-band = 目差不确定范围
# @source 881c8ba715ca
# @by machine
review-chart-menu-phase-lines = 阶段线
# @source 845a9d5b1037
# @by machine
review-chart-menu-show = 显示
# @source bfa67763d42d
# @by machine
review-chart-menu-plot = 曲线
# @source 5b9ece4a3cee
# @by machine
review-chart-menu-findings = 发现
# @source 245310a80247
# @by machine
review-chart-menu-x-axis = X 轴
# @source 130d292df62b
# @by machine
review-chart-menu-y-axis = Y 轴
# @source a8b4aad2c46f
# @by machine
review-chart-menu-measure-buttons = 度量按钮
# @source 212a15211974
# @by machine
review-chart-menu-legend = 图例
# @source 73f2e4e2b9c7
# @by machine
review-chart-menu-eval = 局面数值
# @source 83bf0821d134
# @by machine
review-chart-menu-hover-moves = 指针悬停时显示着手
# @source 419f0eed9991
# @by machine
review-chart-menu-hover-position = 指针悬停时显示局面
