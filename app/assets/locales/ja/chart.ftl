### The chart of the line on the board: its card, axes, strip notes and washes.

# @source f4901c790fac
# @by machine
board-chart-start = 開始
# @source 2227968ffe15
# @by machine
board-chart-move = { $move }手目
# @source f3d9562ebc99
# @by machine
board-chart-move-hidden = { $move }手目 · —
# @source 539e5c6b04d7
# @by machine
board-chart-move-played = { $move }手目 · { $player ->
    [black] 黒
   *[white] 白
} { $is_pass ->
    [yes] パス
   *[no] { $vertex }
}
# @source a43a158d0682
# @by machine
board-position-winrate = { $leader ->
    [black] 黒
   *[white] 白
} { $pct }%
# @source 2ccc4525e80f
# @by machine
board-chart-territory = 黒 { $black } · 白 { $white }{ $has_komi ->
    [yes] { " " }{ $komi }
   *[no] { "" }
}
# @source 58751db93788
# @by machine
board-chart-peak = { $player ->
    [black] 黒
   *[white] 白
}が{ $from }手目から{ $to }手目まで{ $pct }%以上を保持
# @source 07e283bb67f7
# @by machine
board-chart-card-score = 目差
# @source 5b316a7448ef
# @by machine
board-chart-card-winrate = 勝率
# @source e73e56144164
# @by machine
board-chart-card-territory = 地の数え
# @source 12cb16dd53e5
# @by machine
board-chart-card-loss = 増減
# @source 6df305d03120
# @by machine
board-chart-card-click-finding = クリック: { $move }手目を打つ前の局面へ

# @source 65fbc451f177
# @by machine
board-chart-axis-score = { $leader ->
    [black] 黒
   *[white] 白
}+{ $pts }
# @source d560b4dfe8f9
# @by machine
board-chart-axis-winrate = { $leader ->
    [black] 黒 75%
    [white] 白 75%
   *[even] 50%
}
# @source a26a192ea371
# @by machine
board-chart-axis-half = 半分
# @source a971e7f32077
# @by machine
board-chart-black-ahead = 黒リード
# @source cb663d5e5aa8
# @by machine
board-chart-white-ahead = 白リード
# @source 972ed6e43a74
# @by machine
board-chart-white-area = 白の地
# @source 2b5fe49e1f43
# @by machine
board-chart-black-area = 黒の地
# @source fd0ed1150c87
# @by machine
board-chart-phase-opening = 布石
# @source d3e8bf0ddc1d
# @by machine
board-chart-phase-midgame = 中盤
# @source 433a714ec7f7
# @by machine
board-chart-phase-endgame = ヨセ

# @source 2156943d2f07
# @by machine
board-chart-access-name = グラフ
# @source 17a9bdf28626
# @by machine
board-chart-access-value = { $measure }: { $title }、{ $score }、{ $winrate }、{ $area }
# @source 1d5c1fffbb63
# @by machine
board-chart-access-measure = { $measure ->
    [winrate] 勝率
    [territory] 地の数え
   *[points] 目差
}

# @source 4b1652a46751
# @by machine
board-graph-note-waiting = 解析を待っています…
# @source e7a44c587c2e
# @by machine
board-chart-note-empty = まだ解析がありません。対局を解析するとグラフが表示されます。

# @source 6677f649f390
# @by machine
review-strip-note = { $kind ->
    [highlight] 好手
   *[mistake] { $name }
} · { $loss }目{ $low ->
    [yes] { " · 信頼度低" }
   *[no] { "" }
}

# @source 38bfd1762626
# @by machine
board-activity-rainbow = 虹色
# @source 20e730809e02
# @by machine
board-activity-blue-wave = 青の波
# @source ead6cece2666
# @by machine
board-activity-solid-blue = 青一色
# @source 5ce870b0cfb9
# @by machine
board-activity-blue-pulse = 青の点滅
# @source edc857a944ba
# @by machine
board-activity-solid-gray = 灰色一色
# @source 45aa3fbc1a27
# @by machine
board-activity-solid-green = 緑一色
# @source 7618b71a3130
# @by machine
board-activity-gray-wave = 灰色の波
# @source b30fdaa2e106
# @by machine
board-activity-gray-pulse = 灰色の点滅
# @source d6117e5761f8
# @by machine
board-activity-green-wave = 緑の波
# @source 061c75f81fd4
# @by machine
board-activity-green-pulse = 緑の点滅
