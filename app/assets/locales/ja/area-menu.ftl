### Scenes: main
### An area's right-click menu: a board's layer switches, the Panel, Theme and Area submenus,
### the background choices and Help on This Panel.

## A board's switches besides its layers

# @source 9d8cc5e8a269
# @by machine
board-menu-preview-playout = ポインターを重ねて読み筋を表示
# @source 1a10b605c16e
# @by machine
board-menu-next-move = 次の手を強調
# @source 08ca2abbf13d
# @by machine
board-menu-board-buttons = 碁盤のボタンを表示

## The submenus

# @source 608ea8054a4b
# @by machine
board-menu-panel = パネル
# @source 1087b1d94b9b
# @by machine
board-menu-theme = テーマ
# @source ef214fece515
# @by machine
board-menu-area = エリア
# @source 4a4a58e93004
# @by machine
board-menu-background = 背景
# @source 0e469172df25
# @by machine
board-menu-board = 碁盤
# @source d704f3d028bf
# @by machine
board-menu-stones = 石
# @source de01b70e9f52
# @by machine
board-menu-last-move = 最終手
# @source d3a86277d55f
# @by machine
board-menu-margin = 余白
    .tooltip = 碁盤の周りにパネルをどれだけ空けるか

## The background choices

# @source 8f68d6048eba
# @by machine
board-menu-panel-default = パネルの既定
# @source c89fb908f136
# @by machine
board-menu-custom-color = カスタム…
# @source 33583365cd57
# @by machine
board-menu-choose-file = ファイルを選択…
# @source c1a30f501ab3
# @by machine
board-pick-background-image = 背景画像を選択
# @source 7754ec135e94
# @by machine
board-pick-board-image = 碁盤の画像を選択
# @source 9548c9c53c2b
# @by machine
settings-image-filter = 画像
# @source 843c2987fc1e
# @by machine
board-menu-tile = 並べて表示
# @source 3198feff167c
# @by machine
board-menu-opacity = 不透明度
# @source eb8e1c8fc83e
# @by machine
board-menu-opacity-tooltip = { $over ->
    [panel] 碁盤の下のパネルをどれだけ覆うか
   *[window] ウィンドウの背景をどれだけ覆うか
}
# @source 16f7ce531542
# @by machine
settings-unit-percent = %

## The last row

# @source 91235c7ae85f
# @by machine
areas-menu-help = このパネルのヘルプ
    .tooltip = このパネルを説明するページでヘルプを開きます

## The board's own controls: which figures a candidate marker writes, how much every board
## marks, how many moves this one numbers

# @source dce8a25f8315
# @by machine
board-menu-candidate-text = 候補手のテキスト

# @source f5781bb24a45
# @by machine
board-menu-candidate-count = 表示する候補手
    .tooltip = 各碁盤にエンジンの候補手をいくつ示すか。良い手から順に示します
# @source 0422cdc9a25a
# @by machine
board-menu-candidate-count-all = ∞
# @source bd297e04a805
# @by machine
board-menu-candidate-threshold = 候補手のしきい値
    .tooltip = 候補手が何目まで損をしても各碁盤に示されるか
# @source b8e548819569
# @by machine
board-menu-candidate-min-visits = 最小探索数
    .tooltip = 候補手が各碁盤に示されるために必要な、エンジンの探索数に占める最小の割合
# @source c5301623a782
# @by machine
board-menu-numbers = 手数
    .tooltip = この碁盤で最後の何手に手数を付けるか。0 で付けず、∞ ですべての手に付けます
