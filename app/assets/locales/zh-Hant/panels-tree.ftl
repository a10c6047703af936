### The game tree, the review summary and the move controls.

## Game tree: the names of its nodes (tooltips, and the heading of a node's menu).

# @source 42165385c763
# @by machine
panels-tree-name = 棋譜樹
# @source 059e232cfaf0
# @by machine
board-tree-node-start = 對局開始
# @source 137598b63e88
# @by machine
board-tree-node-setup = 第 { $move } 手之後擺放的棋子
# @source 592f2b2650b3
# @by machine
board-tree-node-hidden = 第 { $move } 手 · —
# @source 3a709a4cf0c0
# @by machine
board-tree-node-move = 第 { $move } 手 · { $player ->
        [black] 黑
       *[white] 白
    } { $is_pass ->
        [yes] 虛手
       *[no] { $vertex }
    }
# @source dab48db3f27a
# @by machine
board-tree-node-spoken = 第 { $move } 手，{ $player ->
        [black] 黑
       *[white] 白
    } { $is_pass ->
        [yes] 虛手
       *[no] { $vertex }
    }
# @source a19f0c5e4025
# @by machine
board-tree-node-variation = { $node }，變化 { $at }/{ $count }

## Review summary.

# @source 05ef5c1ea3c7
# @by machine
panels-summary-name = 覆盤摘要
# @source daac4ec6884c
# @by machine
report-player = { $who ->
        [named] { $player }
        [black] 黑方
       *[white] 白方
    }{ $has_rank ->
        [yes] { " " }（{ $rank }）
       *[no] {""}
    }
# @source e427e8d6bcb3
# @by machine
report-no-analysis = 這局棋尚未經過任何分析
# @source 4f0a8b32bde8
# @by machine
report-hidden = 猜棋時隱藏
# @source 0d815eaa92d4
# @by machine
report-hidden-play = 對弈時隱藏
# @source 2fce7a3420a0
# @by machine
review-summary-accuracy = 吻合度
    .tooltip = 棋手的著手與引擎的著手有多接近，從 0 到 100
# @source 66cfa71fbacb
# @by machine
review-summary-mean-loss = 平均損失
    .tooltip = 依引擎判斷，平均每手損失的目數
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
review-summary-walk-at = 第 { $at } 個，共 { $total } 個
# @source 960da28a1b69
# @by machine
review-summary-walk-none = –，共 { $total } 個
# @source 425b74cbc31c
# @by machine
review-summary-walk-previous = 這些著手中的上一個
# @source 2faa50539ed7
# @by machine
review-summary-walk-next = 這些著手中的下一個
# @source dbe4355b6797
# @by machine
review-summary-count = { $who ->
        [named] { $player }
        [black] 黑方
       *[white] 白方
    }：{ $name }著手 { $count } 手

## Move controls.

# @source 76c1d571e404
# @by machine
panels-move-controls-name = 著手控制
# @source 3239b7cbf1e3
# @by machine
board-controls-goto-move = 跳到對局中的這個手數
# @source 117da0049091
# @by machine
board-controls-divider = 著手控制分隔線
# @source 34e95d198b56
# @by machine
board-controls-prev-finding = 上一個
# @source c0296b70be7e
# @by machine
board-controls-next-finding = 下一個
# @source 61a7f70e7069
# @by machine
board-controls-finding-none = –/{ $total }
# @source 26f62972a15f
# @by machine
board-controls-finding-at = { $at }/{ $total }
# @source e496132cc7a1
# @by machine
board-controls-finding-box = 拖曳或輸入數字以前往該發現
# @source a9c477afb5f8
# @by machine
board-controls-no-findings = 這條手順沒有符合篩選條件的發現
# @source 6440977ca2a0
# @by machine
board-controls-finding-pending = –
    .tooltip = 分析對局後就會出現發現
# @source 7749101bb522
# @by machine
board-controls-filter = 發現篩選
    .tooltip = 按鈕與輸入框依序瀏覽哪些發現
# @source 54e6027053ad
# @by machine
board-controls-shortcut = { $command }（{ $key }）

## The findings filter's menu.
