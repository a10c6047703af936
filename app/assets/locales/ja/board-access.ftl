## What screen readers hear of the board: its summary, each point, and the step announced.

# @source 664ae550c6e6
# @by machine
board-access-summary = { $width }×{ $height }路盤、{ $player ->
    [black] 黒
   *[white] 白
}番
# @source 64c536bda006
# @by machine
board-access-no-move = { $number }手目、着手なし。
# @source 01bed5c1f764
# @by machine
board-access-move = { $is_pass ->
    [yes] { $number }手目: { $player ->
        [black] 黒
       *[white] 白
    }がパス。
   *[no] { $number }手目: { $player ->
        [black] 黒
       *[white] 白
    } { $vertex }。
}
# @source aa249b3b707c
# @by machine
board-access-verdict = { $class ->
    [blunder] 大悪手
    [mistake] 悪手
    [inaccuracy] 疑問手
    [slight] 緩手
    [good] 好手
    [best] 最善手
   *[other] { $name }（分類 { $n }）
}、{ NUMBER($loss, minimumFractionDigits: 1, maximumFractionDigits: 1) }目の損。
# @source e677deda82da
# @by machine
board-access-branches = 変化が{ $count }通りあります。
# @source 7bdf8b1a2feb
# @by machine
board-access-captures = { $count ->
    [one] 石を1つ取りました。
   *[other] 石を{ $count }つ取りました。
}
# @source 6365ade698c1
# @by machine
board-access-guess-on = 次の一手予想をオンにしました。
# @source 2a694ce7f6e7
# @by machine
board-access-guess-off = 次の一手予想をオフにしました。
# @source 1c3a99d55648
# @by machine
board-access-play-on = { $player ->
    [black] 黒番でエンジンと対局中。
   *[white] 白番でエンジンと対局中。
}
# @source c71c0dc8be9f
# @by machine
board-access-play-off = エンジンとの対局を終えました。
# @source 43ddcb09b246
# @by machine
board-access-guess-result = { $outcome }。{ $tally }。
# @source ecfa5b80b867
# @by machine
board-access-point = { $point }、{ $stone ->
    [black] 黒石
    [white] 白石
   *[empty] 空点
}{ $last ->
    [yes] 、最終手
   *[no] {""}
}
# @source e3c51f4229a9
# @by machine
board-access-mark = { $kind ->
    [triangle] 三角
    [square] 四角
    [circle] 丸
    [cross] バツ
   *[label] ラベル { $text }
}
# @source 16a003b3f1e9
# @by machine
board-access-join-sentences = { $first }{ $second }
# @source a340afaa3c7a
# @by machine
board-access-join-clauses = { $first }、{ $second }
