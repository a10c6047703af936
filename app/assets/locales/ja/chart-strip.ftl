review-measure-points = 目差
    .tooltip = 目差を描く: 優勢な側から見た何目リードか
review-measure-winrate = 勝率
    .tooltip = 勝率を描く: 優勢な側が勝つ見込み
review-measure-territory = 地の数え
    .tooltip = 地の数えを描く: 双方の地の数と、その間のまだ決まらない部分
review-legend-decided = 決着
review-legend-decided-tooltip = 一方が{ $moves }手以上続けて{ $percent }%以上を保った所で、勝負は決まっています
review-legend-player = { $player ->
    [black] 黒の手:
   *[white] 白の手:
}
review-legend-mistakes = 損失 · 大きいほど悪い
review-legend-highlights = 好手
    .tooltip = エンジンの予想をはっきり上回った手
review-eval-hidden = 予想中は隠しています
    .tooltip = 盤上の局面で、どちらが何目リードしているか、その側が勝つ見込み
review-chart-menu-measure = 指標
review-chart-menu-score-band = 目差の不確かさの帯
review-chart-menu-phase-lines = 序盤・中盤・終盤の線
review-chart-menu-show = 表示
review-chart-menu-plot = グラフ
review-chart-menu-findings = 指摘
review-chart-menu-x-axis = X 軸
review-chart-menu-y-axis = Y 軸
review-chart-menu-measure-buttons = 指標ボタン
review-chart-menu-legend = 凡例
review-chart-menu-eval = 局面の数値
review-chart-menu-hover-moves = ポインターで手を表示
review-chart-menu-hover-position = ポインターで局面を表示
