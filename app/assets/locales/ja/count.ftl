# @source d4286e45961a
# @by machine
board-count-window = { $leader ->
    [black] 計算: 黒{ $margin }目勝ち
    [white] 計算: 白{ $margin }目勝ち
   *[jigo] 計算: 持碁
}
# @source 83b3f9bfbbf0
# @by machine
board-count-rules = { $rules }ルール
# @source e647e64175d1
# @by machine
board-count-col-black = 黒
# @source 964bab0fc94c
# @by machine
board-count-col-white = 白
# @source 1da528543843
# @by machine
board-count-row-territory = 地
# @source 9ac5dad4d306
# @by machine
board-count-row-captures = アゲハマ
# @source d0663e1bb644
# @by machine
board-count-row-stones = 石
# @source 963b2daecbc5
# @by machine
board-count-row-komi = コミ
# @source 3f32d32aa0de
# @by machine
board-count-row-handicap = 置き石
# @source 0c59a9988ba8
# @by machine
board-count-row-total = 合計
# @source 3c42792a4722
# @by machine
board-count-as = 計算方法
    .tooltip = 地を数える方式と、地と石を数える方式のどちらで局面を数えるか。選ぶまでは棋譜のルールに従います
# @source 3942d791d428
# @by machine
board-count-territory = 地
# @source 95663d9c487c
# @by machine
board-count-area = 地と石
# @source 3e8e59a83173
# @by machine
board-count-autoscore = 死に石を推定
# @source e09234da38a0
# @by machine
board-count-clear = クリア
# @source 95c348918698
# @by machine
board-count-set-result = 結果に設定
# @source 93ccdad5038a
# @by machine
board-count-hint = 石のまとまりをクリックして死活を切り替えます。Shift を押しながらクリックすると一つの連だけです
# @source f579d8173f2d
# @by machine
board-count-reading = 局面を読んで死に石を探しています…
# @source 71c3c0980331
# @by machine
board-count-guessed = エンジンが{ $groups }個のまとまりを死に石にしました
# @source e5cdc059829a
# @by machine
board-influence-better = { $vertex } に打つと良い
