
## Key presets: what each one follows

# @source 31382dc9eac4
# @by machine
settings-keys-preset-katrain = KaTrain のキー: 表示と解析は英字キーのみ、手順の移動は矢印キー、上下キーで棋譜ツリーを移動します。
# @source efb6914cd827
# @by machine
settings-keys-preset-sabaki = Sabaki のキー: 上下キーで一手ずつ進み、左右キーで変化を切り替え、その他はコマンドキーかファンクションキーです。
# @source 8886858212e8
# @by machine
settings-keys-preset-cgoban = KGS のクライアント CGoban 3 の編集画面のキーです。
# @source e0bf2a06ecde
# @by machine
settings-keys-preset-lizzie = Lizzie のキー: 上下キーで一手ずつ進み、左右キーで変化を切り替え、表示は英字キーのみです。
# @source 98a3237f83ea
# @by machine
settings-keys-preset-lizzieyzy = LizzieYzy のキー: Lizzie の矢印キーに、表示用の独自の英字キーが加わります。
# @source d416ad3d9989
# @by machine
settings-keys-preset-lizgoban = LizGoban のキー: 矢印キーで一手ずつ進み、スペースで解析を一時停止し、表示は Shift と英字キーです。
# @source 2285fe090e27
# @by machine
settings-keys-preset-q5go = q5Go のキー: 左右キーで一手ずつ進み、上下キーで変化を切り替え、Insert で本譜に戻ります。
# @source 07bf714f9ebb
# @by machine
settings-keys-preset-gogui = GoGui のキー: コマンドキーと矢印キーで棋譜を移動し、エンジンはファンクションキーです。
# @source d01632c32a6b
# @by machine
settings-keys-preset-zorv = ZORV のキー: 左右キーで一手ずつ進み、上下キーで棋譜ツリーを移動し、表示は Shift と英字キーです。スペースで解析を開始・停止します。
# @source dda8d17af176
# @by machine
settings-keys-preset-ai-sensei = AI Sensei のキー: 左右キーで一手ずつ進み、Shift と矢印キーで悪手や変化へ移り、表示は Shift と英字キーです。

# @source 4321d46835f9
# @by machine
key-name-left = 左
# @source f021f44f2455
# @by machine
key-name-right = 右
# @source 3c29a38b8a41
# @by machine
key-name-up = 上
# @source 8f1b944b400b
# @by machine
key-name-down = 下
# @source 079b69f65535
# @by machine
key-name-escape = Esc
# @source b7cd1492a11e
# @by machine
key-name-tab = Tab
# @source bb57226f2658
# @by machine
key-name-backspace = BackSpace
# @source ca78c828b795
# @by machine
key-name-enter = Enter
# @source 5358bf2eef0c
# @by machine
key-name-space = スペース
# @source a76d77e66f2b
# @by machine
key-name-insert = Insert
# @source fdc47e69a185
# @by machine
key-name-delete = Delete
# @source 6aba5f5ecbb4
# @by machine
key-name-home = Home
# @source cb3b68b88902
# @by machine
key-name-end = End
# @source 46b82251e2d7
# @by machine
key-name-page-up = PageUp
# @source 61b0d4401ac3
# @by machine
key-name-page-down = PageDown
# @source b514f9d44680
# @by machine
key-name-ctrl = Ctrl
# @source b8e217228154
# @by machine
key-name-alt = Alt
# @source 994ed2e01467
# @by machine
key-name-shift = Shift
# @source 817d1d8cf6c8
# @by machine
key-name-option = Option
# @source cefc931efd38
# @by machine
key-name-cmd = Cmd
# @source 7e613204e780
# @by machine
key-name-plus = プラス
