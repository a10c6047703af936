
## Key presets: what each one follows

# @source 31382dc9eac4
# @by machine
settings-keys-preset-katrain = KaTrain 的按键：显示和分析只用字母键，方向键沿手顺移动，上下键在棋谱树中移动。
# @source efb6914cd827
# @by machine
settings-keys-preset-sabaki = Sabaki 的按键：上下键逐手移动，左右键切换变化，其余用命令键或功能键。
# @source 8886858212e8
# @by machine
settings-keys-preset-cgoban = CGoban 3 的按键，即 KGS 客户端的编辑器。
# @source e0bf2a06ecde
# @by machine
settings-keys-preset-lizzie = Lizzie 的按键：上下键逐手移动，左右键切换变化，显示只用字母键。
# @source 98a3237f83ea
# @by machine
settings-keys-preset-lizzieyzy = LizzieYzy 的按键：沿用 Lizzie 的方向键，另有自己的显示字母键。
# @source d416ad3d9989
# @by machine
settings-keys-preset-lizgoban = LizGoban 的按键：方向键逐手移动，空格键暂停分析，显示用 Shift 加字母。
# @source 2285fe090e27
# @by machine
settings-keys-preset-q5go = q5Go 的按键：左右键逐手移动，上下键切换变化，Insert 回到主分支。
# @source 07bf714f9ebb
# @by machine
settings-keys-preset-gogui = GoGui 的按键：命令键加方向键在棋谱中移动，引擎用功能键。
# @source d01632c32a6b
# @by machine
settings-keys-preset-zorv = ZORV 的按键：左右键逐手移动，上下键在棋谱树中移动，显示用 Shift 加字母。空格键开始和停止分析。
# @source dda8d17af176
# @by machine
settings-keys-preset-ai-sensei = AI Sensei 的按键：左右键逐手移动，Shift 加方向键跳到失误和变化，显示用 Shift 加字母。
