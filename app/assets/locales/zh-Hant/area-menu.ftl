### Scenes: main
### An area's right-click menu: a board's layer switches, the Panel, Theme and Area submenus,
### the background choices and Help on This Panel.

## A board's switches besides its layers

# @by machine
board-menu-preview-playout = 指標停留時顯示變化
# @by machine
board-menu-next-move = 標示下一手
# @by machine
board-menu-board-buttons = 顯示棋盤按鈕

## The submenus

# @by machine
board-menu-panel = 面板
# @by machine
board-menu-theme = 主題
# @by machine
board-menu-area = 區域
# @by machine
board-menu-background = 背景
# @by machine
board-menu-board = 棋盤
# @by machine
board-menu-stones = 棋子
# @by machine
board-menu-last-move = 最後一手
# @by machine
board-menu-margin = 邊界
    .tooltip = 棋盤周圍留下多少空白面板

## The background choices

# @by machine
board-menu-panel-default = 面板預設
# @by machine
board-menu-custom-color = 自訂…
# @by machine
board-menu-choose-file = 選擇檔案…
# @by machine
board-menu-tile = 拼貼
# @by machine
board-menu-opacity = 不透明度
# @by machine
board-menu-opacity-tooltip = { $over ->
    [panel] 覆蓋棋盤下方面板的程度
   *[window] 覆蓋視窗背景的程度
}
# @by machine
settings-unit-percent = %

## The last row

# @by machine
areas-menu-help = 此面板的說明
    .tooltip = 開啟說明中介紹此面板的頁面

## The board's sliders: how much every board marks, how many moves this one numbers

# @by machine
board-menu-candidate-count = 顯示的候選手
    .tooltip = 每個棋盤標示引擎的幾個候選手，從最佳的開始
# @by machine
board-menu-candidate-count-all = ∞
# @by machine
board-menu-candidate-threshold = 候選手門檻
    .tooltip = 候選手最多損失幾目，仍會在每個棋盤上標示
# @by machine
board-menu-candidate-min-visits = 最低計算量
    .tooltip = 候選手至少要獲得引擎計算量的多少比例，才會在每個棋盤上標示
# @by machine
board-menu-numbers = 手數
    .tooltip = 此棋盤為最後幾手標上手數：0 表示不標，∞ 表示每一手都標
