### The game tree, the review summary and the move controls.

## Game tree: the names of its nodes (tooltips, and the heading of a node's menu).

panels-tree-name = 棋谱树
board-tree-node-start = 对局开始
board-tree-node-setup = 第 { $move } 手之后摆放的棋子
board-tree-node-hidden = 第 { $move } 手 · —
board-tree-node-move = 第 { $move } 手 · { $player ->
        [black] 黑
       *[white] 白
    } { $is_pass ->
        [yes] 停一手
       *[no] { $vertex }
    }

## Review summary.

panels-summary-name = 复盘摘要
report-player = { $who ->
        [named] { $player }
        [black] 黑方
       *[white] 白方
    }{ $has_rank ->
        [yes] { " " }（{ $rank }）
       *[no] {""}
    }
report-no-analysis = 这盘棋还没有经过任何分析
review-summary-accuracy = 吻合度
    .tooltip = 棋手的着手与引擎的着手有多接近，从 0 到 100
review-summary-mean-loss = 平均损失
    .tooltip = 按引擎的判断，平均每手损失的目数
review-summary-figure = { NUMBER($value, minimumFractionDigits: 1, maximumFractionDigits: 1) }
review-summary-no-figure = —
review-summary-number = { NUMBER($value, maximumFractionDigits: 0) }
review-summary-walk-at = 第 { $at } 个，共 { $total } 个
review-summary-walk-none = –，共 { $total } 个
review-summary-walk-previous = 这些着手中的上一个
review-summary-walk-next = 这些着手中的下一个
review-summary-count = { $who ->
        [named] { $player }
        [black] 黑方
       *[white] 白方
    }：{ $name }着手 { $count } 手

## Move controls.

panels-move-controls-name = 着手控制
board-controls-goto-move = 跳到对局中的这个手数
board-controls-divider = 着手控制分隔条
board-controls-prev-finding = 上一个
board-controls-next-finding = 下一个
board-controls-finding-none = –/{ $total }
board-controls-finding-at = { $at }/{ $total }
board-controls-finding-box = 拖动或输入数字以前往该发现
board-controls-no-findings = 这条手顺没有符合筛选条件的发现
board-controls-finding-pending = –
    .tooltip = 分析对局后就会出现发现
board-controls-filter = 发现筛选
    .tooltip = 按钮和输入框依次浏览哪些发现
board-controls-shortcut = { $command }（{ $key }）

## The findings filter's menu.
