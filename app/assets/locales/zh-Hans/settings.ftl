### Scenes: main, settings
### The names of the display choices: board and stone themes, last-move marks, what the
### candidate markers write and where, and the background presets.

## Board themes (Room: a picker entry)

settings-theme-board-kaya = 榧木
settings-theme-board-light-wood = 浅色木纹
settings-theme-board-walnut = 胡桃木
settings-theme-board-slate = 石板
settings-theme-board-paper = 纸
settings-theme-board-night = 夜间

## Stone themes

settings-theme-stone-flat = 扁平
settings-theme-stone-worn = 旧棋子
settings-theme-stone-glossy = 光泽
settings-theme-stone-night = 夜间

## Last-move marks

settings-theme-last-move-ring = 圆环
settings-theme-last-move-corner-flag = 角旗
settings-theme-last-move-number = 手数
settings-theme-last-move-none = 无

## What a candidate marker writes in one slot

settings-board-field-none = 无
settings-board-field-score-delta = 目差变化
settings-board-field-winrate-delta = 胜率变化
settings-board-field-score = 目差
settings-board-field-winrate = 胜率
settings-board-field-visits = 计算量
settings-board-field-visit-share = 计算量 %
settings-board-field-behind-best = 与最佳的差距
settings-board-field-prior = 策略概率
settings-board-field-rank = 引擎排名（R1、R2、…）
settings-board-field-order = 引擎排名（0、1、…）

## The slots of a candidate marker

settings-board-slot-line-1 = 第 1 行
settings-board-slot-line-2 = 第 2 行
settings-board-slot-line-3 = 第 3 行
settings-board-slot-top-left = 左上
settings-board-slot-top-right = 右上
settings-board-slot-bottom-left = 左下
settings-board-slot-bottom-right = 右下

## Background presets

settings-background-preset-white = 白色
settings-background-preset-light-gray = 浅灰
settings-background-preset-slate = 石板
settings-background-preset-charcoal = 炭灰
settings-background-preset-black = 黑色
settings-background-preset-theme-shade = 主题色调
