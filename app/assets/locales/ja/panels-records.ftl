### The Candidates and Moves tables.

## Candidates

# @source bc563233addf
# @by machine
board-column-move = 着手
# @source aebbac4866c8
# @by machine
board-column-loss = 増減
    .tooltip = 各手で打った側の目差がどれだけ変わるか: −0.8 は 0.8目の損
# @source b2c4d3ce5b27
# @by machine
board-column-winrate = { $player ->
    [white] 白勝率
   *[black] 黒勝率
}
    .tooltip = { $player ->
        [white] この手の後の白の勝率
       *[black] この手の後の黒の勝率
    }
# @source de67190d5e73
# @by machine
board-column-score = { $player ->
    [white] 白リード
   *[black] 黒リード
}
    .tooltip = { $player ->
        [white] この手の後の白のリード（目）
       *[black] この手の後の黒のリード（目）
    }
# @source 4c09b2984930
# @by machine
board-column-visits = 探索率
    .tooltip = 各候補手が得たエンジンの探索の割合
# @source f906013ad080
# @by machine
board-column-visit-count = 探索数
    .tooltip = エンジンが各候補手に費やした探索の数
# @source 72085473b6e4
# @by machine
board-column-prior = ポリシー
# @source a1e295217f4a
# @by machine
board-placing-handicap = 黒が置き石を置いています: { $total }子中 { $placed }子
# @source 530455ffb714
# @by machine
board-to-play = { $player ->
    [white] 白番
   *[black] 黒番
}
# @source 94093c49d349
# @by machine
board-candidates-hidden = 候補手は盤上で隠されています
# @source 4101022bfdb4
# @by machine
board-candidates-none = まだ候補手がありません
# @source fb996c22a7a9
# @by machine
board-candidates-table = 候補手
# @source 8b0f621a3f42
# @by machine
board-candidate-spoken = { $move }、{ $winrate }、{ $lead }、探索数 { $visits }
# @source 5ed905fbe745
# @by machine
board-ranked-by-visits = 候補手は勝率ではなく探索数の順に並んでいます。
# @source 30109c054193
# @by machine
board-candidates-shape-help = クリックで形のヘルプを表示
    .tooltip = 候補手の形の名前をクリックすると、その形を説明するページも開きます
# @source c47712c20fb9
# @by machine
board-candidates-hover-moves = ポインターの下の手を盤上に表示
    .tooltip = ポインターの下の候補手だけを盤上に候補として示します
## Moves

# @source 7e5a3f3273a6
# @by machine
board-move-details-none = まだ着手がありません
# @source cb47f62ccfa0
# @by machine
board-details-table = 着手
# @source 548fed2472a5
# @by machine
board-position-move-name = 着手
# @source 9b813d790eee
# @by machine
board-position-column-loss = 増減
    .tooltip = その手で打った側の目差がどれだけ変わったか。まだ分からないときはダッシュ
# @source 8651e2301123
# @by machine
board-position-column-visits = 探索率
    .tooltip = 打たれた局面で、その手が得たエンジンの探索の割合
# @source 0e3801275267
# @by machine
board-position-column-best = 最善
    .tooltip = 別の手だったときの、その局面でのエンジンの第一候補。クリックでそこに打つ
# @source 9d7179109326
# @by machine
board-details-column-number = 手数
# @source fb0bb3eef352
# @by machine
board-details-column-player = 対局者
# @source 05d1f859d964
# @by machine
board-details-player = { $player ->
    [white] 白
   *[black] 黒
}
# @source a4002efaebbb
# @by machine
board-position-branch = 変化の中で、本譜の手ではありません
# @source 3d2d9964cf92
# @by machine
board-position-next-match = 指摘フィルターに合い、次の手です。盤上にその候補を示しています
# @source 7cd6eec0de52
# @by machine
board-position-match = 指摘フィルターに合っています
# @source 4bdd5243de9f
# @by machine
board-move-details-shape-help = クリックで形のヘルプを表示
    .tooltip = 形の名前をクリックすると、その形を説明するページも開きます
# @source d238f84c8ada
# @by machine
board-move-details-hover-moves = ポインターの下の手を盤上に表示
    .tooltip = ポインターの下の手を手数付きで盤上に描きます
# @source 9c0cca5ffee6
# @by machine
board-move-details-hover-position = ポインターの下の手の局面を表示
    .tooltip = ポインターの下の手を打った直後の石の配置を盤上に示します

## Hints

# @source fc62101b52c3
# @by machine
board-tooltip-shortcut = ショートカット: { $keys }
