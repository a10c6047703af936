## What screen readers hear of the board: its summary, each point, and the step announced.

# @source 664ae550c6e6
# @by machine
board-access-summary = { $width }×{ $height } 棋盘，{ $player ->
    [black] 黑方
   *[white] 白方
}行棋
# @source 64c536bda006
# @by machine
board-access-no-move = 第 { $number } 手，未落子。
# @source 01bed5c1f764
# @by machine
board-access-move = { $is_pass ->
    [yes] 第 { $number } 手：{ $player ->
        [black] 黑方
       *[white] 白方
    }停一手。
   *[no] 第 { $number } 手：{ $player ->
        [black] 黑方
       *[white] 白方
    }下在 { $vertex }。
}
# @source aa249b3b707c
# @by machine
board-access-verdict = { $class ->
    [blunder] 大恶手
    [mistake] 恶手
    [inaccuracy] 疑问手
    [slight] 缓手
    [good] 好手
    [best] 最佳着法
   *[other] { $name }，等级 { $n }
}，损失 { NUMBER($loss, minimumFractionDigits: 1, maximumFractionDigits: 1) } 目。
# @source e677deda82da
# @by machine
board-access-branches = 后面有 { $count } 个变化。
# @source 7bdf8b1a2feb
# @by machine
board-access-captures = { $count ->
    [one] 提掉 1 子。
   *[other] 提掉 { $count } 子。
}
# @source 6365ade698c1
# @by machine
board-access-guess-on = 猜棋模式已开启。
# @source 2a694ce7f6e7
# @by machine
board-access-guess-off = 猜棋模式已关闭。
# @source 1c3a99d55648
# @by machine
board-access-play-on = { $player ->
    [black] 执黑与引擎对弈。
   *[white] 执白与引擎对弈。
}
# @source c71c0dc8be9f
# @by machine
board-access-play-off = 与引擎的对局已结束。
# @source 43ddcb09b246
# @by machine
board-access-guess-result = { $outcome }。{ $tally }。
# @source ecfa5b80b867
# @by machine
board-access-point = { $point }，{ $stone ->
    [black] 黑子
    [white] 白子
   *[empty] 空点
}{ $last ->
    [yes] ，最后一手
   *[no] {""}
}
# @source e3c51f4229a9
# @by machine
board-access-mark = { $kind ->
    [triangle] 三角形
    [square] 方形
    [circle] 圆形
    [cross] 叉号
   *[label] 标签 { $text }
}
# @source 16a003b3f1e9
# @by machine
board-access-join-sentences = { $first }{ $second }
# @source a340afaa3c7a
# @by machine
board-access-join-clauses = { $first }，{ $second }
