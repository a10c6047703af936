### The chart of the line on the board: its card, axes, strip notes and washes.

board-chart-start = 開始
board-chart-move = 第 { $move } 手
board-chart-move-hidden = 第 { $move } 手 · —
board-chart-move-played = 第 { $move } 手 · { $player ->
    [black] 黑
   *[white] 白
} { $is_pass ->
    [yes] 虛手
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
}從第 { $from } 手到第 { $to } 手保持 ≥{ $pct }%
board-chart-card-score = 目差
board-chart-card-winrate = 勝率
board-chart-card-territory = 數子
board-chart-card-loss = 變化
board-chart-card-click-finding = 點選：前往第 { $move } 手下出前的局面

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
board-chart-black-ahead = 黑棋領先
board-chart-white-ahead = 白棋領先
board-chart-white-area = 白棋的地
board-chart-black-area = 黑棋的地
board-chart-phase-opening = 布局
board-chart-phase-midgame = 中盤
board-chart-phase-endgame = 官子

board-chart-access-name = 圖表
board-chart-access-value = { $measure }：{ $title }，{ $score }，{ $winrate }，{ $area }
board-chart-access-measure = { $measure ->
    [winrate] 勝率
    [territory] 數子
   *[points] 目差
}

board-graph-note-waiting = 等待分析…
board-chart-note-empty = 尚無分析：分析對局後即可看到圖表。

review-strip-note = { $kind ->
    [highlight] 好手
   *[mistake] { $name }
} · { $loss } 目{ $low ->
    [yes] { " · 信心偏低" }
   *[no] { "" }
}

board-activity-rainbow = 彩虹
board-activity-blue-wave = 藍色波紋
board-activity-solid-blue = 純藍
board-activity-blue-pulse = 藍色脈動
board-activity-solid-gray = 純灰
board-activity-solid-green = 純綠
board-activity-gray-wave = 灰色波紋
board-activity-gray-pulse = 灰色脈動
board-activity-green-wave = 綠色波紋
board-activity-green-pulse = 綠色脈動
