board-count-window = { $leader ->
    [black] 計算: 黒{ $margin }目勝ち
    [white] 計算: 白{ $margin }目勝ち
   *[jigo] 計算: 持碁
}
board-count-rules = { $rules }ルール
board-count-col-black = 黒
board-count-col-white = 白
board-count-row-territory = 地
board-count-row-captures = アゲハマ
board-count-row-stones = 石
board-count-row-komi = コミ
board-count-row-handicap = 置き石
board-count-row-total = 合計
board-count-as = 計算方法
    .tooltip = 地を数える方式と、地と石を数える方式のどちらで局面を数えるか。選ぶまでは棋譜のルールに従います
board-count-territory = 地
board-count-area = 地と石
board-count-autoscore = 死に石を推定
board-count-clear = クリア
board-count-set-result = 結果に設定
board-count-hint = 石のまとまりをクリックして死活を切り替えます。Shift を押しながらクリックすると一つの連だけです
board-count-reading = 局面を読んで死に石を探しています…
board-count-guessed = エンジンが{ $groups }個のまとまりを死に石にしました
