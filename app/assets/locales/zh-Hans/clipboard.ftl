# @source 67976debedb3
# @by machine
files-paste-link-unreadable = 无法粘贴：{ $link } 不是 Moriv.AI 能打开的链接；要打开网上对局的链接，请使用“文件”菜单中的“{ $command }”
# @source 5fddb84a38d3
# @by machine
board-notice-transform-into-exclusion = 这样会把棋子放进排除区
# @source 9fedfa8df210
# @by machine
board-notice-transform-does-not-fit = 这样变换后，所选内容放不进棋盘
# @source fa7f3028894f
# @by machine
board-notice-transform-square = 只有正方形棋盘才能这样旋转
# @source b316e8dd949a
# @by machine
board-notice-paste-does-not-fit = 复制的棋子放不进这个棋盘
# @source c25d1328990a
# @by machine
board-notice-stones-clipped = { $verb ->
    [cut] 已剪切 { $count } 颗棋子
   *[copied] 已复制 { $count } 颗棋子
}
# @source 5203134ab3bd
# @by machine
files-paste-no-answer = 无法粘贴：持有剪贴板的程序没有响应
# @source 973a643c2d04
# @by machine
files-paste-unreadable-clipboard = 无法粘贴：无法读取剪贴板
# @source 10cb6c51f9fb
# @by machine
files-paste-still-waiting = 仍在等待剪贴板：先请求的粘贴会先完成
