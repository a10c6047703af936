### The game tree, the review summary and the move controls.

## Game tree: the names of its nodes (tooltips, and the heading of a node's menu).

panels-tree-name = 棋譜ツリー
board-tree-node-start = 対局の開始
board-tree-node-setup = { $move }手目の後に置いた石
board-tree-node-hidden = { $move }手目 · —
board-tree-node-move = { $move }手目 · { $player ->
        [black] 黒
       *[white] 白
    } { $is_pass ->
        [yes] パス
       *[no] { $vertex }
    }

## Review summary.

panels-summary-name = 検討のまとめ
report-player = { $who ->
        [named] { $player }
        [black] 黒
       *[white] 白
    }{ $has_rank ->
        [yes] { " " }（{ $rank }）
       *[no] {""}
    }
report-no-analysis = この対局はまだ何も解析されていません
review-summary-accuracy = 一致度
    .tooltip = 対局者の手がエンジンの手とどれだけ近かったか（0〜100）
review-summary-mean-loss = 平均損失
    .tooltip = エンジンの判断による一手あたりの平均の損（目）
review-summary-figure = { NUMBER($value, minimumFractionDigits: 1, maximumFractionDigits: 1) }
review-summary-no-figure = —
review-summary-number = { NUMBER($value, maximumFractionDigits: 0) }
review-summary-walk-at = { $total }中 { $at }
review-summary-walk-none = { $total }中 –
review-summary-walk-previous = これらの手の前へ
review-summary-walk-next = これらの手の次へ
review-summary-count = { $who ->
        [named] { $player }
        [black] 黒
       *[white] 白
    }: { $name } { $count }手

## Move controls.

panels-move-controls-name = 着手の操作
board-controls-goto-move = 対局のこの手数へ移る
board-controls-divider = 着手の操作の区切り
board-controls-prev-finding = 前へ
board-controls-next-finding = 次へ
board-controls-finding-none = –/{ $total }
board-controls-finding-at = { $at }/{ $total }
board-controls-finding-box = ドラッグか数字の入力でその指摘へ移る
board-controls-no-findings = フィルターに合う指摘はこの手順にありません
board-controls-finding-pending = –
    .tooltip = 対局を解析すると指摘が表示されます
board-controls-filter = 指摘フィルター
    .tooltip = ボタンと入力欄で順にたどる指摘の種類
board-controls-shortcut = { $command }（{ $key }）

## The findings filter's menu.
