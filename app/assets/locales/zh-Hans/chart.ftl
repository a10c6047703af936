### The chart of the line on the board: its card, axes, strip notes and washes.

board-chart-start = 开始
board-chart-move = 第 { $move } 手
board-chart-move-hidden = 第 { $move } 手 · —
board-chart-move-played = 第 { $move } 手 · { $player ->
    [black] 黑
   *[white] 白
} { $is_pass ->
    [yes] 停一手
   *[no] { $vertex }
}
board-position-winrate = { $leader ->
    [black] 黑
   *[white] 白
} { $pct }%
board-chart-territory = 黑 { $black } · 白 { $white }{ $has_komi ->
    [yes] { " " }{ $komi }
   *[no] { "" }
}
board-chart-peak = { $player ->
    [black] 黑棋
   *[white] 白棋
}从第 { $from } 手到第 { $to } 手保持 ≥{ $pct }%
board-chart-card-score = 目差
board-chart-card-winrate = 胜率
board-chart-card-territory = 数子
board-chart-card-loss = 变化
board-chart-card-click-finding = 点击：前往第 { $move } 手落子前的局面

board-chart-axis-score = { $leader ->
    [black] 黑
   *[white] 白
}+{ $pts }
board-chart-axis-winrate = { $leader ->
    [black] 黑 75%
    [white] 白 75%
   *[even] 50%
}
board-chart-axis-half = 一半
board-chart-black-ahead = 黑棋领先
board-chart-white-ahead = 白棋领先
board-chart-white-area = 白棋的地
board-chart-black-area = 黑棋的地
board-chart-phase-opening = 布局
board-chart-phase-midgame = 中盘
board-chart-phase-endgame = 官子

board-chart-access-name = 图表
board-chart-access-value = { $measure }：{ $title }，{ $score }，{ $winrate }，{ $area }
board-chart-access-measure = { $measure ->
    [winrate] 胜率
    [territory] 数子
   *[points] 目差
}

board-graph-note-waiting = 等待分析…
board-chart-note-empty = 还没有分析：分析对局后即可看到图表。

review-strip-note = { $kind ->
    [highlight] 好手
   *[mistake] { $name }
} · { $loss } 目{ $low ->
    [yes] { " · 置信度低" }
   *[no] { "" }
}

board-activity-rainbow = 彩虹
board-activity-blue-wave = 蓝色波纹
board-activity-solid-blue = 纯蓝
board-activity-blue-pulse = 蓝色脉动
board-activity-solid-gray = 纯灰
board-activity-solid-green = 纯绿
board-activity-gray-wave = 灰色波纹
board-activity-gray-pulse = 灰色脉动
board-activity-green-wave = 绿色波纹
board-activity-green-pulse = 绿色脉动
