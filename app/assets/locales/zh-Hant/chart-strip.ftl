review-measure-points = 目差
    .tooltip = 繪製目差：從領先方來看領先的目數
review-measure-winrate = 勝率
    .tooltip = 繪製勝率：領先方獲勝的機會
review-measure-territory = 數子
    .tooltip = 繪製數子結果：雙方各自的子數，兩者之間為未定部分
review-legend-decided = 勝負已定
review-legend-decided-tooltip = 一方連續 { $moves } 手以上保持 ≥{ $percent }%——勝負在那裡已經決定
review-legend-player = { $player ->
    [black] 黑棋的著手：
   *[white] 白棋的著手：
}
review-legend-mistakes = 損失 · 越大越差
review-legend-highlights = 亮點
    .tooltip = 明顯超出引擎預期的著手
review-eval-hidden = 猜棋時隱藏
    .tooltip = 棋盤上的局面：哪一方領先、領先多少目，以及這一方的勝率
review-chart-menu-measure = 度量
review-chart-menu-score-band = 目差不確定範圍
review-chart-menu-phase-lines = 階段線
review-chart-menu-show = 顯示
review-chart-menu-plot = 曲線
review-chart-menu-findings = 發現
review-chart-menu-x-axis = X 軸
review-chart-menu-y-axis = Y 軸
review-chart-menu-measure-buttons = 度量按鈕
review-chart-menu-legend = 圖例
review-chart-menu-eval = 局面數值
review-chart-menu-hover-moves = 指標停留時顯示著手
review-chart-menu-hover-position = 指標停留時顯示局面
