### The chart of the line on the board: its card, axes, strip notes and washes.

board-chart-start = 開始
board-chart-move = { $move }手目
board-chart-move-hidden = { $move }手目 · —
board-chart-move-played = { $move }手目 · { $player ->
    [black] 黒
   *[white] 白
} { $is_pass ->
    [yes] パス
   *[no] { $vertex }
}
board-position-winrate = { $leader ->
    [black] 黒
   *[white] 白
} { $pct }%
board-chart-territory = 黒 { $black } · 白 { $white }{ $has_komi ->
    [yes] { " " }{ $komi }
   *[no] { "" }
}
board-chart-peak = { $player ->
    [black] 黒
   *[white] 白
}が{ $from }手目から{ $to }手目まで{ $pct }%以上を保持
board-chart-card-score = 目差
board-chart-card-winrate = 勝率
board-chart-card-territory = 地の数え
board-chart-card-loss = 増減
board-chart-card-click-finding = クリック: { $move }手目を打つ前の局面へ

board-chart-axis-score = { $leader ->
    [black] 黒
   *[white] 白
}+{ $pts }
board-chart-axis-winrate = { $leader ->
    [black] 黒 75%
    [white] 白 75%
   *[even] 50%
}
board-chart-axis-half = 半分
board-chart-black-ahead = 黒リード
board-chart-white-ahead = 白リード
board-chart-white-area = 白の地
board-chart-black-area = 黒の地
board-chart-phase-opening = 布石
board-chart-phase-midgame = 中盤
board-chart-phase-endgame = ヨセ

board-chart-access-name = グラフ
board-chart-access-value = { $measure }: { $title }、{ $score }、{ $winrate }、{ $area }
board-chart-access-measure = { $measure ->
    [winrate] 勝率
    [territory] 地の数え
   *[points] 目差
}

board-graph-note-waiting = 解析を待っています…
board-chart-note-empty = まだ解析がありません。対局を解析するとグラフが表示されます。

review-strip-note = { $kind ->
    [highlight] 好手
   *[mistake] { $name }
} · { $loss }目{ $low ->
    [yes] { " · 信頼度低" }
   *[no] { "" }
}

board-activity-rainbow = 虹色
board-activity-blue-wave = 青の波
board-activity-solid-blue = 青一色
board-activity-blue-pulse = 青の点滅
board-activity-solid-gray = 灰色一色
board-activity-solid-green = 緑一色
board-activity-gray-wave = 灰色の波
board-activity-gray-pulse = 灰色の点滅
board-activity-green-wave = 緑の波
board-activity-green-pulse = 緑の点滅
