### The game tree, the review summary and the move controls.

## Game tree: the names of its nodes (tooltips, and the heading of a node's menu).

panels-tree-name = 棋譜樹
board-tree-node-start = 對局開始
board-tree-node-setup = 第 { $move } 手之後擺放的棋子
board-tree-node-hidden = 第 { $move } 手 · —
board-tree-node-move = 第 { $move } 手 · { $player ->
        [black] 黑
       *[white] 白
    } { $is_pass ->
        [yes] 虛手
       *[no] { $vertex }
    }

## Review summary.

panels-summary-name = 覆盤摘要
report-player = { $who ->
        [named] { $player }
        [black] 黑方
       *[white] 白方
    }{ $has_rank ->
        [yes] { " " }（{ $rank }）
       *[no] {""}
    }
report-no-analysis = 這局棋尚未經過任何分析
review-summary-accuracy = 吻合度
    .tooltip = 棋手的著手與引擎的著手有多接近，從 0 到 100
review-summary-mean-loss = 平均損失
    .tooltip = 依引擎判斷，平均每手損失的目數
review-summary-figure = { NUMBER($value, minimumFractionDigits: 1, maximumFractionDigits: 1) }
review-summary-no-figure = —
review-summary-number = { NUMBER($value, maximumFractionDigits: 0) }
review-summary-walk-at = 第 { $at } 個，共 { $total } 個
review-summary-walk-none = –，共 { $total } 個
review-summary-walk-previous = 這些著手中的上一個
review-summary-walk-next = 這些著手中的下一個
review-summary-count = { $who ->
        [named] { $player }
        [black] 黑方
       *[white] 白方
    }：{ $name }著手 { $count } 手

## Move controls.

panels-move-controls-name = 著手控制
board-controls-goto-move = 跳到對局中的這個手數
board-controls-divider = 著手控制分隔線
board-controls-prev-finding = 上一個
board-controls-next-finding = 下一個
board-controls-finding-none = –/{ $total }
board-controls-finding-at = { $at }/{ $total }
board-controls-finding-box = 拖曳或輸入數字以前往該發現
board-controls-no-findings = 這條手順沒有符合篩選條件的發現
board-controls-finding-pending = –
    .tooltip = 分析對局後就會出現發現
board-controls-filter = 發現篩選
    .tooltip = 按鈕與輸入框依序瀏覽哪些發現
board-controls-shortcut = { $command }（{ $key }）

## The findings filter's menu.
