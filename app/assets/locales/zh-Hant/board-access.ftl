## What screen readers hear of the board: its summary, each point, and the step announced.

# @by machine
board-access-summary = { $width }×{ $height } 棋盤，輪到{ $player ->
    [black] 黑方
   *[white] 白方
}落子
# @by machine
board-access-no-move = 第 { $number } 手，未落子。
# @by machine
board-access-move = { $is_pass ->
    [yes] 第 { $number } 手：{ $player ->
        [black] 黑方
       *[white] 白方
    }虛手。
   *[no] 第 { $number } 手：{ $player ->
        [black] 黑方
       *[white] 白方
    }下在 { $vertex }。
}
# @by machine
board-access-verdict = { $class ->
    [blunder] 大惡手
    [mistake] 惡手
    [inaccuracy] 疑問手
    [slight] 緩手
    [good] 好手
    [best] 最佳手
   *[other] { $name }，等級 { $n }
}，{ $loss } 目。
# @by machine
board-access-branches = 之後有 { $count } 個變化。
# @by machine
board-access-point = { $point }，{ $stone ->
    [black] 黑子
    [white] 白子
   *[empty] 空點
}{ $last ->
    [yes] ，最後一手
   *[no] {""}
}
# @by machine
board-access-mark = { $kind ->
    [triangle] 三角形
    [square] 方形
    [circle] 圓形
    [cross] 叉號
   *[label] 標籤 { $text }
}
# @by machine
board-access-join-sentences = { $first }{ $second }
# @by machine
board-access-join-clauses = { $first }，{ $second }
