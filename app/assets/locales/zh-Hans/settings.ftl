### Scenes: main, settings
### The names of the display choices: board and stone themes, last-move marks, what the
### candidate markers write and where, and the background presets.

## Board themes (Room: a picker entry)

# @source 219b544cb0f0
# @by machine
settings-theme-board-kaya = 榧木
# @source 9bdbf05fe25b
# @by machine
settings-theme-board-light-wood = 浅色木纹
# @source fbd128d7e3bb
# @by machine
settings-theme-board-walnut = 胡桃木
# @source 8e71a3984282
# @by machine
settings-theme-board-slate = 石板
# @source e3415bdb015a
# @by machine
settings-theme-board-paper = 纸
# @source 1d7027196bc6
# @by machine
settings-theme-board-night = 夜间

## Stone themes

# @source 48643738c995
# @by machine
settings-theme-stone-flat = 扁平
# @source 8345bcd2b2c1
# @by machine
settings-theme-stone-worn = 旧棋子
# @source 5074a8717b51
# @by machine
settings-theme-stone-glossy = 光泽
# @source b732eacce824
# @by machine
settings-theme-stone-night = 夜间

## Last-move marks

# @source 29cb6eb86421
# @by machine
settings-theme-last-move-ring = 圆环
# @source d71dd619f23a
# @by machine
settings-theme-last-move-corner-flag = 角旗
# @source 988464ac27ed
# @by machine
settings-theme-last-move-number = 手数
# @source b68e3e4cc1e7
# @by machine
settings-theme-last-move-none = 无

## What a candidate marker writes in one slot

# @source 9f0e69a2d457
# @by machine
settings-board-field-none = 无
# @source 01190c02cfe6
# @by machine
settings-board-field-score-delta = 目差变化
# @source c6370ca915d6
# @by machine
settings-board-field-winrate-delta = 胜率变化
# @source a78ab9dea6c2
# @by machine
settings-board-field-score = 目差
# @source 030bca39fa76
# @by machine
settings-board-field-winrate = 胜率
# @source 67694b4efd6f
# @by machine
settings-board-field-visits = 计算量
# @source f4f0479a285a
# @by machine
settings-board-field-visit-share = 计算量 %
# @source 7c8eca23ebb9
# @by machine
settings-board-field-behind-best = 与最佳的差距
# @source bc4557d43857
# @by machine
settings-board-field-prior = 策略概率
# @source 18b4eebf0ebb
# @by machine
settings-board-field-rank = 引擎排名（R1、R2、…）
# @source 9497526c3e6b
# @by machine
settings-board-field-order = 引擎排名（0、1、…）

## The slots of a candidate marker

# @source f20697beeef4
# @by machine
settings-board-slot-line-1 = 第 1 行
# @source ad43a37aae4a
# @by machine
settings-board-slot-line-2 = 第 2 行
# @source 3d13f9e00c00
# @by machine
settings-board-slot-line-3 = 第 3 行
# @source 2f5ee52a7405
# @by machine
settings-board-slot-top-left = 左上
# @source 28c038b3606d
# @by machine
settings-board-slot-top-right = 右上
# @source b6e9c1c71e47
# @by machine
settings-board-slot-bottom-left = 左下
# @source 45ab1aa28d78
# @by machine
settings-board-slot-bottom-right = 右下

## Background presets

# @source b64d58ee9f6b
# @by machine
settings-background-preset-white = 白色
# @source b5a193692153
# @by machine
settings-background-preset-light-gray = 浅灰
# @source 468fa0afc0c9
# @by machine
settings-background-preset-slate = 石板
# @source 022f20081ca2
# @by machine
settings-background-preset-charcoal = 炭灰
# @source 7eeb2c1e2194
# @by machine
settings-background-preset-black = 黑色
# @source cf47fc65510f
# @by machine
settings-background-preset-theme-shade = 主题色调
