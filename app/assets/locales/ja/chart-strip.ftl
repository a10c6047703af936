# @source 89298d7b3bf8
# @by machine
review-measure-points = 目差
    .tooltip = 目差を描く: 優勢な側から見た何目リードか
# @source e94d57b64516
# @by machine
review-measure-winrate = 勝率
    .tooltip = 勝率を描く: 優勢な側が勝つ見込み
# @source c3f6f64606f9
# @by machine
review-measure-territory = 地の数え
    .tooltip = 地の数えを描く: 双方の地の数と、その間のまだ決まらない部分
# @source 8873313ee707
# @by machine
review-legend-decided = 決着
# @source 86ef6c635ed3
# @by machine
review-legend-decided-tooltip = 一方が{ $moves }手以上続けて{ $percent }%以上を保った所で、勝負は決まっています
# @source 8670aa2a3388
# @by machine
review-legend-player = { $player ->
    [black] 黒の手:
   *[white] 白の手:
}
# @source 4770796b2175
# @by machine
review-legend-mistakes = 損失 · 大きいほど悪い
# @source 5401469ef1b1
# @by machine
review-legend-highlights = 好手
    .tooltip = エンジンの予想をはっきり上回った手
# @source 7b9c74b3dd05
# @by machine
review-eval-hidden = 予想中は隠しています
    .tooltip = 盤上の局面で、どちらが何目リードしているか、その側が勝つ見込み
# @source 5a856c5f8c6a
# @by machine
review-chart-menu-measure = 指標
# @source 5637fa2492e6
# @by machine
review-chart-menu-score-band = 目差の不確かさの帯
# @source 881c8ba715ca
# @by machine
review-chart-menu-phase-lines = 序盤・中盤・終盤の線
# @source 845a9d5b1037
# @by machine
review-chart-menu-show = 表示
# @source bfa67763d42d
# @by machine
review-chart-menu-plot = グラフ
# @source 5b9ece4a3cee
# @by machine
review-chart-menu-findings = 指摘
# @source 245310a80247
# @by machine
review-chart-menu-x-axis = X 軸
# @source 130d292df62b
# @by machine
review-chart-menu-y-axis = Y 軸
# @source a8b4aad2c46f
# @by machine
review-chart-menu-measure-buttons = 指標ボタン
# @source 212a15211974
# @by machine
review-chart-menu-legend = 凡例
# @source 73f2e4e2b9c7
# @by machine
review-chart-menu-eval = 局面の数値
# @source 83bf0821d134
# @by machine
review-chart-menu-hover-moves = ポインターで手を表示
# @source 419f0eed9991
# @by machine
review-chart-menu-hover-position = ポインターで局面を表示
