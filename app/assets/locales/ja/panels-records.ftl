### The Candidates and Moves tables.

## Candidates

board-column-move = 着手
board-column-loss = 増減
    .tooltip = 各手で打った側の目差がどれだけ変わるか: −0.8 は 0.8目の損
board-column-winrate = { $player ->
    [white] 白勝率
   *[black] 黒勝率
}
    .tooltip = { $player ->
        [white] この手の後の白の勝率
       *[black] この手の後の黒の勝率
    }
board-column-score = { $player ->
    [white] 白リード
   *[black] 黒リード
}
    .tooltip = { $player ->
        [white] この手の後の白のリード（目）
       *[black] この手の後の黒のリード（目）
    }
board-column-visits = 探索率
    .tooltip = 各候補手が得たエンジンの探索の割合
board-column-visit-count = 探索数
    .tooltip = エンジンが各候補手に費やした探索の数
board-column-prior = ポリシー
board-placing-handicap = 黒が置き石を置いています: { $total }子中 { $placed }子
board-to-play = { $player ->
    [white] 白番
   *[black] 黒番
}
board-candidates-hidden = 候補手は盤上で隠されています
board-candidates-none = まだ候補手がありません
board-candidates-table = 候補手
board-ranked-by-visits = 候補手は勝率ではなく探索数の順に並んでいます。
board-candidates-shape-help = クリックで形のヘルプを表示
    .tooltip = 候補手の形の名前をクリックすると、その形を説明するページも開きます
board-candidates-hover-moves = ポインターの下の手を盤上に表示
    .tooltip = ポインターの下の候補手だけを盤上に候補として示します
## Moves

board-move-details-none = まだ着手がありません
board-details-table = 着手
board-position-move-name = 着手
board-position-column-loss = 増減
    .tooltip = その手で打った側の目差がどれだけ変わったか。まだ分からないときはダッシュ
board-position-column-visits = 探索率
    .tooltip = 打たれた局面で、その手が得たエンジンの探索の割合
board-position-column-best = 最善
    .tooltip = 別の手だったときの、その局面でのエンジンの第一候補。クリックでそこに打つ
board-details-column-number = 手数
board-details-column-player = 対局者
board-details-player = { $player ->
    [white] 白
   *[black] 黒
}
board-position-branch = 変化の中で、本譜の手ではありません
board-position-next-match = 指摘フィルターに合い、次の手です。盤上にその候補を示しています
board-position-match = 指摘フィルターに合っています
board-move-details-shape-help = クリックで形のヘルプを表示
    .tooltip = 形の名前をクリックすると、その形を説明するページも開きます
board-move-details-hover-moves = ポインターの下の手を盤上に表示
    .tooltip = ポインターの下の手を手数付きで盤上に描きます
board-move-details-hover-position = ポインターの下の手の局面を表示
    .tooltip = ポインターの下の手を打った直後の石の配置を盤上に示します

## Hints

board-tooltip-shortcut = ショートカット: { $keys }
