
## Key presets: what each one follows

# @source 31382dc9eac4
# @by machine
settings-keys-preset-katrain = KaTrain 的按鍵：顯示與分析只用字母鍵，方向鍵沿手順移動，上下鍵在棋譜樹間移動。
# @source efb6914cd827
# @by machine
settings-keys-preset-sabaki = Sabaki 的按鍵：上下鍵逐手移動，左右鍵切換變化，其餘使用命令鍵或功能鍵。
# @source 8886858212e8
# @by machine
settings-keys-preset-cgoban = CGoban 3 的按鍵，也就是 KGS 用戶端的編輯器。
# @source e0bf2a06ecde
# @by machine
settings-keys-preset-lizzie = Lizzie 的按鍵：上下鍵逐手移動，左右鍵切換變化，顯示只用字母鍵。
# @source 98a3237f83ea
# @by machine
settings-keys-preset-lizzieyzy = LizzieYzy 的按鍵：沿用 Lizzie 的方向鍵，另有自己的顯示字母鍵。
# @source d416ad3d9989
# @by machine
settings-keys-preset-lizgoban = LizGoban 的按鍵：方向鍵逐手移動，空白鍵暫停分析，顯示用 Shift 加字母。
# @source 2285fe090e27
# @by machine
settings-keys-preset-q5go = q5Go 的按鍵：左右鍵逐手移動，上下鍵切換變化，Insert 回到主線。
# @source 07bf714f9ebb
# @by machine
settings-keys-preset-gogui = GoGui 的按鍵：命令鍵加方向鍵在棋譜中移動，引擎用功能鍵。
# @source d01632c32a6b
# @by machine
settings-keys-preset-zorv = ZORV 的按鍵：左右鍵逐手移動，上下鍵在棋譜樹間移動，顯示用 Shift 加字母。空白鍵開始與停止分析。
# @source dda8d17af176
# @by machine
settings-keys-preset-ai-sensei = AI Sensei 的按鍵：左右鍵逐手移動，Shift 加方向鍵跳到失誤與變化，顯示用 Shift 加字母。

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
key-name-backspace = 退格
# @source ca78c828b795
# @by machine
key-name-enter = Enter
# @source 5358bf2eef0c
# @by machine
key-name-space = 空白鍵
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
key-name-page-up = PgUp
# @source 61b0d4401ac3
# @by machine
key-name-page-down = PgDn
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
key-name-plus = 加號
