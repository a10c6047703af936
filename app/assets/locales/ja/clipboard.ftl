# @source 67976debedb3
# @by machine
files-paste-link-unreadable = 貼り付けられませんでした: { $link } は Moriv.AI で開けるリンクではありません。Web 上の対局へのリンクは「ファイル」メニューの「{ $command }」で開けます
# @source 5fddb84a38d3
# @by machine
board-notice-transform-into-exclusion = そうすると除外範囲の中に石が入ってしまいます
# @source 9fedfa8df210
# @by machine
board-notice-transform-does-not-fit = その向きでは選択範囲が碁盤に収まりません
# @source fa7f3028894f
# @by machine
board-notice-transform-square = その向きに回せるのは正方形の碁盤だけです
# @source b316e8dd949a
# @by machine
board-notice-paste-does-not-fit = コピーした石はこの碁盤に収まりません
# @source c25d1328990a
# @by machine
board-notice-stones-clipped = { $verb ->
    [cut] 石を { $count } 個切り取りました
   *[copied] 石を { $count } 個コピーしました
}
# @source 5203134ab3bd
# @by machine
files-paste-no-answer = 貼り付けられませんでした: クリップボードを持っているプログラムが応答しませんでした
# @source 973a643c2d04
# @by machine
files-paste-unreadable-clipboard = 貼り付けられませんでした: クリップボードを読み取れませんでした
# @source 10cb6c51f9fb
# @by machine
files-paste-still-waiting = クリップボードを待っています: 先に求めた貼り付けが先に行われます
