# @source 67976debedb3
# @by machine
files-paste-link-unreadable = 無法貼上：{ $link } 不是 Moriv.AI 能開啟的連結；若要開啟網路上對局的連結，請使用「檔案」選單中的「{ $command }」
# @source 5fddb84a38d3
# @by machine
board-notice-transform-into-exclusion = 這樣會把棋子放進排除區
# @source 9fedfa8df210
# @by machine
board-notice-transform-does-not-fit = 這樣變換後，選取的內容放不進棋盤
# @source fa7f3028894f
# @by machine
board-notice-transform-square = 只有正方形棋盤才能這樣旋轉
# @source b316e8dd949a
# @by machine
board-notice-paste-does-not-fit = 複製的棋子放不進這個棋盤
# @source c25d1328990a
# @by machine
board-notice-stones-clipped = { $verb ->
    [cut] 已剪下 { $count } 顆棋子
   *[copied] 已複製 { $count } 顆棋子
}
# @source 5203134ab3bd
# @by machine
files-paste-no-answer = 無法貼上：持有剪貼簿的程式沒有回應
# @source 973a643c2d04
# @by machine
files-paste-unreadable-clipboard = 無法貼上：無法讀取剪貼簿
# @source 10cb6c51f9fb
# @by machine
files-paste-still-waiting = 仍在等待剪貼簿：先要求的貼上會先完成
