review-measure-points = 目差
    .tooltip = 绘制目差：从领先方来看领先的目数
review-measure-winrate = 胜率
    .tooltip = 绘制胜率：领先方获胜的机会
review-measure-territory = 数子
    .tooltip = 绘制数子结果：双方各自的子数，两者之间为未定部分
review-legend-decided = 胜负已定
review-legend-decided-tooltip = 一方连续 { $moves } 手或更多保持 ≥{ $percent }%——胜负在那里已经决定
review-legend-player = { $player ->
    [black] 黑棋的着手：
   *[white] 白棋的着手：
}
review-legend-mistakes = 损失 · 越大越差
review-legend-highlights = 亮点
    .tooltip = 明显超出引擎预期的着手
review-eval-hidden = 猜棋时隐藏
    .tooltip = 棋盘上的局面：哪一方领先、领先多少目，以及这一方的胜率
review-chart-menu-measure = 度量
review-chart-menu-score-band = 目差不确定范围
review-chart-menu-phase-lines = 阶段线
review-chart-menu-show = 显示
review-chart-menu-plot = 曲线
review-chart-menu-findings = 发现
review-chart-menu-x-axis = X 轴
review-chart-menu-y-axis = Y 轴
review-chart-menu-measure-buttons = 度量按钮
review-chart-menu-legend = 图例
review-chart-menu-eval = 局面数值
review-chart-menu-hover-moves = 指针悬停时显示着手
review-chart-menu-hover-position = 指针悬停时显示局面
