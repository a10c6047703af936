# @source 89298d7b3bf8
# @by machine
review-measure-points = 目差
    .tooltip = 繪製目差：從領先方來看領先的目數
# @source e94d57b64516
# @by machine
review-measure-winrate = 勝率
    .tooltip = 繪製勝率：領先方獲勝的機會
# @source c3f6f64606f9
# @by machine
review-measure-territory = 數子
    .tooltip = 繪製數子結果：雙方各自的子數，兩者之間為未定部分
# @source 8873313ee707
# @by machine
review-legend-decided = 勝負已定
# @source 86ef6c635ed3
# @by machine
review-legend-decided-tooltip = 一方連續 { $moves } 手以上保持 ≥{ $percent }%——勝負在那裡已經決定
# @source 8670aa2a3388
# @by machine
review-legend-player = { $player ->
    [black] 黑棋的著手：
   *[white] 白棋的著手：
}
# @source 4770796b2175
# @by machine
review-legend-mistakes = 損失 · 越大越差
# @source 5401469ef1b1
# @by machine
review-legend-highlights = 亮點
    .tooltip = 明顯超出引擎預期的著手
# @source 7b9c74b3dd05
# @by machine
review-eval-hidden = 猜棋時隱藏
    .tooltip = 棋盤上的局面：哪一方領先、領先多少目，以及這一方的勝率
# @source 5a856c5f8c6a
# @by machine
review-chart-menu-measure = 度量
# @source 5637fa2492e6
# @by machine
review-chart-menu-score-band = 目差不確定範圍
# @source 881c8ba715ca
# @by machine
review-chart-menu-phase-lines = 階段線
# @source 845a9d5b1037
# @by machine
review-chart-menu-show = 顯示
# @source bfa67763d42d
# @by machine
review-chart-menu-plot = 曲線
# @source 5b9ece4a3cee
# @by machine
review-chart-menu-findings = 發現
# @source 245310a80247
# @by machine
review-chart-menu-x-axis = X 軸
# @source 130d292df62b
# @by machine
review-chart-menu-y-axis = Y 軸
# @source a8b4aad2c46f
# @by machine
review-chart-menu-measure-buttons = 度量按鈕
# @source 212a15211974
# @by machine
review-chart-menu-legend = 圖例
# @source 73f2e4e2b9c7
# @by machine
review-chart-menu-eval = 局面數值
# @source 83bf0821d134
# @by machine
review-chart-menu-hover-moves = 指標停留時顯示著手
# @source 419f0eed9991
# @by machine
review-chart-menu-hover-position = 指標停留時顯示局面
