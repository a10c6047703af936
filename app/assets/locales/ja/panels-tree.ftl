### The game tree, the review summary and the move controls.

## Game tree: the names of its nodes (tooltips, and the heading of a node's menu).

# @source 42165385c763
# @by machine
panels-tree-name = 棋譜ツリー
# @source 059e232cfaf0
# @by machine
board-tree-node-start = 対局の開始
# @source 137598b63e88
# @by machine
board-tree-node-setup = { $move }手目の後に置いた石
# @source 592f2b2650b3
# @by machine
board-tree-node-hidden = { $move }手目 · —
# @source 3a709a4cf0c0
# @by machine
board-tree-node-move = { $move }手目 · { $player ->
        [black] 黒
       *[white] 白
    } { $is_pass ->
        [yes] パス
       *[no] { $vertex }
    }
# @source dab48db3f27a
# @by machine
board-tree-node-spoken = { $move }手目、{ $player ->
        [black] 黒
       *[white] 白
    } { $is_pass ->
        [yes] パス
       *[no] { $vertex }
    }
# @source a19f0c5e4025
# @by machine
board-tree-node-variation = { $node }、変化 { $count } 個中 { $at } 番目

## Review summary.

# @source 05ef5c1ea3c7
# @by machine
panels-summary-name = 検討のまとめ
# @source daac4ec6884c
# @by machine
report-player = { $who ->
        [named] { $player }
        [black] 黒
       *[white] 白
    }{ $has_rank ->
        [yes] { " " }（{ $rank }）
       *[no] {""}
    }
# @source e427e8d6bcb3
# @by machine
report-no-analysis = この対局はまだ何も解析されていません
# @source 4f0a8b32bde8
# @by machine
report-hidden = 予想している間は非表示
# @source 0d815eaa92d4
# @by machine
report-hidden-play = 対局中は非表示
# @source 2fce7a3420a0
# @by machine
review-summary-accuracy = 一致度
    .tooltip = 対局者の手がエンジンの手とどれだけ近かったか（0〜100）
# @source 66cfa71fbacb
# @by machine
review-summary-mean-loss = 平均損失
    .tooltip = エンジンの判断による一手あたりの平均の損（目）
# @source ac83f82e6104
# @by machine
review-summary-column-measure = 指標
# @source 2bbc9fba5410
# @by machine
review-summary-figure = { NUMBER($value, minimumFractionDigits: 1, maximumFractionDigits: 1) }
# @source 1e1611d8a3be
# @by machine
review-summary-no-figure = —
# @source e4d7bc93c5f0
# @by machine
review-summary-number = { NUMBER($value, maximumFractionDigits: 0) }
# @source 83156bdc0fec
# @by machine
review-summary-walk-at = { $total }中 { $at }
# @source 960da28a1b69
# @by machine
review-summary-walk-none = { $total }中 –
# @source 425b74cbc31c
# @by machine
review-summary-walk-previous = これらの手の前へ
# @source 2faa50539ed7
# @by machine
review-summary-walk-next = これらの手の次へ
# @source dbe4355b6797
# @by machine
review-summary-count = { $who ->
        [named] { $player }
        [black] 黒
       *[white] 白
    }: { $name } { $count }手

## Move controls.

# @source 76c1d571e404
# @by machine
panels-move-controls-name = 着手の操作
# @source 3239b7cbf1e3
# @by machine
board-controls-goto-move = 対局のこの手数へ移る
# @source 117da0049091
# @by machine
board-controls-divider = 着手の操作の区切り
# @source 34e95d198b56
# @by machine
board-controls-prev-finding = 前へ
# @source c0296b70be7e
# @by machine
board-controls-next-finding = 次へ
# @source 61a7f70e7069
# @by machine
board-controls-finding-none = –/{ $total }
# @source 26f62972a15f
# @by machine
board-controls-finding-at = { $at }/{ $total }
# @source e496132cc7a1
# @by machine
board-controls-finding-box = ドラッグか数字の入力でその指摘へ移る
# @source a9c477afb5f8
# @by machine
board-controls-no-findings = フィルターに合う指摘はこの手順にありません
# @source 6440977ca2a0
# @by machine
board-controls-finding-pending = –
    .tooltip = 対局を解析すると指摘が表示されます
# @source 7749101bb522
# @by machine
board-controls-filter = 指摘フィルター
    .tooltip = ボタンと入力欄で順にたどる指摘の種類
# @source 54e6027053ad
# @by machine
board-controls-shortcut = { $command }（{ $key }）

## The findings filter's menu.
