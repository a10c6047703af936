### Scenes: main
### An area's right-click menu: a board's layer switches, the Panel, Theme and Area submenus,
### the background choices and Help on This Panel.

## A board's switches besides its layers

# @by machine
board-menu-preview-playout = ポインターを重ねて読み筋を表示
# @by machine
board-menu-next-move = 次の手を強調
# @by machine
board-menu-board-buttons = 碁盤のボタンを表示

## The submenus

# @by machine
board-menu-panel = パネル
# @by machine
board-menu-theme = テーマ
# @by machine
board-menu-area = エリア
# @by machine
board-menu-background = 背景
# @by machine
board-menu-board = 碁盤
# @by machine
board-menu-stones = 石
# @by machine
board-menu-last-move = 最終手
# @by machine
board-menu-margin = 余白
    .tooltip = 碁盤の周りにパネルをどれだけ空けるか

## The background choices

# @by machine
board-menu-panel-default = パネルの既定
# @by machine
board-menu-custom-color = カスタム…
# @by machine
board-menu-choose-file = ファイルを選択…
# @by machine
board-menu-tile = 並べて表示
# @by machine
board-menu-opacity = 不透明度
# @by machine
board-menu-opacity-tooltip = { $over ->
    [panel] 碁盤の下のパネルをどれだけ覆うか
   *[window] ウィンドウの背景をどれだけ覆うか
}
# @by machine
settings-unit-percent = %

## The last row

# @by machine
areas-menu-help = このパネルのヘルプ
    .tooltip = このパネルを説明するページでヘルプを開きます

## The board's sliders: how much every board marks, how many moves this one numbers

# @by machine
board-menu-candidate-count = 表示する候補手
    .tooltip = 各碁盤にエンジンの候補手をいくつ示すか。良い手から順に示します
# @by machine
board-menu-candidate-count-all = ∞
# @by machine
board-menu-candidate-threshold = 候補手のしきい値
    .tooltip = 候補手が何目まで損をしても各碁盤に示されるか
# @by machine
board-menu-candidate-min-visits = 最小探索数
    .tooltip = 候補手が各碁盤に示されるために必要な、エンジンの探索数に占める最小の割合
# @by machine
board-menu-numbers = 手数
    .tooltip = この碁盤で最後の何手に手数を付けるか。0 で付けず、∞ ですべての手に付けます
