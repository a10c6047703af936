### The chart of the line on the board: its card, axes, strip notes and washes.

# @source f4901c790fac
# @by machine
board-chart-start = 开始
# @source 2227968ffe15
# @by machine
board-chart-move = 第 { $move } 手
# @source f3d9562ebc99
# @by machine
board-chart-move-hidden = 第 { $move } 手 · —
# @source 539e5c6b04d7
# @by machine
board-chart-move-played = 第 { $move } 手 · { $player ->
    [black] 黑
   *[white] 白
} { $is_pass ->
    [yes] 停一手
   *[no] { $vertex }
}
# @source a43a158d0682
# @by machine
board-position-winrate = { $leader ->
    [black] 黑
   *[white] 白
} { $pct }%
# @source 2ccc4525e80f
# @by machine
board-chart-territory = 黑 { $black } · 白 { $white }{ $has_komi ->
    [yes] { " " }{ $komi }
   *[no] { "" }
}
# @source 58751db93788
# @by machine
board-chart-peak = { $player ->
    [black] 黑棋
   *[white] 白棋
}从第 { $from } 手到第 { $to } 手保持 ≥{ $pct }%
# @source 07e283bb67f7
# @by machine
board-chart-card-score = 目差
# @source 5b316a7448ef
# @by machine
board-chart-card-winrate = 胜率
# @source e73e56144164
# @by machine
board-chart-card-territory = 数子
# @source 12cb16dd53e5
# @by machine
board-chart-card-loss = 变化
# @source 6df305d03120
# @by machine
board-chart-card-click-finding = 点击：前往第 { $move } 手落子前的局面

# @source 65fbc451f177
# @by machine
board-chart-axis-score = { $leader ->
    [black] 黑
   *[white] 白
}+{ $pts }
# @source d560b4dfe8f9
# @by machine
board-chart-axis-winrate = { $leader ->
    [black] 黑 75%
    [white] 白 75%
   *[even] 50%
}
# @source a26a192ea371
# @by machine
board-chart-axis-half = 一半
# @source a971e7f32077
# @by machine
board-chart-black-ahead = 黑棋领先
# @source cb663d5e5aa8
# @by machine
board-chart-white-ahead = 白棋领先
# @source 972ed6e43a74
# @by machine
board-chart-white-area = 白棋的地
# @source 2b5fe49e1f43
# @by machine
board-chart-black-area = 黑棋的地
# @source fd0ed1150c87
# @by machine
board-chart-phase-opening = 布局
# @source d3e8bf0ddc1d
# @by machine
board-chart-phase-midgame = 中盘
# @source 433a714ec7f7
# @by machine
board-chart-phase-endgame = 官子

# @source 2156943d2f07
# @by machine
board-chart-access-name = 图表
# @source 17a9bdf28626
# @by machine
board-chart-access-value = { $measure }：{ $title }，{ $score }，{ $winrate }，{ $area }
# @source 1d5c1fffbb63
# @by machine
board-chart-access-measure = { $measure ->
    [winrate] 胜率
    [territory] 数子
   *[points] 目差
}

# @source 4b1652a46751
# @by machine
board-graph-note-waiting = 等待分析…
# @source e7a44c587c2e
# @by machine
board-chart-note-empty = 还没有分析：分析对局后即可看到图表。

# @source 6677f649f390
# @by machine
review-strip-note = { $kind ->
    [highlight] 好手
   *[mistake] { $name }
} · { $loss } 目{ $low ->
    [yes] { " · 置信度低" }
   *[no] { "" }
}

# @source 38bfd1762626
# @by machine
board-activity-rainbow = 彩虹
# @source 20e730809e02
# @by machine
board-activity-blue-wave = 蓝色波纹
# @source ead6cece2666
# @by machine
board-activity-solid-blue = 纯蓝
# @source 5ce870b0cfb9
# @by machine
board-activity-blue-pulse = 蓝色脉动
# @source edc857a944ba
# @by machine
board-activity-solid-gray = 纯灰
# @source 45aa3fbc1a27
# @by machine
board-activity-solid-green = 纯绿
# @source 7618b71a3130
# @by machine
board-activity-gray-wave = 灰色波纹
# @source b30fdaa2e106
# @by machine
board-activity-gray-pulse = 灰色脉动
# @source d6117e5761f8
# @by machine
board-activity-green-wave = 绿色波纹
# @source 061c75f81fd4
# @by machine
board-activity-green-pulse = 绿色脉动
