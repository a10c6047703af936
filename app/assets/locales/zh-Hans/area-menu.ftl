### Scenes: main
### An area's right-click menu: a board's layer switches, the Panel, Theme and Area submenus,
### the background choices and Help on This Panel.

## A board's switches besides its layers

# @by machine
board-menu-preview-playout = 指针悬停时显示变化
# @by machine
board-menu-next-move = 突出显示下一手
# @by machine
board-menu-board-buttons = 显示棋盘按钮

## The submenus

# @by machine
board-menu-panel = 面板
# @by machine
board-menu-theme = 主题
# @by machine
board-menu-area = 区域
# @by machine
board-menu-background = 背景
# @by machine
board-menu-board = 棋盘
# @by machine
board-menu-stones = 棋子
# @by machine
board-menu-last-move = 最后一手
# @by machine
board-menu-margin = 边距
    .tooltip = 棋盘周围留出多少空白面板

## The background choices

# @by machine
board-menu-panel-default = 面板默认
# @by machine
board-menu-custom-color = 自定义…
# @by machine
board-menu-choose-file = 选择文件…
# @by machine
board-menu-tile = 平铺
# @by machine
board-menu-opacity = 不透明度
# @by machine
board-menu-opacity-tooltip = { $over ->
    [panel] 覆盖棋盘下方面板的程度
   *[window] 覆盖窗口背景的程度
}
# @by machine
settings-unit-percent = %

## The last row

# @by machine
areas-menu-help = 此面板的帮助
    .tooltip = 打开帮助中介绍此面板的页面

## The board's sliders: how much every board marks, how many moves this one numbers

# @by machine
board-menu-candidate-count = 显示的候选点
    .tooltip = 每个棋盘标出引擎的多少个候选点，从最好的开始
# @by machine
board-menu-candidate-count-all = ∞
# @by machine
board-menu-candidate-threshold = 候选点阈值
    .tooltip = 候选点最多亏损多少目，仍会在每个棋盘上标出
# @by machine
board-menu-candidate-min-visits = 最低计算量
    .tooltip = 候选点至少要获得引擎计算量的多大比例，才会在每个棋盘上标出
# @by machine
board-menu-numbers = 手数
    .tooltip = 此棋盘为最后多少手标出手数：0 表示不标，∞ 表示每一手都标
