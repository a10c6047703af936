### Scenes: main
### An area's right-click menu: a board's layer switches, the Panel, Theme and Area submenus,
### the background choices and Help on This Panel.

## A board's switches besides its layers

# @source 9d8cc5e8a269
# @by machine
board-menu-preview-playout = 指標停留時顯示變化
# @source 1a10b605c16e
# @by machine
board-menu-next-move = 標示下一手
# @source 08ca2abbf13d
# @by machine
board-menu-board-buttons = 顯示棋盤按鈕

## The submenus

# @source 608ea8054a4b
# @by machine
board-menu-panel = 面板
# @source 1087b1d94b9b
# @by machine
board-menu-theme = 主題
# @source ef214fece515
# @by machine
board-menu-area = 區域
# @source 4a4a58e93004
# @by machine
board-menu-background = 背景
# @source 0e469172df25
# @by machine
board-menu-board = 棋盤
# @source d704f3d028bf
# @by machine
board-menu-stones = 棋子
# @source de01b70e9f52
# @by machine
board-menu-last-move = 最後一手
# @source d3a86277d55f
# @by machine
board-menu-margin = 邊界
    .tooltip = 棋盤周圍留下多少空白面板

## The background choices

# @source 8f68d6048eba
# @by machine
board-menu-panel-default = 面板預設
# @source c89fb908f136
# @by machine
board-menu-custom-color = 自訂…
# @source 33583365cd57
# @by machine
board-menu-choose-file = 選擇檔案…
# @source c1a30f501ab3
# @by machine
board-pick-background-image = 選擇背景圖片
# @source 7754ec135e94
# @by machine
board-pick-board-image = 選擇棋盤圖片
# @source 9548c9c53c2b
# @by machine
settings-image-filter = 圖片
# @source 843c2987fc1e
# @by machine
board-menu-tile = 拼貼
# @source 3198feff167c
# @by machine
board-menu-opacity = 不透明度
# @source eb8e1c8fc83e
# @by machine
board-menu-opacity-tooltip = { $over ->
    [panel] 覆蓋棋盤下方面板的程度
   *[window] 覆蓋視窗背景的程度
}
# @source 16f7ce531542
# @by machine
settings-unit-percent = %

## The last row

# @source 91235c7ae85f
# @by machine
areas-menu-help = 此面板的說明
    .tooltip = 開啟說明中介紹此面板的頁面

## The board's own controls: which figures a candidate marker writes, how much every board
## marks, how many moves this one numbers

# @source dce8a25f8315
# @by machine
board-menu-candidate-text = 候選手文字

# @source f5781bb24a45
# @by machine
board-menu-candidate-count = 顯示的候選手
    .tooltip = 每個棋盤標示引擎的幾個候選手，從最佳的開始
# @source 0422cdc9a25a
# @by machine
board-menu-candidate-count-all = ∞
# @source bd297e04a805
# @by machine
board-menu-candidate-threshold = 候選手門檻
    .tooltip = 候選手最多損失幾目，仍會在每個棋盤上標示
# @source b8e548819569
# @by machine
board-menu-candidate-min-visits = 最低計算量
    .tooltip = 候選手至少要獲得引擎計算量的多少比例，才會在每個棋盤上標示
# @source c5301623a782
# @by machine
board-menu-numbers = 手數
    .tooltip = 此棋盤為最後幾手標上手數：0 表示不標，∞ 表示每一手都標
