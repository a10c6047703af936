files-paste-link-unreadable = 無法貼上：{ $link } 不是 Moriv.AI 能開啟的連結；若要開啟網路上對局的連結，請使用「檔案」選單中的「{ $command }」
board-notice-transform-into-exclusion = 這樣會把棋子放進排除區
board-notice-transform-does-not-fit = 這樣變換後，選取的內容放不進棋盤
board-notice-transform-square = 只有正方形棋盤才能這樣旋轉
board-notice-paste-does-not-fit = 複製的棋子放不進這個棋盤
board-notice-stones-clipped = { $verb ->
    [cut] 已剪下 { $count } 顆棋子
   *[copied] 已複製 { $count } 顆棋子
}
