files-paste-link-unreadable = 貼り付けられませんでした: { $link } は Moriv.AI で開けるリンクではありません。Web 上の対局へのリンクは「ファイル」メニューの「{ $command }」で開けます
board-notice-transform-into-exclusion = そうすると除外範囲の中に石が入ってしまいます
board-notice-transform-does-not-fit = その向きでは選択範囲が碁盤に収まりません
board-notice-transform-square = その向きに回せるのは正方形の碁盤だけです
board-notice-paste-does-not-fit = コピーした石はこの碁盤に収まりません
board-notice-stones-clipped = { $verb ->
    [cut] 石を { $count } 個切り取りました
   *[copied] 石を { $count } 個コピーしました
}
