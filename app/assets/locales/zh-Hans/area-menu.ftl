### Scenes: main
### An area's right-click menu: a board's layer switches, the Panel, Theme and Area submenus,
### the background choices and Help on This Panel.

## A board's switches besides its layers

# @source 9d8cc5e8a269
# @by machine
board-menu-preview-playout = 指针悬停时显示变化
# @source 1a10b605c16e
# @by machine
board-menu-next-move = 突出显示下一手
# @source 08ca2abbf13d
# @by machine
board-menu-board-buttons = 显示棋盘按钮

## The submenus

# @source 608ea8054a4b
# @by machine
board-menu-panel = 面板
# @source 1087b1d94b9b
# @by machine
board-menu-theme = 主题
# @source ef214fece515
# @by machine
board-menu-area = 区域
# @source 4a4a58e93004
# @by machine
board-menu-background = 背景
# @source 0e469172df25
# @by machine
board-menu-board = 棋盘
# @source d704f3d028bf
# @by machine
board-menu-stones = 棋子
# @source de01b70e9f52
# @by machine
board-menu-last-move = 最后一手
# @source d3a86277d55f
# @by machine
board-menu-margin = 边距
    .tooltip = 棋盘周围留出多少空白面板

## The background choices

# @source 8f68d6048eba
# @by machine
board-menu-panel-default = 面板默认
# @source c89fb908f136
# @by machine
board-menu-custom-color = 自定义…
# @source 33583365cd57
# @by machine
board-menu-choose-file = 选择文件…
# @source c1a30f501ab3
# @by machine
board-pick-background-image = 选择背景图片
# @source 7754ec135e94
# @by machine
board-pick-board-image = 选择棋盘图片
# @source 9548c9c53c2b
# @by machine
settings-image-filter = 图片
# @source 843c2987fc1e
# @by machine
board-menu-tile = 平铺
# @source 3198feff167c
# @by machine
board-menu-opacity = 不透明度
# @source eb8e1c8fc83e
# @by machine
board-menu-opacity-tooltip = { $over ->
    [panel] 覆盖棋盘下方面板的程度
   *[window] 覆盖窗口背景的程度
}
# @source 16f7ce531542
# @by machine
settings-unit-percent = %

## The last row

# @source 91235c7ae85f
# @by machine
areas-menu-help = 此面板的帮助
    .tooltip = 打开帮助中介绍此面板的页面

## The board's own controls: which figures a candidate marker writes, how much every board
## marks, how many moves this one numbers

# @source dce8a25f8315
# @by machine
board-menu-candidate-text = 候选点文字

# @source f5781bb24a45
# @by machine
board-menu-candidate-count = 显示的候选点
    .tooltip = 每个棋盘标出引擎的多少个候选点，从最好的开始
# @source 0422cdc9a25a
# @by machine
board-menu-candidate-count-all = ∞
# @source bd297e04a805
# @by machine
board-menu-candidate-threshold = 候选点阈值
    .tooltip = 候选点最多亏损多少目，仍会在每个棋盘上标出
# @source b8e548819569
# @by machine
board-menu-candidate-min-visits = 最低计算量
    .tooltip = 候选点至少要获得引擎计算量的多大比例，才会在每个棋盘上标出
# @source c5301623a782
# @by machine
board-menu-numbers = 手数
    .tooltip = 此棋盘为最后多少手标出手数：0 表示不标，∞ 表示每一手都标
